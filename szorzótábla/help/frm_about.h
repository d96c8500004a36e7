// SPDX-License-Identifier: GPL-3.0-or-later
// The About window: the program's name, version and homepage, and a button
// that starts the system's information tool.
#pragma once

#include "registry.h"

#include <QDialog>

#include <functional>
#include <memory>

class QLabel;
class QPushButton;

class frmAbout : public QDialog
{
    Q_OBJECT

public:
    // What the window takes from the system to find and start the tool;
    // tests hand in their own.
    struct Kellékek
    {
        std::shared_ptr<registry::Registry> registry;
        std::function<bool(const QString &)> fájl_létezik;
        // Starts the program at the path on its own, without waiting;
        // false when it could not be started.
        std::function<bool(const QString &)> indító;
    };
    static Kellékek valódi_kellékek();

    // Creates the window and runs its load (caption, version, title).
    explicit frmAbout(QWidget *parent = nullptr);
    explicit frmAbout(Kellékek kellékek, QWidget *parent = nullptr);

    static const QString cím;
    static const QString nem_elérhető;  // the message when no tool can be started
    static const QString üzenet_cím;    // that message box's caption: the program's title

    // Starts the system information tool, or tells that it is unavailable.
    void StartSysInfo();
    // Reads one value; `valueText` gets a string as it is stored, a number
    // in decimal, and keeps what it had for any other type. Empty and false
    // when the key or the value cannot be read.
    bool GetKeyValue(registry::HKEY root, const QString &keyPath, const QString &valueName,
                     QString &valueText);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void nem_elérhető_jelez();

    Kellékek m_kellékek;
    QPushButton *cmdOK = nullptr;
    QLabel *picIcon = nullptr;
    QPushButton *cmdSysInfo = nullptr;
    QLabel *lblDescription = nullptr;
    QLabel *lblDisclaimer = nullptr;
    QLabel *lblTitle = nullptr;
    QLabel *lblVersion = nullptr;
};
