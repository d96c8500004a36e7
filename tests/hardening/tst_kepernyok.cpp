// SPDX-License-Identifier: GPL-3.0-or-later
// The main window and the secondary windows laid out for very small and very
// large screens: every control has a real size, the windows stay on the
// screen, and every text either fits its box or is sized by the fitting rule
// that lets it overflow (a picture box at 7 points, a caption at 6).
#include "tst_kepernyok.h"

#include "beallitas_kezelo.h"
#include "foablak_proba.h"
#include "form_beall.h"
#include "frm_sugo.h"
#include "frm_uzenet.h"
#include "kattinthato_cimke.h"
#include "kepdoboz.h"
#include "twips.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QTest>

namespace {

// Width and height of `szöveg` in `betű` at `pont` points, in twips.
QSizeF mért(const QString &szöveg, QFont betű, double pont)
{
    betű.setPointSizeF(pont);
    const QFontMetricsF m(betű);
    return {twips::twipre(m.horizontalAdvance(szöveg)), twips::twipre(m.height())};
}

bool befér(const QSizeF &szöveg, double szélesség, double magasság)
{
    return szöveg.width() <= szélesség && szöveg.height() <= magasság;
}

// Every widget of the window that is shown has a real size, in pixels and
// in the twips the layout works in.
void van_mérete(const QWidget *ablak)
{
    for (const QWidget *w : ablak->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(ablak))
            continue;
        QVERIFY2(w->width() > 0 && w->height() > 0,
                 qPrintable(QStringLiteral("%1 is %2×%3").arg(w->objectName()).arg(w->width()).arg(w->height())));
        const QRectF tw = twips::téglalap(w);
        QVERIFY2(tw.width() > 0 && tw.height() > 0, qPrintable(w->objectName()));
    }
}

void a_képernyőn(const QWidget *ablak, const QSizeF &képernyő)
{
    const QRectF külső = twips::külső(ablak);
    QVERIFY2(külső.width() > 0 && külső.height() > 0, qPrintable(ablak->objectName()));
    // A twip of rounding either way is no step off the screen.
    const QRectF hely = QRectF(QPointF(0, 0), képernyő).adjusted(-15, -15, 15, 15);
    QVERIFY2(hely.contains(külső),
             qPrintable(QStringLiteral("%1 at %2,%3 %4×%5 twips")
                            .arg(ablak->objectName())
                            .arg(külső.left()).arg(külső.top()).arg(külső.width()).arg(külső.height())));
}

// A caption follows the rule: the first size from 6 points at which it
// passes nine tenths of its control; only a caption that passes already at
// 6 points may stay larger than its control.
void felirat_szabályos(const QWidget *vezérlő, const QString &szöveg)
{
    const QRectF doboz = twips::téglalap(vezérlő);
    const double pont = vezérlő->font().pointSizeF();
    const QString név = vezérlő->objectName();
    QVERIFY2(pont >= 6, qPrintable(név));
    QVERIFY2(!befér(mért(szöveg, vezérlő->font(), pont), 0.9 * doboz.width(), 0.9 * doboz.height()),
             qPrintable(név + QStringLiteral(" could have grown")));
    if (pont > 6) {
        QVERIFY2(befér(mért(szöveg, vezérlő->font(), pont - 1), 0.9 * doboz.width(), 0.9 * doboz.height()),
                 qPrintable(név + QStringLiteral(" is larger than its rule allows")));
    }
}

// A picture box's text was sized for `minta` (the square of the largest
// factor): at that size `minta` fits, one point larger it would not; a text
// that does not fit even at 8 points is drawn at 7. The text shown is no
// longer than `minta`, so it fits wherever `minta` does.
void doboz_szabályos(const KepDoboz *doboz, const QString &minta)
{
    if (doboz->látható_szöveg().isEmpty())
        return;  // the gap: nothing drawn, its font is not in use
    const double pont = doboz->font().pointSizeF();
    const double sz = doboz->belső_szélesség();
    const double m = doboz->belső_magasság();
    const QString szöveg = doboz->látható_szöveg();
    const QString leírás = QStringLiteral("%1 '%2' at %3 pt in %4×%5 twips")
                               .arg(doboz->accessibleDescription(), szöveg).arg(pont).arg(sz).arg(m);
    QVERIFY2(pont >= 7, qPrintable(leírás));
    if (pont == 7)
        return;  // the stated overflow
    QVERIFY2(befér(mért(minta, doboz->font(), pont), sz, m), qPrintable(leírás));
    QVERIFY2(!befér(mért(minta, doboz->font(), pont + 1), sz, m), qPrintable(leírás + QStringLiteral(" could grow")));
    if (szöveg.size() <= minta.size())
        QVERIFY2(befér(mért(szöveg, doboz->font(), pont), sz, m), qPrintable(leírás));
}

void képernyő_sorok()
{
    QTest::addColumn<QSizeF>("képernyő");  // pixels
    QTest::newRow("640×480") << QSizeF(640, 480);
    QTest::newRow("800×600") << QSizeF(800, 600);
    QTest::newRow("1920×1080") << QSizeF(1920, 1080);  // 3840×2160 at scale 2
    QTest::newRow("3840×2160") << QSizeF(3840, 2160);
}

QSizeF twipben(const QSizeF &px)
{
    return {twips::twipre(px.width()), twips::twipre(px.height())};
}

}  // namespace

void tst_kepernyok::cleanup()
{
    twips::képernyő_helyett(QSizeF());
}

void tst_kepernyok::foablak_data()
{
    képernyő_sorok();
}

void tst_kepernyok::foablak()
{
    QFETCH(QSizeF, képernyő);
    twips::képernyő_helyett(twipben(képernyő));
    FőablakPróba p([](BeallitasKezelo &b) { b.módosít(Beállítás::gratuláció, 0); });
    form_szorzotabla &a = *p.ablak;
    a.show();
    QVERIFY(QTest::qWaitForWindowExposed(&a));

    const auto ellenőriz = [&] {
        van_mérete(&a);
        a_képernyőn(&a, twipben(képernyő));
        felirat_szabályos(a.feladat_címke(), a.feladat_címke()->text());
        felirat_szabályos(a.kijelző(), a.kijelző()->text());
        felirat_szabályos(a.kész_gomb(), a.kész_gomb()->text());
        felirat_szabályos(a.reklám(), a.reklám()->text());
        const QString minta = QString::number(a.max_szorzó() * a.max_szorzó());
        for (int i = 0; i < 5; ++i)
            doboz_szabályos(a.feladat_elem(i), minta);
        for (int i = 0; i < a.csempék_száma(); ++i) {
            if (!a.csempe(i)->isHidden())
                doboz_szabályos(a.csempe(i), minta);
        }
    };
    ellenőriz();
    if (QTest::currentTestFailed())
        return;

    // The widest row and the longest statistics line the game makes.
    p.beállítások.módosít(Beállítás::maximum, 17);  // 20: up to "400"
    p.beállítások.módosít(Beállítás::válaszszám, 4);
    p.beállítások.megerősít();
    a.ledob(p.rés(), p.csempe(true));
    a.kész();
    a.ledob(p.rés(), p.csempe(false));
    a.kész();
    QCOMPARE(a.megoldva(), 1);
    QCOMPARE(a.hibák(), 1);
    ellenőriz();
}

void tst_kepernyok::mellekablakok_data()
{
    képernyő_sorok();
}

// The dialogs keep their designed size: on any of these screens they fit and
// are centred.
void tst_kepernyok::mellekablakok()
{
    QFETCH(QSizeF, képernyő);
    twips::képernyő_helyett(twipben(képernyő));

    BeallitasKezelo kezelő{BeállításTár()};
    form_beall párbeszéd(kezelő);
    form_beall *beállítás = &párbeszéd;
    beállítás->show();
    QVERIFY(QTest::qWaitForWindowExposed(beállítás));
    a_képernyőn(beállítás, twipben(képernyő));
    van_mérete(beállítás);
    beállítás->reject();

    frm_sugo súgó;
    súgó.show();
    QVERIFY(QTest::qWaitForWindowExposed(&súgó));
    a_képernyőn(&súgó, twipben(képernyő));
    van_mérete(&súgó);

    frm_uzenet gratuláció;
    gratuláció.show();
    QVERIFY(QTest::qWaitForWindowExposed(&gratuláció));
    a_képernyőn(&gratuláció, twipben(képernyő));
    van_mérete(&gratuláció);
}

QTEST_MAIN(tst_kepernyok)
