// SPDX-License-Identifier: GPL-3.0-or-later
// Saves a picture of the congratulation window, as the README shows it.
#include "ablakminta.h"
#include "frm_uzenet.h"
#include "modalis_valaszolo.h"
#include "veletlen.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QWidget>

namespace {

// Always "Hurrá! Győztél!".
class HurráVéletlen final : public VéletlenForrás
{
public:
    float húz() override { return 0.75f; }
};

}  // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Exit code 2 means wrong usage, 1 means the picture was not saved, and 0 means it was saved.
    if (argc != 2) {
        qWarning("usage: gratulacio_kep OUTPUT.png");
        return 2;
    }
    const QString cél = QString::fromLocal8Bit(argv[1]);

    QWidget hívó;
    // The window takes this caller's caption as its own title, so the picture shows the program's
    // caption.
    hívó.setWindowTitle(ablakminta::főcím);
    bool mentve = false;
    // Opening returns at once with the window up. The picture is grabbed from the answerer's timer
    // while the window shows, and then it is closed.
    ModálisVálaszoló válaszoló([&](QWidget *ablak) {
        mentve = ablak->grab().save(cél);
        ablak->close();
    });
    HurráVéletlen véletlen;
    const QPointer<frm_uzenet> ablak = gratuláció::megnyit(&hívó, false, véletlen);
    // This waits up to 15 seconds for the closed window to be deleted, which is when the QPointer
    // turns null.
    QTest::qWaitFor([&] { return !ablak; }, 15000);
    return mentve ? 0 : 1;
}
