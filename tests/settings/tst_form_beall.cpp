// The settings dialog and the settings in force: design, load and save of
// every key, fallbacks for missing and foreign values, a broken store, and the
// modal use from the File menu.
#include "tst_form_beall.h"
#include "jog_visszaallito.h"
#include "modalis_valaszolo.h"
#include "tarfajl_seged.h"

#include "beallitasok.h"
#include "form_beall.h"
#include "twips.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// One setting as a whole number: the selected option's index, the list
// index, or the check state.
struct Kulcs
{
    QString név;
    int tartalék;  // what a fresh dialog shows
    int más;       // a valid value other than that
    int legnagyobb;
    std::function<int(const form_beall &)> érték;
    std::function<void(form_beall &, int)> beállít;
    std::function<int()> olvasó;  // what the game reads
};

int első_igaz(const std::function<bool(int)> &f)
{
    for (int i = 0; i < 3; ++i) {
        if (f(i))
            return i;
    }
    return -1;
}

Kulcs opció(const QString &név, int tartalék, int más, int legnagyobb, QButtonGroup *(form_beall::*csoport)() const,
            bool (*olvas)(int))
{
    return {név, tartalék, más, legnagyobb,
            [csoport](const form_beall &d) { return (d.*csoport)()->checkedId(); },
            [csoport](form_beall &d, int v) { (d.*csoport)()->button(v)->click(); },
            [olvas] { return első_igaz(olvas); }};
}

Kulcs lista(const QString &név, int tartalék, int más, int legnagyobb, QComboBox *(form_beall::*l)() const,
            int (*olvas)())
{
    return {név, tartalék, más, legnagyobb,
            [l](const form_beall &d) { return (d.*l)()->currentIndex(); },
            [l](form_beall &d, int v) { (d.*l)()->setCurrentIndex(v); },
            olvas};
}

Kulcs jelölő(const QString &név, int tartalék, QCheckBox *(form_beall::*c)() const, bool (*olvas)())
{
    return {név, tartalék, 1 - tartalék, 1,
            [c](const form_beall &d) { return (d.*c)()->isChecked() ? 1 : 0; },
            [c](form_beall &d, int v) { (d.*c)()->setChecked(v == 1); },
            [olvas] { return olvas() ? 1 : 0; }};
}

const QVector<Kulcs> &kulcsok()
{
    static const QVector<Kulcs> k = {
        opció(QStringLiteral("tip"), 0, 2, 2, &form_beall::játéktípus, &beállítások::játéktípus),
        opció(QStringLiteral("optsztabla"), 1, 0, 1, &form_beall::szorzótábla, &beállítások::szorzótábla),
        opció(QStringLiteral("optmuv"), 0, 1, 2, &form_beall::művelet, &beállítások::művelet),
        lista(QStringLiteral("kivalsztabla"), 8, 3, 8, &form_beall::tábla_lista, &beállítások::kiválasztott_tábla),
        lista(QStringLiteral("max"), 7, 17, 17, &form_beall::maximum_lista, &beállítások::maximum),
        lista(QStringLiteral("valaszszam"), 4, 0, 4, &form_beall::válaszszám_lista, &beállítások::válaszok_száma),
        jelölő(QStringLiteral("gratula"), 1, &form_beall::gratuláció_jelölő, &beállítások::gratuláció),
        jelölő(QStringLiteral("autokesz"), 0, &form_beall::autokész_jelölő, &beállítások::automatikus_kész),
    };
    return k;
}

const Kulcs &kulcs(const QString &név)
{
    for (const Kulcs &k : kulcsok()) {
        if (k.név == név)
            return k;
    }
    qFatal("unknown key");
}

QMap<QString, int> állapot(const form_beall &d)
{
    QMap<QString, int> á;
    for (const Kulcs &k : kulcsok())
        á.insert(k.név, k.érték(d));
    return á;
}

QMap<QString, QString> tárolt(const QString &útvonal)
{
    QSettings s(útvonal, QSettings::IniFormat);
    s.beginGroup(QStringLiteral("opt"));
    QMap<QString, QString> m;
    for (const QString &k : s.childKeys())
        m.insert(k, s.value(k).toString());
    return m;
}

enum class Hiba { OlvashatatlanFájl, ÍrásvédettMappa, MappaAFájlHelyén, HibásFormátum };

}  // namespace

Q_DECLARE_METATYPE(Hiba)


void tst_form_beall::init()
{
    beállítások::tárat_használ(std::nullopt);
    QDir(QFileInfo(tárfájl()).absolutePath()).removeRecursively();
    m_megerositve = 0;
    beállítások::megerősítéskor([this] { ++m_megerositve; });
}

void tst_form_beall::cleanupTestCase()
{
    beállítások::megerősítéskor(nullptr);
}

void tst_form_beall::terv_data()
{
    QTest::addColumn<QString>("név");
    QTest::addColumn<QString>("osztály");
    QTest::addColumn<QString>("szülő");
    QTest::addColumn<QString>("felirat");
    QTest::addColumn<QRectF>("hely");
    QTest::addColumn<bool>("narancs");
    QTest::addColumn<QStringList>("tételek");

    const auto számok = [](int a, int b) {
        QStringList l;
        for (int i = a; i <= b; ++i)
            l << QString::number(i);
        return l;
    };
    const QString d = QStringLiteral("form_beáll");
    const auto sor = [](const char *név, const char *osztály, const QString &szülő, const char *felirat,
                        QRectF hely, bool narancs, QStringList tételek = {}) {
        QTest::newRow(név) << QString::fromUtf8(név) << QString::fromLatin1(osztály) << szülő
                           << QString::fromUtf8(felirat) << hely << narancs << tételek;
    };
    const QString sz = QStringLiteral("frame_szorzó");
    const QString jt = QStringLiteral("frame_játéktípus");
    const QString f2 = QStringLiteral("Frame2");
    const QString f1 = QStringLiteral("Frame1");
    sor("frame_szorzó", "QGroupBox", d, "Szorzótábla", {120, 120, 4455, 1695}, true);
    sor("Option_sztábla(0)", "QRadioButton", sz, "Egy szorzótábla gyakorlása", {120, 240, 3495, 375}, true);
    sor("Option_sztábla(1)", "QRadioButton", sz, "Véletlenszerű gyakorlás", {120, 840, 3495, 375}, true);
    sor("Label1", "QLabel", sz, "A kiválasztott szorzótábla:", {840, 600, 1935, 255}, false);
    sor("Combo_sztabla", "QComboBox", sz, "", {3240, 600, 855, 315}, false, számok(1, 9));
    sor("Combo_max", "QComboBox", sz, "", {3240, 1200, 855, 315}, false, számok(3, 20));
    sor("Label2", "QLabel", sz, "A szorzók maximális értéke:", {840, 1200, 2055, 255}, false);
    sor("OKButton", "QPushButton", d, "OK", {4680, 240, 1215, 375}, false);
    sor("CancelButton", "QPushButton", d, "Mégsem", {4680, 720, 1215, 375}, false);
    sor("frame_játéktípus", "QGroupBox", d, "Játéktípus", {3600, 1920, 2295, 1335}, true);
    sor("Option_jatektip(0)", "QRadioButton", jt, "Az eredmény hiányzik", {240, 240, 1935, 255}, true);
    sor("Option_jatektip(1)", "QRadioButton", jt, "Tag hiányzik", {240, 600, 1575, 255}, true);
    sor("Option_jatektip(2)", "QRadioButton", jt, "Vegyes", {240, 960, 1335, 255}, true);
    sor("Frame2", "QGroupBox", d, "Művelet", {120, 1920, 3375, 1335}, true);
    sor("Opt_művelet(0)", "QRadioButton", f2, "Szorzás", {240, 240, 1335, 255}, true);
    sor("Opt_művelet(1)", "QRadioButton", f2, "Osztás", {240, 600, 1335, 255}, true);
    sor("Opt_művelet(2)", "QRadioButton", f2, "Mindkét művelet", {240, 960, 1815, 255}, true);
    sor("Frame1", "QGroupBox", d, "Egyéb beállítások", {120, 3360, 5775, 1575}, true);
    sor("Check_gratula", "QCheckBox", f1, "Gratuláció megjelenítése", {120, 240, 3135, 375}, true);
    sor("Combo_válaszlehetőségekszáma", "QComboBox", f1, "", {4200, 600, 1455, 315}, false, számok(2, 6));
    sor("Label3", "QLabel", f1, "A válaszlehetőségek száma:", {1560, 600, 2535, 255}, false);
    sor("Check_autokész", "QCheckBox", f1, "Kész gomb automatikus megnyomása elem ledobásakor",
        {120, 1080, 5415, 375}, true);
}

void tst_form_beall::terv()
{
    QFETCH(QString, név);
    QFETCH(QString, osztály);
    QFETCH(QString, szülő);
    QFETCH(QString, felirat);
    QFETCH(QRectF, hely);
    QFETCH(bool, narancs);
    QFETCH(QStringList, tételek);

    form_beall d;
    auto *w = d.findChild<QWidget *>(név);
    QVERIFY(w);
    QCOMPARE(w->metaObject()->className(), osztály);
    QCOMPARE(w->parentWidget()->objectName(), szülő);
    QCOMPARE(twips::téglalap(w), hely);

    QString szöveg;
    if (auto *k = qobject_cast<QGroupBox *>(w))
        szöveg = k->title();
    else if (auto *g = qobject_cast<QAbstractButton *>(w))
        szöveg = g->text();
    else if (auto *c = qobject_cast<QLabel *>(w))
        szöveg = c->text();
    QCOMPARE(szöveg, felirat);
    if (qobject_cast<QLabel *>(w) || qobject_cast<QAbstractButton *>(w))
        QVERIFY2(w->sizeHint().width() <= w->width(), "the caption is cut off");

    if (narancs) {
        QVERIFY(w->autoFillBackground());
        QCOMPARE(w->palette().color(QPalette::Window), QColor(255, 192, 128));
    }

    if (auto *l = qobject_cast<QComboBox *>(w)) {
        QVERIFY(!l->isEditable());
        QStringList vannak;
        for (int i = 0; i < l->count(); ++i)
            vannak << l->itemText(i);
        QCOMPARE(vannak, tételek);
    }
}

void tst_form_beall::ablak()
{
    form_beall d;
    QVERIFY(d.isHidden());
    QVERIFY(!d.parentWidget());
    QCOMPARE(d.windowTitle(), QStringLiteral("Zimzom Szorzótábla - Dialog Caption"));
    QCOMPARE(d.palette().color(QPalette::Window), QColor(255, 192, 128));
    QVERIFY(!d.windowIcon().isNull());

    QCOMPARE(d.size(), QSize(twips::pixelre(6030), twips::pixelre(5055)));
    QCOMPARE(d.minimumSize(), d.maximumSize());
    const Qt::WindowFlags f = d.windowFlags();
    QVERIFY(!(f & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(f & Qt::WindowMaximizeButtonHint));
    QVERIFY(f & Qt::WindowCloseButtonHint);

    QVERIFY(d.ok_gomb()->isDefault());
    QVERIFY(!d.mégsem_gomb()->isDefault());

    // Option groups: one selection at a time, told apart by index.
    for (QButtonGroup *cs : {d.játéktípus(), d.szorzótábla(), d.művelet()}) {
        QVERIFY(cs->exclusive());
        for (int i = 0; i < cs->buttons().size(); ++i)
            QCOMPARE(cs->id(cs->button(i)), i);
    }
}

void tst_form_beall::tabulator_sorrend()
{
    form_beall d;
    const QStringList várt = {
        "OKButton", "CancelButton", "Option_jatektip(0)", "Option_jatektip(1)", "Option_jatektip(2)",
        "Option_sztábla(0)", "Option_sztábla(1)", "Combo_sztabla", "Combo_max", "Check_gratula",
        "Combo_válaszlehetőségekszáma", "Check_autokész", "Opt_művelet(2)", "Opt_művelet(1)", "Opt_művelet(0)",
    };
    QStringList sorrend;
    QWidget *w = d.ok_gomb();
    do {
        if ((w->focusPolicy() & Qt::TabFocus) && d.isAncestorOf(w))
            sorrend << w->objectName();
        w = w->nextInFocusChain();
    } while (w != d.ok_gomb() && sorrend.size() <= várt.size());
    QCOMPARE(sorrend, várt);
}

void tst_form_beall::elso_inditas_ures_tarral()
{
    form_beall *d = beállítások::párbeszéd();
    QVERIFY(d->isHidden());
    for (const Kulcs &k : kulcsok())
        QVERIFY2(k.érték(*d) == k.tartalék, qPrintable(k.név));

    QVERIFY(!d->tábla_címke()->isEnabled());
    QVERIFY(!d->tábla_lista()->isEnabled());
    QVERIFY(d->maximum_címke()->isEnabled());
    QVERIFY(d->maximum_lista()->isEnabled());

    // What the game sees: result missing, random practice, multiplication,
    // table 9, factors up to 10, six tiles, congratulations, no auto check.
    QVERIFY(beállítások::játéktípus(0));
    QVERIFY(!beállítások::szorzótábla(0));
    QVERIFY(beállítások::szorzótábla(1));
    QVERIFY(beállítások::művelet(0));
    QCOMPARE(beállítások::kiválasztott_tábla(), 9);
    QCOMPARE(beállítások::maximum(), 10);
    QCOMPARE(beállítások::válaszok_száma(), 6);
    QVERIFY(beállítások::gratuláció());
    QVERIFY(!beállítások::automatikus_kész());

    // Reading writes nothing.
    QVERIFY(!QFile::exists(tárfájl()));
}

void tst_form_beall::engedelyezes()
{
    form_beall *d = beállítások::párbeszéd();
    d->maximum_lista()->setCurrentIndex(17);
    d->szorzótábla()->button(0)->click();
    QVERIFY(d->tábla_címke()->isEnabled());
    QVERIFY(d->tábla_lista()->isEnabled());
    QVERIFY(!d->maximum_címke()->isEnabled());
    QVERIFY(!d->maximum_lista()->isEnabled());

    d->ok_gomb()->click();
    QCOMPARE(tárolt(tárfájl()).value("optsztabla"), QStringLiteral("0"));
    // A disabled list keeps its selection and is saved all the same.
    QCOMPARE(tárolt(tárfájl()).value("max"), QStringLiteral("17"));

    delete d;
    d = beállítások::párbeszéd();
    QVERIFY(d->tábla_lista()->isEnabled());
    QVERIFY(!d->maximum_lista()->isEnabled());
    QVERIFY(!d->maximum_címke()->isEnabled());
    QCOMPARE(beállítások::maximum(), 20);

    d->szorzótábla()->button(1)->click();
    QVERIFY(!d->tábla_címke()->isEnabled());
    QVERIFY(!d->tábla_lista()->isEnabled());
    QVERIFY(d->maximum_címke()->isEnabled());
    QVERIFY(d->maximum_lista()->isEnabled());
}

void tst_form_beall::mentes_es_visszatoltes_data()
{
    QTest::addColumn<QString>("kulcs");
    QTest::addColumn<int>("előző");
    QTest::addColumn<int>("új");
    QTest::addColumn<QString>("tárolt");
    QTest::addColumn<int>("olvasott");  // what the game reads after a restart

    QTest::newRow("tip: Vegyes") << "tip" << 0 << 2 << "2" << 2;
    QTest::newRow("tip: Tag hiányzik") << "tip" << 2 << 1 << "1" << 1;
    QTest::newRow("tip: Az eredmény hiányzik") << "tip" << 2 << 0 << "0" << 0;
    QTest::newRow("optsztabla: egy tábla") << "optsztabla" << 1 << 0 << "0" << 0;
    QTest::newRow("optsztabla: véletlen") << "optsztabla" << 0 << 1 << "1" << 1;
    QTest::newRow("optmuv: Osztás") << "optmuv" << 0 << 1 << "1" << 1;
    QTest::newRow("optmuv: Mindkét művelet") << "optmuv" << 0 << 2 << "2" << 2;
    QTest::newRow("optmuv: Szorzás") << "optmuv" << 2 << 0 << "0" << 0;
    QTest::newRow("kivalsztabla: 1") << "kivalsztabla" << 8 << 0 << "0" << 1;
    QTest::newRow("kivalsztabla: 5") << "kivalsztabla" << 8 << 4 << "4" << 5;
    QTest::newRow("kivalsztabla: 9") << "kivalsztabla" << 0 << 8 << "8" << 9;
    QTest::newRow("max: 20") << "max" << 7 << 17 << "17" << 20;
    QTest::newRow("max: 3") << "max" << 7 << 0 << "0" << 3;
    QTest::newRow("max: 10") << "max" << 0 << 7 << "7" << 10;
    QTest::newRow("valaszszam: 2") << "valaszszam" << 4 << 0 << "0" << 2;
    QTest::newRow("valaszszam: 6") << "valaszszam" << 0 << 4 << "4" << 6;
    QTest::newRow("gratula: ki") << "gratula" << 1 << 0 << "0" << 0;
    QTest::newRow("gratula: be") << "gratula" << 0 << 1 << "1" << 1;
    QTest::newRow("autokesz: be") << "autokesz" << 0 << 1 << "1" << 1;
    QTest::newRow("autokesz: ki") << "autokesz" << 1 << 0 << "0" << 0;
}

// Each value goes through OK, a restart of the dialog and its load. The
// earlier value is saved first, so a load that did nothing would show.
void tst_form_beall::mentes_es_visszatoltes()
{
    QFETCH(QString, kulcs);
    QFETCH(int, előző);
    QFETCH(int, új);
    QFETCH(QString, tárolt);
    QFETCH(int, olvasott);
    const Kulcs &k = ::kulcs(kulcs);

    form_beall *d = beállítások::párbeszéd();
    k.beállít(*d, előző);
    d->ok_gomb()->click();
    k.beállít(*d, új);
    d->ok_gomb()->click();
    QCOMPARE(m_megerositve, 2);

    const QMap<QString, QString> fájlban = ::tárolt(tárfájl());
    QCOMPARE(fájlban.value(kulcs), tárolt);
    QCOMPARE(fájlban.keys(), (QStringList{"autokesz", "gratula", "kivalsztabla", "max", "optmuv",
                                          "optsztabla", "tip", "valaszszam"}));

    delete d;
    QCOMPARE(k.olvasó(), olvasott);  // the first read makes and loads a new dialog
    d = beállítások::párbeszéd();
    QCOMPARE(k.érték(*d), új);
    // The other keys come back as they were saved: the fresh values.
    for (const Kulcs &más : kulcsok()) {
        if (más.név != kulcs)
            QVERIFY2(más.érték(*d) == más.tartalék, qPrintable(más.név));
    }
}

void tst_form_beall::megsem_ures_tarnal()
{
    form_beall *d = beállítások::párbeszéd();
    QMap<QString, int> átállítva;
    for (const Kulcs &k : kulcsok()) {
        k.beállít(*d, k.más);
        átállítva.insert(k.név, k.más);
    }

    d->mégsem_gomb()->click();

    // The option groups fall back to 0, 1, 0; lists and check boxes fall back
    // to what they show, so the user's changes stay there.
    QMap<QString, int> várt = átállítva;
    várt["tip"] = 0;
    várt["optsztabla"] = 1;
    várt["optmuv"] = 0;
    QCOMPARE(állapot(*d), várt);
    QVERIFY(!d->tábla_lista()->isEnabled());
    QVERIFY(d->maximum_lista()->isEnabled());
    QCOMPARE(m_megerositve, 0);
    QVERIFY(!QFile::exists(tárfájl()));
}

void tst_form_beall::masik_programnev_alatt()
{
    const QString saját = tárfájl();
    QCOMPARE(QFileInfo(saját).fileName(), QStringLiteral("tst_form_beall.ini"));
    QCOMPARE(QFileInfo(saját).dir().dirName(), QStringLiteral("Zimzom"));
    BeállításTár().ment({{QStringLiteral("max"), QStringLiteral("17")}, {QStringLiteral("tip"), QStringLiteral("2")}});
    const QByteArray saját_tartalom = fájlból(saját);

    auto név = std::make_shared<QString>(QStringLiteral("szorzo"));
    beállítások::tárat_használ(BeállításTár([név] { return *név; }));
    const QString másik = QFileInfo(saját).dir().filePath(QStringLiteral("szorzo.ini"));

    // Nothing stored under this name: the fresh values, not ours.
    QCOMPARE(beállítások::maximum(), 10);
    QVERIFY(beállítások::játéktípus(0));

    form_beall *d = beállítások::párbeszéd();
    d->maximum_lista()->setCurrentIndex(2);
    d->ok_gomb()->click();
    QCOMPARE(tárolt(másik).value("max"), QStringLiteral("2"));
    QCOMPARE(tárolt(másik).size(), 8);
    QCOMPARE(fájlból(saját), saját_tartalom);

    // Renamed while running: the next access goes under the new name.
    *név = QStringLiteral("szorzo2");
    d->ok_gomb()->click();
    QCOMPARE(tárolt(QFileInfo(saját).dir().filePath(QStringLiteral("szorzo2.ini"))).size(), 8);

    // And under our own name again, our own entries.
    beállítások::tárat_használ(std::nullopt);
    QCOMPARE(beállítások::maximum(), 20);
    QVERIFY(beállítások::játéktípus(2));
}

void tst_form_beall::hibas_ertek_data()
{
    QTest::addColumn<QString>("kulcs");
    QTest::addColumn<QByteArray>("nyers");  // as it stands in the file after "key="
    QTest::addColumn<bool>("érvényes");

    for (const Kulcs &k : kulcsok()) {
        const QByteArray v = QByteArray::number(k.más);
        const auto sor = [&](const char *eset, const QByteArray &nyers, bool érvényes = false) {
            QTest::addRow("%s: %s", qPrintable(k.név), eset) << k.név << nyers << érvényes;
        };
        sor("érvényes", v, true);
        sor("üres", "");
        sor("betűk", "abc");
        sor("negatív", "-" + v);
        sor("előjeles", "+" + v);
        sor("szóköz előtte", "\" " + v + "\"");
        sor("szóköz utána", "\"" + v + " \"");
        sor("vezető nulla", "0" + v);
        sor("tizedes", v + ".0");
        sor("kitevős", "1e2");
        sor("tizenhatos", "0x" + v);
        sor("tartomány fölött", QByteArray::number(k.legnagyobb + 1));
        sor("99", "99");
        sor("16 bites előjelesbe nem fér", "40000");
        sor("16 bitbe nem fér", QByteArray::number(65536 + k.más));
        sor("nagyon hosszú", QByteArray(5000, '1'));
        sor("lista", v + "," + v);
        sor("érvénytelen változó", "@Invalid()");
    }
}

// A stored text that this program could not have written counts as absent.
void tst_form_beall::hibas_ertek()
{
    QFETCH(QString, kulcs);
    QFETCH(QByteArray, nyers);
    QFETCH(bool, érvényes);
    const Kulcs &k = ::kulcs(kulcs);

    fájlba(tárfájl(), "[opt]\n" + kulcs.toLatin1() + "=" + nyers + "\n");
    QCOMPARE(k.érték(*beállítások::párbeszéd()), érvényes ? k.más : k.tartalék);
}

void tst_form_beall::hibas_tar_data()
{
    QTest::addColumn<Hiba>("hiba");
    QTest::addColumn<bool>("olvasható");

    QTest::newRow("olvashatatlan fájl") << Hiba::OlvashatatlanFájl << false;
    QTest::newRow("írásvédett mappa") << Hiba::ÍrásvédettMappa << true;
    QTest::newRow("mappa a fájl helyén") << Hiba::MappaAFájlHelyén << false;
    QTest::newRow("hibás formátum") << Hiba::HibásFormátum << false;
}

// A store that cannot be read or written: the program goes on, the controls
// keep what they hold, and what was stored stays stored.
void tst_form_beall::hibas_tar()
{
    QFETCH(Hiba, hiba);
    QFETCH(bool, olvasható);

    QTemporaryDir ideiglenes;
    QVERIFY(ideiglenes.isValid());
    const QString mappa = ideiglenes.filePath(QStringLiteral("Zimzom"));
    const QString fájl = mappa + QStringLiteral("/szorzótábla.ini");
    const BeállításTár tár = BeállításTár::fájlban(fájl);
    int megerősítve = 0;

    {
        form_beall első(tár);
        első.maximum_lista()->setCurrentIndex(17);
        első.játéktípus()->button(2)->click();
        első.ok_gomb()->click();
    }
    fájlba(fájl, fájlból(fájl) + "\n[egyeb]\nablak=12\n");
    form_beall d(tár, [&] { ++megerősítve; });
    QCOMPARE(d.maximum_lista()->currentIndex(), 17);
    const QMap<QString, int> tárolt_állapot = állapot(d);

    QByteArray előtte = fájlból(fájl);
    JogVisszaállító visszaállító;
    switch (hiba) {
    case Hiba::OlvashatatlanFájl: {
        visszaállító = {fájl, QFile::permissions(fájl)};
        QVERIFY(QFile::setPermissions(fájl, QFileDevice::WriteOwner));
        QFile próba(fájl);
        if (próba.open(QIODevice::ReadOnly))
            QSKIP("file permissions do not bind this user (root)");
        break;
    }
    case Hiba::ÍrásvédettMappa: {
        if (!visszaállító.írásvédetté_tesz(mappa))
            QSKIP("folder permissions do not bind this user (root)");
        break;
    }
    case Hiba::MappaAFájlHelyén:
        QVERIFY(QFile::remove(fájl));
        QVERIFY(QDir().mkpath(fájl));
        előtte.clear();
        break;
    case Hiba::HibásFormátum:
        előtte = "[opt]\nmax=0\ntip=0\n[egyeb\nablak=12\n";
        fájlba(fájl, előtte);
        break;
    }

    // "Mégsem": reloads when it can, otherwise keeps the user's edits.
    d.maximum_lista()->setCurrentIndex(3);
    d.autokész_jelölő()->setChecked(true);
    const QMap<QString, int> szerkesztett = állapot(d);
    d.mégsem_gomb()->click();
    QCOMPARE(állapot(d), olvasható ? tárolt_állapot : szerkesztett);

    // OK: nothing is written, the game is still told, the controls stay.
    d.maximum_lista()->setCurrentIndex(5);
    const QMap<QString, int> ok_előtt = állapot(d);
    d.ok_gomb()->click();
    QCOMPARE(megerősítve, 1);
    QVERIFY(d.isHidden());
    QCOMPARE(állapot(d), ok_előtt);
    QVERIFY(!d.beállítás_ment());

    // A dialog made now: the stored values, or the fresh ones with every
    // option group holding a selection.
    {
        form_beall új(tár);
        QMap<QString, int> várt;
        for (const Kulcs &k : kulcsok())
            várt.insert(k.név, k.tartalék);
        QCOMPARE(állapot(új), olvasható ? tárolt_állapot : várt);
    }

    visszaállító = {};
    if (hiba == Hiba::OlvashatatlanFájl)
        QFile::setPermissions(fájl, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (hiba == Hiba::ÍrásvédettMappa)
        QFile::setPermissions(mappa, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QCOMPARE(fájlból(fájl), előtte);
    if (hiba != Hiba::MappaAFájlHelyén) {
        QVERIFY(előtte.contains("ablak=12"));
        QVERIFY(előtte.contains("max="));
    }

    // Once the store is sound again, what was stored before comes back: the
    // failed saves were not kept anywhere to turn up later.
    if (hiba == Hiba::OlvashatatlanFájl || hiba == Hiba::ÍrásvédettMappa) {
        form_beall utána(tár);
        QCOMPARE(állapot(utána), tárolt_állapot);
        QCOMPARE(fájlból(fájl), előtte);
    }
}

void tst_form_beall::billentyuk_data()
{
    QTest::addColumn<int>("billentyű");
    QTest::addColumn<QString>("fókusz");
    QTest::addColumn<bool>("megerősít");

    QTest::newRow("Enter a listán") << int(Qt::Key_Return) << "Combo_max" << true;
    QTest::newRow("Enter a jelölőn") << int(Qt::Key_Enter) << "Check_gratula" << true;
    QTest::newRow("Enter az OK gombon") << int(Qt::Key_Return) << "OKButton" << true;
    QTest::newRow("Escape a listán") << int(Qt::Key_Escape) << "Combo_max" << false;
    QTest::newRow("Escape az OK gombon") << int(Qt::Key_Escape) << "OKButton" << false;
}

// From the File menu: shown modally with the settings in force; Enter
// confirms and Escape cancels, wherever the focus is.
void tst_form_beall::billentyuk()
{
    QFETCH(int, billentyű);
    QFETCH(QString, fókusz);
    QFETCH(bool, megerősít);

    BeállításTár().ment({{QStringLiteral("max"), QStringLiteral("17")}});
    QPointer<form_beall> d = beállítások::párbeszéd();

    int látott_max = -1;
    ModálisVálaszoló kezelő([&](QWidget *m) {
        QCOMPARE(m, d.data());
        látott_max = d->maximum_lista()->currentIndex();
        d->maximum_lista()->setCurrentIndex(0);
        auto *cél = d->findChild<QWidget *>(fókusz);
        cél->setFocus();
        QTest::keyClick(cél, Qt::Key(billentyű));
    }, true);
    beállítások::megjelenít();

    QVERIFY(!kezelő.beragadt());
    QCOMPARE(kezelő.utolsó(), static_cast<QWidget *>(d.data()));
    QCOMPARE(látott_max, 17);
    QVERIFY(d);
    QVERIFY(d->isHidden());
    QCOMPARE(m_megerositve, megerősít ? 1 : 0);
    QCOMPARE(tárolt(tárfájl()).value("max"), megerősít ? QStringLiteral("0") : QStringLiteral("17"));
    QCOMPARE(tárolt(tárfájl()).size(), megerősít ? 8 : 1);
    QCOMPARE(beállítások::maximum(), megerősít ? 3 : 20);
    QCOMPARE(beállítások::párbeszéd(), d.data());
}

void tst_form_beall::ok_valtoztatas_nelkul()
{
    ModálisVálaszoló kezelő([](QWidget *m) {
        QTest::mouseClick(static_cast<form_beall *>(m)->ok_gomb(), Qt::LeftButton);
    }, true);
    beállítások::megjelenít();

    QVERIFY(!kezelő.beragadt());
    QCOMPARE(m_megerositve, 1);
    QMap<QString, QString> várt;
    for (const Kulcs &k : kulcsok())
        várt.insert(k.név, QString::number(k.tartalék));
    QCOMPARE(tárolt(tárfájl()), várt);
}

// The title bar's close button throws the dialog away without saving and
// without a new task; the next read makes it again from the store.
void tst_form_beall::cimsor_bezaras()
{
    BeállításTár().ment({{QStringLiteral("max"), QStringLiteral("17")}});
    QPointer<form_beall> d = beállítások::párbeszéd();
    const QByteArray előtte = fájlból(tárfájl());

    ModálisVálaszoló kezelő([&](QWidget *m) {
        d->maximum_lista()->setCurrentIndex(0);
        m->close();
    }, true);
    beállítások::megjelenít();

    QVERIFY(!kezelő.beragadt());
    QVERIFY(!d);
    QCOMPARE(m_megerositve, 0);
    QCOMPARE(fájlból(tárfájl()), előtte);
    QCOMPARE(beállítások::maximum(), 20);
    QVERIFY(beállítások::párbeszéd());
}

QTEST_MAIN(tst_form_beall)
