// A main window wired to a clock, a beep and an exit that the test controls.
#pragma once

#include "form_szorzotabla.h"
#include "kepdoboz.h"
#include "veletlen.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <memory>

struct FőablakPróba
{
    QDateTime most = QDateTime(QDate(2026, 12, 12), QTime(9, 0));
    int sípolások = 0;
    int kilépések = 0;
    std::unique_ptr<form_szorzotabla> ablak;

    FőablakPróba()
    {
        form_szorzotabla::Kellékek k;
        k.óra = [this] { return most; };
        k.sípoló = [this] { ++sípolások; };
        k.kilépő = [this] { ++kilépések; };
        k.véletlen = std::make_shared<ÓraVéletlen>();
        ablak = std::make_unique<form_szorzotabla>(k);
    }

    int rés() const { return ablak->feladvány().hiányzó; }
    KepDoboz *rés_doboz() const { return ablak->feladat_elem(rés()); }

    // The tile that carries `szöveg`, or the first wrong one when `helyes` is false.
    KepDoboz *csempe(bool helyes) const
    {
        const QString válasz = ablak->feladvány().elem(rés());
        for (int i = 0; i < ablak->csempék_száma(); ++i) {
            if ((ablak->csempe(i)->tag() == válasz) == helyes)
                return ablak->csempe(i);
        }
        return nullptr;
    }

    int rejtett_csempék() const
    {
        int n = 0;
        for (int i = 0; i < ablak->csempék_száma(); ++i)
            n += ablak->csempe(i)->isHidden() ? 1 : 0;
        return n;
    }
};

// Closes whatever modal window opens next (the congratulation window), so a
// test that gives a right answer never blocks; counts how many it closed.
class ModálisZáró : public QObject
{
public:
    explicit ModálisZáró(QObject *szülő = nullptr) : QObject(szülő)
    {
        auto *óra = new QTimer(this);
        connect(óra, &QTimer::timeout, this, [this] {
            if (QWidget *modális = QApplication::activeModalWidget()) {
                feliratok.append(modális->windowTitle());
                modális->close();
            }
        });
        óra->start(20);
    }
    QStringList feliratok;
};
