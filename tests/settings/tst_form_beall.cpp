// SPDX-License-Identifier: GPL-3.0-or-later
// The settings dialog: its design, and that its controls show the settings
// in force and edit them: OK, "Mégsem", Enter, Escape and the title bar. The
// settings' own rules are tst_beallitasok's.
#include "tst_form_beall.h"
#include "modalis_valaszolo.h"
#include "tarfajl_seged.h"

#include "beallitas_kezelo.h"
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
#include <QSignalSpy>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// One setting as the dialog shows it: the selected option's index, the list
// index, or the check state.
struct Kulcs
{
    // The store key of the setting; the maps of mutatott and érvényes are keyed by it so they
    // compare directly, and nem_tiszta_fajl finds the same key under "opt/" in the saved file.
    QString név;
    // Reads the control as the integer the store keeps: a checked id, a list index or 0/1.
    std::function<int(const form_beall &)> érték;
    std::function<void(form_beall &, int)> beállít;  // as the user would
};

// For an option group, the value is the checked button's id, which the ablak test checks is that
// button's index in the group; setting clicks the button, so the dialog reacts through the same
// signal as a mouse click.
Kulcs opció(const QString &név, QButtonGroup *(form_beall::*csoport)() const)
{
    return {név, [csoport](const form_beall &d) { return (d.*csoport)()->checkedId(); },
            [csoport](form_beall &d, int v) { (d.*csoport)()->button(v)->click(); }};
}

// A list is read and set by index, not text: with items "3" to "20" in "max", index 17 stands for
// 20 and index 9 for "12".
Kulcs lista(const QString &név, QComboBox *(form_beall::*l)() const)
{
    return {név, [l](const form_beall &d) { return (d.*l)()->currentIndex(); },
            [l](form_beall &d, int v) { (d.*l)()->setCurrentIndex(v); }};
}

// Checked reads as 1 and unchecked as 0; setting with any value other than 1 unchecks the box.
Kulcs jelölő(const QString &név, QCheckBox *(form_beall::*c)() const)
{
    return {név, [c](const form_beall &d) { return (d.*c)()->isChecked() ? 1 : 0; },
            [c](form_beall &d, int v) { (d.*c)()->setChecked(v == 1); }};
}

// One entry per stored key, eight in all; tukrozes sets them in this order, so "optsztabla"
// changes before the lists.
const QVector<Kulcs> &kulcsok()
{
    // A function-local static, built on the first call and shared by every test afterwards.
    static const QVector<Kulcs> k = {
        opció(QStringLiteral("tip"), &form_beall::játéktípus),
        opció(QStringLiteral("optsztabla"), &form_beall::szorzótábla),
        opció(QStringLiteral("optmuv"), &form_beall::művelet),
        lista(QStringLiteral("kivalsztabla"), &form_beall::tábla_lista),
        lista(QStringLiteral("max"), &form_beall::maximum_lista),
        lista(QStringLiteral("valaszszam"), &form_beall::válaszszám_lista),
        jelölő(QStringLiteral("gratula"), &form_beall::gratuláció_jelölő),
        jelölő(QStringLiteral("autokesz"), &form_beall::autokész_jelölő),
    };
    return k;
}

// What the dialog shows now, per key; QMap keeps keys sorted, so comparing two such maps does not
// depend on the order of kulcsok().
QMap<QString, int> mutatott(const form_beall &d)
{
    QMap<QString, int> á;
    for (const Kulcs &k : kulcsok())
        á.insert(k.név, k.érték(d));
    return á;
}

// The settings in force, turned into the same indices the controls use through index(sor.melyik),
// so a match with mutatott means the dialog mirrors BeallitasKezelo.
QMap<QString, int> érvényes(BeallitasKezelo &b)
{
    QMap<QString, int> á;
    for (const BeállításSor &sor : beállítás_tábla())
        á.insert(sor.kulcs, b.érvényes().index(sor.melyik));
    return á;
}

// Every entry of an INI text as QSettings reads it, from a file of its own
// (QSettings caches by file name).
QMap<QString, QVariant> ini_bejegyzései(const QByteArray &tartalom)
{
    QTemporaryFile f;
    // A short write or a failed flush ends the whole test run, since QSettings below reads the
    // file from disk and needs all of tartalom there.
    if (!f.open() || f.write(tartalom) != tartalom.size() || !f.flush())
        qFatal("no temporary file");
    QSettings s(f.fileName(), QSettings::IniFormat);
    QMap<QString, QVariant> m;
    // allKeys gives section-qualified names such as "egyeb/ablak"; lines QSettings skips
    // contribute no entry.
    for (const QString &k : s.allKeys())
        m.insert(k, s.value(k));
    return m;
}

}  // namespace

// Runs before each test function; removing the store's whole folder makes every test start as a
// first launch, which elso_inditas_ures_tarral relies on when it checks that no file exists.
void tst_form_beall::init()
{
    QDir(QFileInfo(tárfájl()).absolutePath()).removeRecursively();
}

// One row per control of the design: the parent is matched by object name, hely is compared with
// twips::téglalap, narancs asks for the orange background, and tételek lists a combo box's items.
void tst_form_beall::terv_data()
{
    QTest::addColumn<QString>("név");
    QTest::addColumn<QString>("osztály");
    QTest::addColumn<QString>("szülő");
    QTest::addColumn<QString>("felirat");
    QTest::addColumn<QRectF>("hely");
    QTest::addColumn<bool>("narancs");
    QTest::addColumn<QStringList>("tételek");

    // An inclusive range as text: számok(2, 6) gives the five items "2" to "6".
    const auto számok = [](int a, int b) {
        QStringList l;
        for (int i = a; i <= b; ++i)
            l << QString::number(i);
        return l;
    };
    const QString d = QStringLiteral("form_beáll");
    // The row's name is the widget's object name; fromUtf8 keeps the accented names intact.
    const auto sor = [](const char *név, const char *osztály, const QString &szülő, const char *felirat,
                        QRectF hely, bool narancs, QStringList tételek = {}) {
        QTest::newRow(név) << QString::fromUtf8(név) << QString::fromLatin1(osztály) << szülő
                           << QString::fromUtf8(felirat) << hely << narancs << tételek;
    };
    const QString sz = QStringLiteral("frame_szorzó");
    const QString jt = QStringLiteral("frame_játéktípus");
    const QString f2 = QStringLiteral("Frame2");
    const QString f1 = QStringLiteral("Frame1");
    // Controls inside a frame are placed relative to that frame, e.g. Option_sztábla(0) at 120,
    // 240 within frame_szorzó.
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

    BeallitasKezelo b{BeállításTár()};
    form_beall d(b);
    // findChild searches recursively, so controls inside the frames are found too.
    auto *w = d.findChild<QWidget *>(név);
    QVERIFY(w);
    // className is compared exactly, so a subclass of the expected class fails the row.
    QCOMPARE(w->metaObject()->className(), osztály);
    QCOMPARE(w->parentWidget()->objectName(), szülő);
    QCOMPARE(twips::téglalap(w), hely);

    QString szöveg;
    // QGroupBox is tried first; QAbstractButton covers the radio, check and push buttons; a combo
    // box leaves szöveg empty, matching its empty felirat.
    if (auto *k = qobject_cast<QGroupBox *>(w))
        szöveg = k->title();
    else if (auto *g = qobject_cast<QAbstractButton *>(w))
        szöveg = g->text();
    else if (auto *c = qobject_cast<QLabel *>(w))
        szöveg = c->text();
    QCOMPARE(szöveg, felirat);
    // Only labels and buttons are checked against their size hint; group box titles and combo
    // boxes are not.
    if (qobject_cast<QLabel *>(w) || qobject_cast<QAbstractButton *>(w))
        QVERIFY2(w->sizeHint().width() <= w->width(), "the caption is cut off");

    if (narancs) {
        // Without autoFillBackground the palette's Window colour would not be painted behind the
        // control.
        QVERIFY(w->autoFillBackground());
        QCOMPARE(w->palette().color(QPalette::Window), QColor(255, 192, 128));
    }

    if (auto *l = qobject_cast<QComboBox *>(w)) {
        // Not editable, and the items must match in both text and order.
        QVERIFY(!l->isEditable());
        QStringList vannak;
        for (int i = 0; i < l->count(); ++i)
            vannak << l->itemText(i);
        QCOMPARE(vannak, tételek);
    }
}

void tst_form_beall::ablak()
{
    BeallitasKezelo b{BeállításTár()};
    form_beall d(b);
    QVERIFY(d.isHidden());
    QVERIFY(!d.parentWidget());
    QCOMPARE(d.windowTitle(), QStringLiteral("Zimzom Szorzótábla - Dialog Caption"));
    QCOMPARE(d.palette().color(QPalette::Window), QColor(255, 192, 128));
    QVERIFY(!d.windowIcon().isNull());

    // The design size in twips, converted to pixels; equal minimum and maximum sizes make it
    // fixed.
    QCOMPARE(d.size(), QSize(twips::pixelre(6030), twips::pixelre(5055)));
    QCOMPARE(d.minimumSize(), d.maximumSize());
    const Qt::WindowFlags f = d.windowFlags();
    QVERIFY(!(f & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(f & Qt::WindowMaximizeButtonHint));
    QVERIFY(f & Qt::WindowCloseButtonHint);

    // OK being the default button is what lets Enter confirm in billentyuk.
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
    BeallitasKezelo b{BeállításTár()};
    form_beall d(b);
    const QStringList várt = {
        "OKButton", "CancelButton", "Option_jatektip(0)", "Option_jatektip(1)", "Option_jatektip(2)",
        "Option_sztábla(0)", "Option_sztábla(1)", "Combo_sztabla", "Combo_max", "Check_gratula",
        "Combo_válaszlehetőségekszáma", "Check_autokész", "Opt_művelet(2)", "Opt_művelet(1)", "Opt_művelet(0)",
    };
    // The design's chain; Tab itself skips the unselected options of a group
    // (tst_beall_billentyuzet).
    QStringList sorrend;
    QWidget *w = d.ok_gomb();
    // The size guard stops the walk once one widget too many is collected, so a chain that never
    // returns to OK still ends and fails the comparison.
    do {
        // Widgets that take no focus, or that lie outside the dialog, are left out.
        if (w->focusPolicy() != Qt::NoFocus && d.isAncestorOf(w))
            sorrend << w->objectName();
        w = w->nextInFocusChain();
    } while (w != d.ok_gomb() && sorrend.size() <= várt.size());
    QCOMPARE(sorrend, várt);
}

// The key is stored as an int; megerősít says whether that key on that control should confirm the
// dialog.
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

// Shown modally with the settings in force; Enter confirms and Escape
// cancels, wherever the focus is.
void tst_form_beall::billentyuk()
{
    QFETCH(int, billentyű);
    QFETCH(QString, fókusz);
    QFETCH(bool, megerősít);

    // Index 17 is stored before the manager reads the store, so the maximum in force starts at 20.
    BeállításTár().ment({{QStringLiteral("max"), QStringLiteral("17")}});
    BeallitasKezelo b{BeállításTár()};
    QSignalSpy megerősítve(&b, &BeallitasKezelo::megerositve);
    form_beall d(b);

    int látott_max = -1;
    // Inside the modal loop, the handler records what the dialog shows, selects index 0 (maximum
    // 3), then presses the key on the chosen control.
    ModálisVálaszoló kezelő([&](QWidget *m) {
        QCOMPARE(m, &d);
        látott_max = d.maximum_lista()->currentIndex();
        d.maximum_lista()->setCurrentIndex(0);
        auto *cél = d.findChild<QWidget *>(fókusz);
        cél->setFocus();
        QTest::keyClick(cél, Qt::Key(billentyű));
    }, true);
    d.exec();

    QVERIFY(!kezelő.beragadt());
    QCOMPARE(kezelő.utolsó(), static_cast<QWidget *>(&d));
    QCOMPARE(látott_max, 17);
    QVERIFY(d.isHidden());
    QCOMPARE(megerősítve.size(), megerősít ? 1 : 0);
    // Confirming writes all eight keys with max "0"; cancelling leaves the single entry saved
    // above untouched.
    QCOMPARE(tárolt(tárfájl()).value("max"), megerősít ? QStringLiteral("0") : QStringLiteral("17"));
    QCOMPARE(tárolt(tárfájl()).size(), megerősít ? 8 : 1);
    // Index 0 is maximum 3 and index 17 is maximum 20, since the list runs from 3 to 20.
    QCOMPARE(b.érvényes().maximum(), megerősít ? 3 : 20);
    QCOMPARE(d.maximum_lista()->currentIndex(), megerősít ? 0 : 17);
}

void tst_form_beall::elso_inditas_ures_tarral()
{
    BeallitasKezelo b{BeállításTár()};
    form_beall d(b);
    QVERIFY(d.isHidden());
    // Defaults as indices: table index 8 is table 9, max index 7 is maximum 10, válaszszám index 4
    // is 6 answers; "optsztabla" 1 is random practice, so the table list starts disabled.
    const QMap<QString, int> friss{{"tip", 0}, {"optsztabla", 1}, {"optmuv", 0}, {"kivalsztabla", 8},
                                   {"max", 7}, {"valaszszam", 4}, {"gratula", 1}, {"autokesz", 0}};
    QCOMPARE(mutatott(d), friss);
    QVERIFY(!d.tábla_címke()->isEnabled());
    QVERIFY(!d.tábla_lista()->isEnabled());
    QVERIFY(d.maximum_címke()->isEnabled());
    QVERIFY(d.maximum_lista()->isEnabled());
    QVERIFY(!QFile::exists(tárfájl()));
}

void tst_form_beall::engedelyezes()
{
    BeallitasKezelo b{BeállításTár()};
    auto d = std::make_unique<form_beall>(b);
    d->maximum_lista()->setCurrentIndex(17);
    // Choosing the one-table option enables the table controls and disables the maximum ones.
    d->szorzótábla()->button(0)->click();
    QVERIFY(d->tábla_címke()->isEnabled());
    QVERIFY(d->tábla_lista()->isEnabled());
    QVERIFY(!d->maximum_címke()->isEnabled());
    QVERIFY(!d->maximum_lista()->isEnabled());

    d->ok_gomb()->click();
    QCOMPARE(tárolt(tárfájl()).value("optsztabla"), QStringLiteral("0"));
    // A disabled list keeps its selection and is saved all the same.
    QCOMPARE(tárolt(tárfájl()).value("max"), QStringLiteral("17"));

    // The next start shows the same enabling.
    BeallitasKezelo újra{BeállításTár()};
    // A new manager reads the file just saved, and the new dialog replaces the first one.
    d = std::make_unique<form_beall>(újra);
    QVERIFY(d->tábla_lista()->isEnabled());
    QVERIFY(!d->maximum_lista()->isEnabled());
    QVERIFY(!d->maximum_címke()->isEnabled());

    d->szorzótábla()->button(1)->click();
    QVERIFY(!d->tábla_címke()->isEnabled());
    QVERIFY(!d->tábla_lista()->isEnabled());
    QVERIFY(d->maximum_címke()->isEnabled());
    QVERIFY(d->maximum_lista()->isEnabled());
}

// Every control edits the settings in force at once, and whatever changes
// them ("Mégsem" here) shows in the controls.
void tst_form_beall::tukrozes()
{
    // Index 9 of the maximum list is the text "12"; "tip" 1 selects the middle game type.
    BeállításTár().ment({{QStringLiteral("max"), QStringLiteral("9")}, {QStringLiteral("tip"), QStringLiteral("1")}});
    BeallitasKezelo b{BeállításTár()};
    form_beall d(b);
    QCOMPARE(mutatott(d), érvényes(b));
    QCOMPARE(d.maximum_lista()->currentText(), QStringLiteral("12"));

    const QMap<QString, int> más{{"tip", 2}, {"optsztabla", 0}, {"optmuv", 1}, {"kivalsztabla", 3},
                                 {"max", 17}, {"valaszszam", 0}, {"gratula", 0}, {"autokesz", 1}};
    for (const Kulcs &k : kulcsok()) {
        // Each edit reaches the settings in force at once, before OK is pressed.
        k.beállít(d, más.value(k.név));
        QCOMPARE(érvényes(b).value(k.név), más.value(k.név));
    }
    QCOMPARE(mutatott(d), más);

    d.mégsem_gomb()->click();
    QVERIFY(d.isHidden());
    QCOMPARE(mutatott(d), érvényes(b));
    // Index 9 and game type 1 are the stored values that "Mégsem" brings back.
    QCOMPARE(d.maximum_lista()->currentIndex(), 9);
    QCOMPARE(d.játéktípus()->checkedId(), 1);
    QCOMPARE(d.válaszszám_lista()->currentIndex(), 0);  // nothing stored: stays as edited
    QVERIFY(!d.tábla_lista()->isEnabled());
}

// The title bar's close button throws the dialog and its edits away, without
// saving and without a new task; the next read loads from the store.
void tst_form_beall::cimsor_bezaras()
{
    BeállításTár().ment({{QStringLiteral("max"), QStringLiteral("17")}});
    const QByteArray előtte = fájlból(tárfájl());
    BeallitasKezelo b{BeállításTár()};
    QSignalSpy megerősítve(&b, &BeallitasKezelo::megerositve);
    // QPointer turns null once the dialog deletes itself, which the QTRY_VERIFY below waits for.
    QPointer<form_beall> d = new form_beall(b);

    ModálisVálaszoló kezelő([&](QWidget *m) {
        d->maximum_lista()->setCurrentIndex(0);
        d->autokész_jelölő()->setChecked(true);
        // Closing the modal window the way its title bar's close button would.
        m->close();
    }, true);
    d->exec();

    QVERIFY(!kezelő.beragadt());
    // The dialog still exists right after exec returns and is deleted later, from the event loop.
    QVERIFY(d && d->megszűnik());
    QTRY_VERIFY(!d);
    QCOMPARE(megerősítve.size(), 0);
    // The file is byte for byte as before: nothing was saved.
    QCOMPARE(fájlból(tárfájl()), előtte);
    QCOMPARE(b.érvényes().maximum(), 20);
    QVERIFY(!b.érvényes().automatikus_kész());

    // A new dialog shows them.
    form_beall új(b);
    QCOMPARE(új.maximum_lista()->currentIndex(), 17);
    QVERIFY(!új.autokész_jelölő()->isChecked());
}

// Each row wraps the same [opt] values (tip=2, max=9, gratula=0) in a different hand edit, next to
// a foreign "egyeb/ablak" entry that must survive saving.
void tst_form_beall::nem_tiszta_fajl_data()
{
    QTest::addColumn<QByteArray>("tartalom");
    QTest::addColumn<QString>("idegen");  // an entry of another section that must survive

    // Stored: "Vegyes", maximum "12", no congratulations.
    const QByteArray opt = "[opt]\ntip=2\nmax=9\ngratula=0\n";
    const QByteArray egyeb = "[egyeb]\nablak=12\n";
    const auto crlf = [](QByteArray b) { return b.replace("\n", "\r\n"); };
    QTest::newRow("UTF-8 BOM") << "\xef\xbb\xbf" + opt + egyeb << "egyeb/ablak";
    QTest::newRow("# megjegyzés") << "# Kovács tanárnő beállításai\n" + opt + egyeb << "egyeb/ablak";
    QTest::newRow("; megjegyzés") << egyeb + "; a gép: 3. terem\n" + opt << "egyeb/ablak";
    QTest::newRow("sor = nélkül az [opt] szakaszban")
        << QByteArray("[opt]\ntip=2\nkézzel írt sor\nmax=9\ngratula=0\n") + egyeb << "egyeb/ablak";
    QTest::newRow("sor = nélkül idegen szakaszban") << egyeb + "kézzel írt sor\n" + opt << "egyeb/ablak";
    QTest::newRow("lezáratlan szakaszfej") << opt + "[egyeb\nablak=12\n" << "egyeb/ablak";
    QTest::newRow("CRLF sorvégek") << crlf(egyeb + opt) << "egyeb/ablak";
    // The NUL bytes are appended as characters, since a string literal would end at the first of
    // them.
    QTest::newRow("NUL bájtok idegen szakaszban")
        << QByteArray("[bin]\nadat=a") + '\0' + "b" + '\0' + '\0' + "c\n" + opt + egyeb << "egyeb/ablak";
}

// A file as people edit it by hand, some of it with lines QSettings skips, is
// used as a clean one: its values are shown, "Mégsem" goes back to them, OK
// stores the new choice over it and keeps every entry QSettings read from it.
void tst_form_beall::nem_tiszta_fajl()
{
    QFETCH(QByteArray, tartalom);
    QFETCH(QString, idegen);

    fájlba(tárfájl(), tartalom);
    // The entries as QSettings reads the original file are the baseline that saving must keep.
    const QMap<QString, QVariant> előtte = ini_bejegyzései(tartalom);
    // Every variant must still yield the foreign entry, or the row would check nothing.
    QCOMPARE(előtte.value(idegen).toString(), QStringLiteral("12"));

    QMap<QString, int> tárolt_állapot;
    // Expected dialog state: each key's default, overridden by the three values the file stores.
    for (const BeállításSor &sor : beállítás_tábla())
        tárolt_állapot.insert(sor.kulcs, sor.friss);
    tárolt_állapot["tip"] = 2;
    tárolt_állapot["max"] = 9;
    tárolt_állapot["gratula"] = 0;

    BeallitasKezelo b{BeállításTár()};
    form_beall d(b);
    QCOMPARE(mutatott(d), tárolt_állapot);

    d.maximum_lista()->setCurrentIndex(0);
    d.játéktípus()->button(1)->click();
    d.gratuláció_jelölő()->setChecked(true);
    // "Mégsem" after these edits must return to the file's values, not to the defaults.
    d.mégsem_gomb()->click();
    QCOMPARE(mutatott(d), tárolt_állapot);

    d.maximum_lista()->setCurrentIndex(17);
    d.ok_gomb()->click();
    // Expected file after OK: every original entry, plus all eight [opt] keys written as numbers,
    // with max now 17.
    QMap<QString, QVariant> várt = előtte;
    QMap<QString, int> megerősített = tárolt_állapot;
    megerősített["max"] = 17;
    for (auto it = megerősített.cbegin(); it != megerősített.cend(); ++it)
        várt.insert(QStringLiteral("opt/") + it.key(), QString::number(it.value()));
    // Compared as QSettings reads it, so skipped lines may be dropped, but no entry may be lost or
    // changed.
    QCOMPARE(ini_bejegyzései(fájlból(tárfájl())), várt);

    // A restart shows them.
    BeallitasKezelo újra{BeállításTár()};
    // A fresh manager reads index 17 from the saved file, which is maximum 20.
    QCOMPARE(újra.érvényes().maximum(), 20);
    form_beall új(újra);
    QCOMPARE(mutatott(új), megerősített);
}

QTEST_MAIN(tst_form_beall)
