// SPDX-License-Identifier: GPL-3.0-or-later
#include "frm_about.h"

#include "ablakminta.h"
#include "cimke_betu.h"
#include "twips.h"
#include "zimzom.h"

#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QtEndian>

#include <algorithm>
#include <array>

// The caption the load puts on the window, replacing the one the constructor sets first.
const QString frmAbout::cím = QStringLiteral("Zimzom Szorzótábla - Névjegy");
const QString frmAbout::nem_elérhető = QStringLiteral("System Information Is Unavailable At This Time");
const QString frmAbout::üzenet_cím = QStringLiteral("szorzótábla");

namespace {

// The client area stands where it was designed; nothing centres it.
const QRectF ügyfél_terv(2340, 1935, 5730, 3555);
// Design rectangles in twips (x, y, width, height); each is handed to twips::téglalap_beállít to
// place its widget.
const QRectF ok_terv(4245, 2625, 1260, 345);
const QRectF ikon_terv(240, 240, 540, 540);
const QRectF rendszerinfó_terv(4260, 3075, 1245, 345);
const QRectF leírás_terv(1050, 1125, 3885, 1170);
const QRectF cím_terv(1050, 240, 3885, 480);
const QRectF változat_terv(1050, 780, 3885, 225);
// Below the separator, left of the buttons: the note that the program is free.
const QRectF figyelmeztetés_terv(255, 2625, 3870, 825);
const QString figyelmeztetés_szöveg = QStringLiteral("Ez a program ingyenes: szabadon használható és továbbadható.");

// Line1: a grey line with a white one just below it, an etched separator.
struct Vonal
{
    double x1, x2, y;  // twips
    int vastagság;     // pixels
    QColor szín;
};
// Drawn in array order, so the grey line, 15 twips above the white one and starting 15 twips
// further left, is painted over it wherever the two meet.
const std::array<Vonal, 2> Line1 = {{
    {105, 5654, 2460, 2, Qt::white},
    {90, 5654, 2445, 1, QColor(128, 128, 128)},
}};

// The most bytes GetKeyValue lets a value fill; a longer value is answered with ERROR_MORE_DATA
// and counts as not found.
constexpr std::uint32_t puffer_méret = 1024;

// Plain text keeps any markup-like characters literal; top-left alignment with word wrap lets the
// text run down from the rectangle's corner.
QLabel *címke(const QString &szöveg, const QString &név, const QRectF &terv, QWidget *szülő)
{
    auto *c = new QLabel(szöveg, szülő);
    c->setObjectName(név);
    c->setTextFormat(Qt::PlainText);
    c->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    c->setWordWrap(true);
    twips::téglalap_beállít(c, terv);
    return c;
}

// Only the text colour changes; the label fills no background of its own, so the dialog's orange
// shows through it.
void fekete_szöveg(QLabel *c)
{
    QPalette p = c->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    c->setPalette(p);
}

}  // namespace

// The platform registry from registry::systemRegistry, QFile::exists for the folder fallback, and
// a detached start that does not wait for the tool.
frmAbout::Kellékek frmAbout::valódi_kellékek()
{
    return {
        registry::systemRegistry(),
        [](const QString &útvonal) { return QFile::exists(útvonal); },
        // A program of its own, no shell between: the path is never parsed.
        [](const QString &útvonal) { return QProcess::startDetached(útvonal, {}); },
    };
}

// Delegates with the system's own sources; the second constructor takes any set, which is how a
// test supplies its own registry and launcher.
frmAbout::frmAbout(QWidget *parent)
    : frmAbout(valódi_kellékek(), parent)
{
}

frmAbout::frmAbout(Kellékek kellékek, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_kellékek(std::move(kellékek))
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About MyApp"));
    setWindowIcon(ablakminta::alkalmazás_ikon());
    QPalette narancs = palette();
    narancs.setColor(QPalette::Window, ablakminta::világos_narancs);
    setPalette(narancs);
    setAutoFillBackground(true);
    twips::téglalap_beállít(this, ügyfél_terv);
    // The size taken from the design rectangle is frozen here, so the user cannot resize the
    // window.
    setFixedSize(size());

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    // As the default button, OK is pressed by Enter anywhere in the dialog, closing it.
    cmdOK->setDefault(true);
    twips::téglalap_beállít(cmdOK, ok_terv);
    // Escape reaches reject() as the dialog's cancel key: the same unload.
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::close);

    picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A 32-pixel rendering of the icon; top-left alignment keeps it in the corner of a possibly
    // larger rectangle.
    picIcon->setPixmap(ablakminta::alkalmazás_ikon().pixmap(32, 32));
    twips::téglalap_beállít(picIcon, ikon_terv);

    cmdSysInfo = new QPushButton(QStringLiteral("&System Info..."), this);
    cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    twips::téglalap_beállít(cmdSysInfo, rendszerinfó_terv);
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::StartSysInfo);

    lblDescription = címke(QStringLiteral("A szorzótábla gyakorlására alkalmas szoftver. Honlap: ")
                               + QStringLiteral(ZIMZOM_HONLAP_HOST),
                           QStringLiteral("lblDescription"), leírás_terv, this);
    fekete_szöveg(lblDescription);
    lblDisclaimer = címke(figyelmeztetés_szöveg, QStringLiteral("lblDisclaimer"), figyelmeztetés_terv, this);
    fekete_szöveg(lblDisclaimer);
    lblTitle = címke(ablakminta::főcím, QStringLiteral("lblTitle"), cím_terv, this);
    fekete_szöveg(lblTitle);
    // Bold and half again as large, e.g. 9 points become 13.5; a font sized in pixels reports a
    // point size of -1, so it only becomes bold.
    QFont címbetű = lblTitle->font();
    címbetű.setBold(true);
    if (címbetű.pointSizeF() > 0)
        címbetű.setPointSizeF(címbetű.pointSizeF() * 1.5);
    lblTitle->setFont(címbetű);
    lblVersion = címke(QStringLiteral("Version"), QStringLiteral("lblVersion"), változat_terv, this);

    // Focus moves in the designed order and starts on OK.
    setTabOrder(cmdOK, picIcon);
    setTabOrder(picIcon, cmdSysInfo);
    setTabOrder(cmdSysInfo, lblDescription);
    setTabOrder(lblDescription, lblDisclaimer);
    setTabOrder(lblDisclaimer, lblTitle);
    setTabOrder(lblTitle, lblVersion);
    cmdOK->setFocus();

    // Load.
    setWindowTitle(cím);
    // The numbers come from the build's macros: 1, 4 and 0 give "Version 1.4.0".
    lblVersion->setText(QStringLiteral("Version %1.%2.%3")
                            .arg(ZIMZOM_VERSION_MAJOR)
                            .arg(ZIMZOM_VERSION_MINOR)
                            .arg(ZIMZOM_VERSION_PATCH));
    lblTitle->setText(ablakminta::főcím);
    // The title is fitted alone so its larger bold font does not drag the others down; the other
    // three share one size, starting from lblDescription's font, since befér starts from the first
    // label's.
    címkebetű::befér({lblTitle});
    címkebetű::befér({lblDescription, lblVersion, lblDisclaimer});
}

void frmAbout::paintEvent(QPaintEvent *event)
{
    // The orange background is already filled (autoFillBackground), so the separator is drawn over
    // it.
    QDialog::paintEvent(event);
    QPainter festő(this);
    for (const Vonal &v : Line1) {
        // The width is the converted right end minus the converted left end, so both ends land
        // exactly where the converted coordinates put them.
        const int bal = twips::pixelre(v.x1);
        festő.fillRect(QRect(bal, twips::pixelre(v.y), twips::pixelre(v.x2) - bal, v.vastagság), v.szín);
    }
}

// The full-path entry is tried first; only when that key or value cannot be read does the folder
// entry, with the program's file name appended, take its place.
void frmAbout::StartSysInfo()
{
    using namespace registry;
    QString SysInfoPath;
    // Whatever goes wrong on the way ends in the same message.
    try {
        // With the table registry the full-path entry holds a tool found in PATH and the folder
        // key is absent, so a found tool starts here and a missing one ends in the message.
        if (!GetKeyValue(HKEY_LOCAL_MACHINE, msinfo::útvonal_kulcs, msinfo::útvonal_érték, SysInfoPath)) {
            if (!GetKeyValue(HKEY_LOCAL_MACHINE, msinfo::mappa_kulcs, msinfo::mappa_érték, SysInfoPath)) {
                nem_elérhető_jelez();
                return;
            }
            // The file is checked with its name appended, and only then is the name added to the
            // path used for the launch.
            if (!m_kellékek.fájl_létezik(SysInfoPath + msinfo::program_fájl)) {
                nem_elérhető_jelez();
                return;
            }
            SysInfoPath += msinfo::program_fájl;
        }
        // A launch that fails falls through to the same message as a missing tool.
        if (m_kellékek.indító(SysInfoPath))
            return;
    } catch (...) {
    }
    nem_elérhető_jelez();
}

bool frmAbout::GetKeyValue(registry::HKEY root, const QString &keyPath, const QString &valueName,
                           QString &valueText)
{
    using namespace registry;
    Registry &reg = *m_kellékek.registry;

    // Reading is all this needs. Asking for every right would be refused to
    // an ordinary user, and the tool would never be found.
    HKEY kulcs = 0;
    // A read-only open, with the key path given as bytes in the locale's encoding.
    if (reg.openKey(root, keyPath.toLocal8Bit(), KEY_READ, &kulcs) != ERROR_SUCCESS) {
        valueText.clear();
        return false;
    }

    // Zero-filled, so a value shorter than four bytes read as a number still has defined bytes in
    // the rest of the 32 bits.
    std::array<unsigned char, puffer_méret> puffer{};
    std::uint32_t méret = puffer_méret;
    std::uint32_t típus = 0;
    bool megvan = false;
    if (reg.queryValue(kulcs, valueName.toLocal8Bit(), &típus, puffer.data(), &méret) != ERROR_SUCCESS) {
        valueText.clear();
    } else {
        // std::min keeps the copy inside the buffer even if a registry reports a larger size.
        QByteArray bájtok(reinterpret_cast<const char *>(puffer.data()), int(std::min(méret, puffer_méret)));
        if (bájtok.endsWith('\0'))  // a string's terminator, only the one
            bájtok.chop(1);
        switch (típus) {
        case REG_SZ:
            valueText = QString::fromLocal8Bit(bájtok);
            break;
        case REG_DWORD:
            // The first four bytes are read as a signed little-endian value, so all bits set show
            // as "-1".
            valueText = QString::number(qFromLittleEndian<qint32>(puffer.data()));
            break;
        default:
            break;
        }
        megvan = true;
    }
    // Reached on both branches after a successful open, so no handle stays open; TableRegistry's
    // openHandles lets a test check that.
    reg.closeKey(kulcs);
    return megvan;
}

void frmAbout::nem_elérhető_jelez()
{
    // Run with exec, the local box blocks until dismissed and is destroyed when the function
    // returns.
    QMessageBox doboz(QMessageBox::NoIcon, üzenet_cím, nem_elérhető, QMessageBox::Ok, this);
    doboz.exec();
}
