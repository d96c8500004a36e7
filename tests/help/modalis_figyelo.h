// Watches for the modal window a call under test opens, lets the test look at
// it and then closes it, so the call returns. Polls, because the window
// appears only inside the call's own event loop.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <functional>

class ModálisFigyelő : public QObject
{
public:
    // `teendő` gets the modal window once and must close it.
    explicit ModálisFigyelő(std::function<void(QWidget *)> teendő)
        : m_teendő(std::move(teendő))
    {
        m_óra.setInterval(10);
        connect(&m_óra, &QTimer::timeout, this, [this] {
            QWidget *ablak = QApplication::activeModalWidget();
            if (!ablak || ablak == m_utolsó)
                return;
            m_utolsó = ablak;
            ++m_látott;
            m_teendő(ablak);
        });
        m_óra.start();
    }

    int látott() const { return m_látott; }

private:
    std::function<void(QWidget *)> m_teendő;
    QTimer m_óra;
    QPointer<QWidget> m_utolsó;
    int m_látott = 0;
};

// What a message box said, read before it was closed with its OK button.
struct Üzenet
{
    bool volt = false;
    QString szöveg;
    QString cím;
    QMessageBox::StandardButtons gombok;
    QMessageBox::Icon ikon = QMessageBox::NoIcon;

    void olvas(QWidget *ablak)
    {
        auto *doboz = qobject_cast<QMessageBox *>(ablak);
        if (!doboz) {
            ablak->close();
            return;
        }
        volt = true;
        szöveg = doboz->text();
        cím = doboz->windowTitle();
        gombok = doboz->standardButtons();
        ikon = doboz->icon();
        if (QAbstractButton *ok = doboz->button(QMessageBox::Ok))
            ok->click();
        else
            doboz->reject();
    }
};
