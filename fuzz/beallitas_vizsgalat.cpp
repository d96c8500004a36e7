// SPDX-License-Identifier: GPL-3.0-or-later
#include "beallitas_vizsgalat.h"

#include "beallitas_kezelo.h"
#include "beallitas_tar.h"
#include "form_beall.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryFile>

#include <array>
#include <memory>
#include <optional>

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The eight keys, with the value a fresh dialog shows and the largest valid one.
const auto &kulcsok = beállítás_tábla();
constexpr size_t TIP = size_t(Beállítás::játéktípus);
constexpr size_t OPTSZTABLA = size_t(Beállítás::gyakorlás);
constexpr size_t MAX = size_t(Beállítás::maximum);
constexpr size_t AUTOKESZ = size_t(Beállítás::autokész);

using Állapot = std::array<int, beállítások_száma>;  // stored encoding, in the order of `kulcsok`

QString leírás(const Állapot &á)
{
    QStringList r;
    for (size_t i = 0; i < kulcsok.size(); ++i)
        r << QStringLiteral("%1=%2").arg(kulcsok[i].kulcs).arg(á[i]);
    return r.join(QLatin1Char(' '));
}

// Every entry of an INI text as QSettings reads it, lines it cannot make
// sense of skipped; nullopt only when the text cannot be put in a file for
// it. The text goes into an anonymous file in memory (no file to create and
// remove on a disk for every reading), opened by name. QSettings caches what
// it read by name, size and time, and the number in the name comes round
// again, so each file gets a time of its own, far from the ones the store
// gives its own such files.
std::optional<QMap<QString, QVariant>> ini_bejegyzései(const QByteArray &bájtok)
{
    static qint64 sorszám = 1'000'000'000;
    const int fd = ::memfd_create("zimzom-vizsgalat", MFD_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    const timespec idő[2] = {{++sorszám, 0}, {sorszám, 0}};
    QFile f;
    if (!f.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return std::nullopt;
    }
    if (f.write(bájtok) != bájtok.size() || !f.flush() || ::futimens(fd, idő) != 0)
        return std::nullopt;
    QSettings s(QStringLiteral("/proc/self/fd/%1").arg(fd), QSettings::IniFormat);
    const QStringList kulcsok = s.allKeys();
    if (s.status() == QSettings::AccessError)
        return std::nullopt;
    QMap<QString, QVariant> m;
    for (const QString &k : kulcsok)
        m.insert(k, s.value(k));
    return m;
}

// Two values read back alike: == or, for a NaN or a type without an
// equality operator, the same serialized form.
bool ugyanaz(const QVariant &a, const QVariant &b)
{
    if (a == b)
        return true;
    if (a.metaType() != b.metaType())
        return false;
    QByteArray x, y;
    QDataStream sx(&x, QIODevice::WriteOnly), sy(&y, QIODevice::WriteOnly);
    sx << a;
    sy << b;
    return x == y;
}

Állapot friss_állapot()
{
    Állapot á{};
    for (size_t i = 0; i < kulcsok.size(); ++i)
        á[i] = kulcsok[i].friss;
    return á;
}

// What the dialog must show after loading the given entries over the state
// `jelenlegi`: a value exactly as this program writes it and in range;
// otherwise the option groups' own fallback, and for lists and check boxes
// what they showed. An unreadable store leaves every control as it was.
Állapot várt_állapot(const std::optional<QMap<QString, QVariant>> &bejegyzések, const Állapot &jelenlegi)
{
    // The whole text, no white space anywhere: "$" alone would also match
    // before a final newline.
    static const QRegularExpression tiszta(QRegularExpression::anchoredPattern(QStringLiteral("0|[1-9][0-9]{0,4}")));
    if (!bejegyzések)
        return jelenlegi;
    Állapot á{};
    for (size_t i = 0; i < kulcsok.size(); ++i) {
        const bool opció = kulcsok[i].fajta == BeállításSor::Fajta::opciók;
        á[i] = opció ? kulcsok[i].friss : jelenlegi[i];
        const QVariant v = bejegyzések->value(QStringLiteral("opt/") + kulcsok[i].kulcs);
        if (v.typeId() != QMetaType::QString || !tiszta.match(v.toString()).hasMatch())
            continue;
        bool szám = false;
        const int n = v.toString().toInt(&szám);
        if (szám && n <= kulcsok[i].legnagyobb())
            á[i] = n;
    }
    return á;
}

void összevet(const Állapot &várt, const Állapot &kapott, QStringList &hibák, const QString &mikor)
{
    if (várt != kapott)
        hibák << QStringLiteral("%1: expected %2, got %3").arg(mikor, leírás(várt), leírás(kapott));
}

// The settings in force as the game reads them, turned back into the stored
// encoding; readings out of their range go to `hibák`.
Állapot olvasott_állapot(BeallitasKezelo &kezelő, QStringList &hibák, const QString &mikor)
{
    const Beállítások &b = kezelő.érvényes();
    const auto tartományban = [&](int érték, int alsó, int felső, const char *név) {
        if (érték < alsó || érték > felső)
            hibák << QStringLiteral("%1: %2 reads %3, outside %4..%5")
                         .arg(mikor, QLatin1String(név)).arg(érték).arg(alsó).arg(felső);
        return érték;
    };
    Állapot á{};
    á[TIP] = tartományban(int(b.játéktípus()), 0, 2, "Option_jatektip");
    á[OPTSZTABLA] = b.egy_tábla() ? 0 : 1;
    á[size_t(Beállítás::művelet)] = tartományban(int(b.művelet()), 0, 2, "Opt_művelet");
    á[size_t(Beállítás::tábla)] = tartományban(b.tábla(), 1, 9, "Combo_sztabla") - 1;
    á[MAX] = tartományban(b.maximum(), 3, 20, "Combo_max") - 3;
    á[size_t(Beállítás::válaszszám)] = tartományban(b.válaszszám(), 2, 6, "Combo_válaszlehetőségekszáma") - 2;
    á[size_t(Beállítás::gratuláció)] = b.gratuláció() ? 1 : 0;
    á[AUTOKESZ] = b.automatikus_kész() ? 1 : 0;
    return á;
}

// What the dialog's controls show, in the stored encoding.
Állapot mutatott_állapot(const form_beall &d)
{
    Állapot á{};
    á[TIP] = d.játéktípus()->checkedId();
    á[OPTSZTABLA] = d.szorzótábla()->checkedId();
    á[size_t(Beállítás::művelet)] = d.művelet()->checkedId();
    á[size_t(Beállítás::tábla)] = d.tábla_lista()->currentIndex();
    á[MAX] = d.maximum_lista()->currentIndex();
    á[size_t(Beállítás::válaszszám)] = d.válaszszám_lista()->currentIndex();
    á[size_t(Beállítás::gratuláció)] = d.gratuláció_jelölő()->isChecked() ? 1 : 0;
    á[AUTOKESZ] = d.autokész_jelölő()->isChecked() ? 1 : 0;
    return á;
}

// The controls themselves: lists keep their items and cannot be typed into,
// and the enabling rule matches the selected practice mode.
void vezérlők_rendben(const form_beall &d, BeallitasKezelo &kezelő, QStringList &hibák, const QString &mikor)
{
    összevet(olvasott_állapot(kezelő, hibák, mikor), mutatott_állapot(d), hibák, mikor + QStringLiteral(", shown"));
    const auto lista = [&](const QComboBox *l, int darab) {
        if (l->count() != darab || l->isEditable() || l->currentIndex() < 0 || l->currentIndex() >= darab)
            hibák << QStringLiteral("%1: %2 has %3 items, index %4")
                         .arg(mikor, l->objectName()).arg(l->count()).arg(l->currentIndex());
    };
    lista(d.tábla_lista(), 9);
    lista(d.maximum_lista(), 18);
    lista(d.válaszszám_lista(), 5);
    const bool egy_tábla = d.szorzótábla()->checkedId() == 0;
    if (d.tábla_lista()->isEnabled() != egy_tábla || d.tábla_címke()->isEnabled() != egy_tábla
        || d.maximum_lista()->isEnabled() == egy_tábla || d.maximum_címke()->isEnabled() == egy_tábla)
        hibák << mikor + QStringLiteral(": the enabling rule does not match the practice mode");
}

QByteArray fájl_tartalma(const QString &útvonal)
{
    QFile f(útvonal);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The entries a save of `állapot` must leave: those read from the file
// before, ours set to the saved choices.
QMap<QString, QVariant> mentés_után(const QMap<QString, QVariant> &bejegyzések, const Állapot &állapot)
{
    QMap<QString, QVariant> kell = bejegyzések;
    for (size_t i = 0; i < kulcsok.size(); ++i)
        kell.insert(QStringLiteral("opt/") + kulcsok[i].kulcs, QString::number(állapot[i]));
    return kell;
}

// Whether plain QSettings, writing `állapot` into `bájtok` (`bejegyzések` as
// read from it), leaves a file that gives back every entry it should.
bool qsettings_menthetné(const QByteArray &bájtok, const QMap<QString, QVariant> &bejegyzések,
                         const Állapot &állapot)
{
    const QMap<QString, QVariant> kell = mentés_után(bejegyzések, állapot);
    QTemporaryFile f;
    if (!f.open() || f.write(bájtok) != bájtok.size() || !f.flush())
        return false;
    {
        QSettings s(f.fileName(), QSettings::IniFormat);
        for (size_t i = 0; i < kulcsok.size(); ++i)
            s.setValue(QStringLiteral("opt/") + kulcsok[i].kulcs, QString::number(állapot[i]));
    }
    // Read again by name: the file QSettings wrote.
    const std::optional<QMap<QString, QVariant>> lett = ini_bejegyzései(fájl_tartalma(f.fileName()));
    if (!lett || lett->keys() != kell.keys())
        return false;
    for (auto it = lett->cbegin(); it != lett->cend(); ++it) {
        if (!ugyanaz(it.value(), kell.value(it.key())))
            return false;
    }
    return true;
}

}  // namespace

QByteArray beállítás_fájl(const QByteArray &bemenet)
{
    if (bemenet.isEmpty())
        return {};
    const quint8 mód = quint8(bemenet[0]);
    const QByteArray törzs = bemenet.mid(mód & 4 ? 2 : 1);
    if (!(mód & 1))
        return törzs;
    const QList<QByteArray> darabok = törzs.split('\0');
    QByteArray ini = "[opt]\n";
    for (int i = 0; i < darabok.size(); ++i) {
        if (i < int(kulcsok.size()))
            ini += kulcsok[size_t(i)].kulcs.toLatin1() + '=' + darabok[i] + '\n';
        else
            ini += darabok[i] + '\n';
    }
    return ini;
}

struct BeállításVizsgáló::Részek
{
    explicit Részek(const QString &mappa)
        : tármappa(mappa + QStringLiteral("/Zimzom"))
        , fájl(tármappa + QStringLiteral("/szorzótábla.ini"))
        , tár(BeállításTár::fájlban(fájl))
        , kezelő(tár)
    {
        QDir(tármappa).removeRecursively();
        QDir().mkpath(tármappa);
    }

    const QString tármappa;
    const QString fájl;
    const BeállításTár tár;
    BeallitasKezelo kezelő;
    std::unique_ptr<form_beall> párbeszéd;  // made at the first input, after the first load
};

BeállításVizsgáló::BeállításVizsgáló(const QString &mappa)
    : m(std::make_unique<Részek>(mappa))
{
}

BeállításVizsgáló::~BeállításVizsgáló() = default;

QStringList beállítás_vizsgálat(const QByteArray &bemenet, const QString &mappa)
{
    return BeállításVizsgáló(mappa).vizsgál(bemenet);
}

QStringList BeállításVizsgáló::vizsgál(const QByteArray &bemenet)
{
    QStringList hibák;
    const quint8 mód = bemenet.isEmpty() ? 0 : quint8(bemenet[0]);
    const bool mappa_a_helyén = mód & 2;
    const bool választ = (mód & 4) && bemenet.size() > 1;
    const quint8 választás = bemenet.size() > 1 ? quint8(bemenet[1]) : 0;

    const QString &tármappa = m->tármappa;
    const QString &fájl = m->fájl;
    // The folder holds only what the last input left in the file's place:
    // anything else broke a rule there, and the run ended.
    if (QFileInfo(fájl).isDir())
        QDir(fájl).removeRecursively();
    else
        QFile::remove(fájl);
    const QByteArray tartalom = beállítás_fájl(bemenet);
    if (mappa_a_helyén) {
        QDir().mkpath(fájl);
    } else {
        QFile f(fájl);
        if (!f.open(QIODevice::WriteOnly) || f.write(tartalom) != tartalom.size())
            return {QStringLiteral("cannot write the settings file for the test")};
    }

    // What is stored, read independently of the store's own code.
    const std::optional<QMap<QString, QVariant>> előtte =
        mappa_a_helyén ? std::nullopt : ini_bejegyzései(tartalom);
    const Állapot betöltött = várt_állapot(előtte, friss_állapot());

    // Load: the first read of the settings in force, as at a program start;
    // the dialog shows them (a new one, or the one kept from the last input).
    const BeállításTár &tár = m->tár;
    BeallitasKezelo &kezelő = m->kezelő;
    kezelő.elvet();
    összevet(betöltött, olvasott_állapot(kezelő, hibák, QStringLiteral("load")), hibák, QStringLiteral("load"));
    if (!m->párbeszéd)
        m->párbeszéd = std::make_unique<form_beall>(kezelő);
    form_beall *d = m->párbeszéd.get();
    vezérlők_rendben(*d, kezelő, hibák, QStringLiteral("load"));

    if (!hibák.isEmpty())  // the edits below need sound controls
        return hibák;

    // "Mégsem" after some edits: back to what is stored, or, when the store
    // cannot be read, the edits stay (they are all the settings there are).
    Állapot szerkesztett = betöltött;
    szerkesztett[MAX] = (betöltött[MAX] + 5) % 18;
    szerkesztett[OPTSZTABLA] = 1 - betöltött[OPTSZTABLA];
    szerkesztett[AUTOKESZ] = 1 - betöltött[AUTOKESZ];
    d->maximum_lista()->setCurrentIndex(szerkesztett[MAX]);
    d->szorzótábla()->button(szerkesztett[OPTSZTABLA])->click();
    d->autokész_jelölő()->setChecked(szerkesztett[AUTOKESZ] == 1);
    d->reject();
    if (d->isVisible())
        hibák << QStringLiteral("Mégsem left the dialog open");
    const Állapot mégsem_után = várt_állapot(előtte, szerkesztett);
    összevet(mégsem_után, olvasott_állapot(kezelő, hibák, QStringLiteral("Mégsem")), hibák, QStringLiteral("Mégsem"));
    vezérlők_rendben(*d, kezelő, hibák, QStringLiteral("Mégsem"));

    // The user's choices, then OK.
    Állapot megerősített = mégsem_után;
    if (választ) {
        megerősített[TIP] = választás % 3;
        megerősített[OPTSZTABLA] = (választás / 3) % 2;
        megerősített[MAX] = (választás / 6) % 18;
        megerősített[AUTOKESZ] = (választás >> 7) & 1;
        d->játéktípus()->button(megerősített[TIP])->click();
        d->szorzótábla()->button(megerősített[OPTSZTABLA])->click();
        d->maximum_lista()->setCurrentIndex(megerősített[MAX]);
        d->autokész_jelölő()->setChecked(megerősített[AUTOKESZ] == 1);
    }
    d->accept();
    összevet(megerősített, olvasott_állapot(kezelő, hibák, QStringLiteral("OK")), hibák, QStringLiteral("OK"));
    vezérlők_rendben(*d, kezelő, hibák, QStringLiteral("OK"));
    // Whether the save went through or not, nothing but the file is left.
    const QStringList maradt = QDir(tármappa).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    if (maradt != QStringList{QFileInfo(fájl).fileName()})
        hibák << QStringLiteral("OK left files behind: ") + maradt.join(QLatin1Char(' '));

    // OK either saves a file that gives back every entry, ours set, or,
    // when it cannot (QSettings writes some keys in a form it cannot read
    // back), leaves the store exactly as it was; so does a store it could
    // not read. A changed store is judged by what it gives back: a save
    // that should not have happened gives back too few or too many entries.
    // Only a store left alone needs asking whether plain QSettings could
    // have saved it, which takes as long as the save itself.
    if (!előtte) {
        if (mappa_a_helyén ? !QFileInfo(fájl).isDir() : fájl_tartalma(fájl) != tartalom)
            hibák << QStringLiteral("OK changed a store it could not read");
    } else {
        const QByteArray utána_bájtok = fájl_tartalma(fájl);
        if (utána_bájtok == tartalom && !qsettings_menthetné(tartalom, *előtte, megerősített))
            return hibák;
        // A save was due: every other entry of the file is still there with
        // its value, the choices are stored, and a new load brings them back.
        const QMap<QString, QVariant> várt = mentés_után(*előtte, megerősített);
        const std::optional<QMap<QString, QVariant>> utána = ini_bejegyzései(utána_bájtok);
        if (!utána) {
            hibák << QStringLiteral("OK left a file that cannot be read back: ")
                         + QString::fromLatin1(utána_bájtok.toPercentEncoding(" =[]\n"));
        } else {
            for (auto it = várt.cbegin(); it != várt.cend(); ++it) {
                if (!utána->contains(it.key()) || !ugyanaz(utána->value(it.key()), it.value()))
                    hibák << QStringLiteral("OK lost the entry %1").arg(it.key());
            }
            for (auto it = utána->cbegin(); it != utána->cend(); ++it) {
                if (!várt.contains(it.key()))
                    hibák << QStringLiteral("OK added the entry %1").arg(it.key());
            }
            összevet(megerősített, várt_állapot(utána, friss_állapot()), hibák, QStringLiteral("stored after OK"));
        }
        BeallitasKezelo újra(tár);
        összevet(megerősített, olvasott_állapot(újra, hibák, QStringLiteral("reload")), hibák, QStringLiteral("reload"));
    }

    return hibák;
}
