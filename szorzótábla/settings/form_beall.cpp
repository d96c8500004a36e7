// SPDX-License-Identifier: GPL-3.0-or-later
#include "form_beall.h"

#include "ablakminta.h"
#include "beallitas_kezelo.h"
#include "global.h"
#include "opcio_fokusz.h"
#include "twips.h"
#include "ujra_bejelent.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

namespace {

template <typename T>
T *vezérlő(QWidget *szülő, const QString &név, const QRectF &tw)
{
    auto *w = new T(szülő);
    w->setObjectName(név);
    twips::téglalap_beállít(w, tw);
    return w;
}

// Frames, option buttons and check boxes carry the main window's orange in
// their design, whatever the dialog itself is painted with.
void narancs(QWidget *w)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, ablakminta::világos_narancs);
    w->setPalette(p);
    // Buttons fill with the button colour otherwise, a grey box on the orange.
    w->setBackgroundRole(QPalette::Window);
    w->setAutoFillBackground(true);
}

QGroupBox *keret(QWidget *szülő, const QString &név, const QString &felirat, const QRectF &tw)
{
    auto *k = vezérlő<QGroupBox>(szülő, név, tw);
    k->setTitle(felirat);
    narancs(k);
    return k;
}

template <typename T>
T *gomb(QWidget *szülő, const QString &név, const QString &felirat, const QRectF &tw)
{
    auto *g = vezérlő<T>(szülő, név, tw);
    g->setText(felirat);
    if constexpr (!std::is_same_v<T, QPushButton>)
        narancs(g);
    return g;
}

QLabel *címke(QWidget *szülő, const QString &név, const QString &felirat, const QRectF &tw)
{
    auto *c = vezérlő<QLabel>(szülő, név, tw);
    c->setText(felirat);
    return c;
}

// The drop-down list of a setting, with its items, that cannot be typed into.
QComboBox *lista(QWidget *szülő, Beállítás melyik, const QRectF &tw)
{
    const BeállításSor &sor = beállítás_sor(melyik);
    auto *l = vezérlő<QComboBox>(szülő, sor.vezérlő, tw);
    l->setEditable(false);
    l->addItems(sor.értékek);
    return l;
}

// Option `i` of a setting's option group, with its caption.
QRadioButton *opció(QWidget *szülő, Beállítás melyik, int i, const QRectF &tw)
{
    const BeállításSor &sor = beállítás_sor(melyik);
    return gomb<QRadioButton>(szülő, sor.vezérlő + QStringLiteral("(%1)").arg(i), sor.értékek.value(i), tw);
}

QCheckBox *jelölő(QWidget *szülő, Beállítás melyik, const QString &felirat, const QRectF &tw)
{
    return gomb<QCheckBox>(szülő, beállítás_sor(melyik).vezérlő, felirat, tw);
}

template <size_t N>
QButtonGroup *csoport(QObject *szülő, const std::array<QRadioButton *, N> &gombok)
{
    auto *cs = new QButtonGroup(szülő);
    cs->setExclusive(true);
    for (size_t i = 0; i < N; ++i)
        cs->addButton(gombok[i], int(i));
    return cs;
}

// Orca 43 reads a focused list by its caption (the label in front of it)
// alone and says nothing when its value changes: to a screen reader the
// caption reads with the value beside it, and a change is told as the focus
// arriving anew.
void felolvasható(QComboBox *lista, QLabel *felirat)
{
    const QString szöveg = felirat->text();
    const auto nevez = [lista, felirat, szöveg] {
        felirat->setAccessibleName(szöveg + QLatin1Char(' ') + lista->currentText());
    };
    nevez();
    QObject::connect(lista, &QComboBox::currentIndexChanged, lista, [lista, nevez] {
        nevez();
        akadalymentes::fókuszt_újra_jelez(lista);
    });
}

void választ(QButtonGroup *cs, int index)
{
    if (QAbstractButton *b = cs->button(index))
        b->setChecked(true);
}

// The design's captions were measured for a narrow 8-point system font; in a
// wider one a caption is set smaller rather than cut off.
void befér(QWidget *w)
{
    QFont betű = w->font();
    while (w->sizeHint().width() > w->width() && betű.pointSizeF() > 6) {
        betű.setPointSizeF(betű.pointSizeF() - 0.5);
        w->setFont(betű);
    }
}

}  // namespace

form_beall::form_beall(BeallitasKezelo &beállítások, const ablakminta::Minta &fő, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_beállítások(beállítások)
{
    setObjectName(QStringLiteral("form_beáll"));
    setWindowTitle(QStringLiteral("Dialog Caption"));
    setModal(true);
    setSizeGripEnabled(false);
    setFixedSize(twips::pixelre(6030), twips::pixelre(5055));
    QFont betű = font();
    betű.setPointSizeF(8);
    setFont(betű);
    vezérlőket_létrehoz();

    // Load: placement, then the settings in force, which a first read
    // fills with the fresh values and then the stored ones.
    global::ablak_igazít(this, false, fő);
    mutat();
    szerkesztést_köt();
}

void form_beall::vezérlőket_létrehoz()
{
    using B = Beállítás;
    frame_szorzó = keret(this, QStringLiteral("frame_szorzó"), QStringLiteral("Szorzótábla"),
                         {120, 120, 4455, 1695});
    Option_sztábla[0] = opció(frame_szorzó, B::gyakorlás, 0, {120, 240, 3495, 375});
    Option_sztábla[1] = opció(frame_szorzó, B::gyakorlás, 1, {120, 840, 3495, 375});
    Label1 = címke(frame_szorzó, QStringLiteral("Label1"), QStringLiteral("A kiválasztott szorzótábla:"),
                   {840, 600, 1935, 255});
    Combo_sztabla = lista(frame_szorzó, B::tábla, {3240, 600, 855, 315});
    Combo_max = lista(frame_szorzó, B::maximum, {3240, 1200, 855, 315});
    Label2 = címke(frame_szorzó, QStringLiteral("Label2"), QStringLiteral("A szorzók maximális értéke:"),
                   {840, 1200, 2055, 255});

    OKButton = gomb<QPushButton>(this, QStringLiteral("OKButton"), QStringLiteral("OK"), {4680, 240, 1215, 375});
    OKButton->setDefault(true);
    CancelButton = gomb<QPushButton>(this, QStringLiteral("CancelButton"), QStringLiteral("Mégsem"),
                                     {4680, 720, 1215, 375});

    frame_játéktípus = keret(this, QStringLiteral("frame_játéktípus"), QStringLiteral("Játéktípus"),
                             {3600, 1920, 2295, 1335});
    Option_jatektip[0] = opció(frame_játéktípus, B::játéktípus, 0, {240, 240, 1935, 255});
    Option_jatektip[1] = opció(frame_játéktípus, B::játéktípus, 1, {240, 600, 1575, 255});
    Option_jatektip[2] = opció(frame_játéktípus, B::játéktípus, 2, {240, 960, 1335, 255});

    Frame2 = keret(this, QStringLiteral("Frame2"), QStringLiteral("Művelet"), {120, 1920, 3375, 1335});
    Opt_művelet[0] = opció(Frame2, B::művelet, 0, {240, 240, 1335, 255});
    Opt_művelet[1] = opció(Frame2, B::művelet, 1, {240, 600, 1335, 255});
    Opt_művelet[2] = opció(Frame2, B::művelet, 2, {240, 960, 1815, 255});

    Frame1 = keret(this, QStringLiteral("Frame1"), QStringLiteral("Egyéb beállítások"), {120, 3360, 5775, 1575});
    Check_gratula = jelölő(Frame1, B::gratuláció, QStringLiteral("Gratuláció megjelenítése"), {120, 240, 3135, 375});
    Combo_válaszlehetőségekszáma = lista(Frame1, B::válaszszám, {4200, 600, 1455, 315});
    Label3 = címke(Frame1, QStringLiteral("Label3"), QStringLiteral("A válaszlehetőségek száma:"),
                   {1560, 600, 2535, 255});
    Check_autokész = jelölő(Frame1, B::autokész, QStringLiteral("Kész gomb automatikus megnyomása elem ledobásakor"),
                            {120, 1080, 5415, 375});

    for (QWidget *w : findChildren<QWidget *>()) {
        if (qobject_cast<QLabel *>(w) || qobject_cast<QAbstractButton *>(w))
            befér(w);
    }

    m_sztabla = csoport(this, Option_sztábla);
    m_jatektip = csoport(this, Option_jatektip);
    m_muvelet = csoport(this, Opt_művelet);
    for (QButtonGroup *cs : {m_sztabla, m_jatektip, m_muvelet})
        tab_a_kijelöltre(cs);
    // Screen readers name each list by the caption in front of it.
    Label1->setBuddy(Combo_sztabla);
    Label2->setBuddy(Combo_max);
    Label3->setBuddy(Combo_válaszlehetőségekszáma);
    felolvasható(Combo_sztabla, Label1);
    felolvasható(Combo_max, Label2);
    felolvasható(Combo_válaszlehetőségekszáma, Label3);

    // Focus order of the design; labels and frames take no focus.
    const QWidget *sorrend[] = {
        OKButton, CancelButton,
        Option_jatektip[0], Option_jatektip[1], Option_jatektip[2],
        Option_sztábla[0], Option_sztábla[1], Combo_sztabla, Combo_max,
        Check_gratula, Combo_válaszlehetőségekszáma, Check_autokész,
        Opt_művelet[2], Opt_művelet[1], Opt_művelet[0],
    };
    for (size_t i = 1; i < std::size(sorrend); ++i)
        setTabOrder(const_cast<QWidget *>(sorrend[i - 1]), const_cast<QWidget *>(sorrend[i]));

    connect(OKButton, &QPushButton::clicked, this, &form_beall::accept);
    connect(CancelButton, &QPushButton::clicked, this, &form_beall::reject);
}

void form_beall::szerkesztést_köt()
{
    using B = Beállítás;
    const auto csoport = [this](QButtonGroup *cs, B melyik) {
        connect(cs, &QButtonGroup::idToggled, this, [this, melyik](int id, bool be) {
            if (be)
                módosít(melyik, id);
        });
    };
    csoport(m_jatektip, B::játéktípus);
    csoport(m_sztabla, B::gyakorlás);
    csoport(m_muvelet, B::művelet);
    const auto listát = [this](QComboBox *l, B melyik) {
        connect(l, &QComboBox::currentIndexChanged, this, [this, melyik](int i) { módosít(melyik, i); });
    };
    listát(Combo_sztabla, B::tábla);
    listát(Combo_max, B::maximum);
    listát(Combo_válaszlehetőségekszáma, B::válaszszám);
    const auto jelölőt = [this](QCheckBox *c, B melyik) {
        connect(c, &QCheckBox::toggled, this, [this, melyik](bool be) { módosít(melyik, be ? 1 : 0); });
    };
    jelölőt(Check_gratula, B::gratuláció);
    jelölőt(Check_autokész, B::autokész);
    connect(&m_beállítások, &BeallitasKezelo::valtozott, this, &form_beall::mutat);
}

void form_beall::módosít(Beállítás melyik, int index)
{
    if (!m_mutat)
        m_beállítások.módosít(melyik, index);
}

void form_beall::mutat()
{
    using B = Beállítás;
    const Beállítások b = m_beállítások.érvényes();
    m_mutat = true;
    választ(m_jatektip, b.index(B::játéktípus));
    választ(m_sztabla, b.index(B::gyakorlás));
    választ(m_muvelet, b.index(B::művelet));
    Combo_sztabla->setCurrentIndex(b.index(B::tábla));
    Combo_max->setCurrentIndex(b.index(B::maximum));
    Combo_válaszlehetőségekszáma->setCurrentIndex(b.index(B::válaszszám));
    Check_gratula->setChecked(b.gratuláció());
    Check_autokész->setChecked(b.automatikus_kész());
    m_mutat = false;
    engedélyez();  // also when that option was already the selected one
}

void form_beall::engedélyez()
{
    // Every edit is in force at once and shown again (mutat), so the settings
    // in force say which list counts.
    const bool egy_tábla = m_beállítások.érvényes().egy_tábla();
    Label1->setEnabled(egy_tábla);
    Combo_sztabla->setEnabled(egy_tábla);
    Label2->setEnabled(!egy_tábla);
    Combo_max->setEnabled(!egy_tábla);
}

void form_beall::accept()
{
    QPointer<form_beall> őr(this);
    m_beállítások.megerősít();
    if (őr)
        QDialog::accept();
}

void form_beall::reject()
{
    // A title-bar close reaches here too (through closeEvent) and must not
    // reload: the dialog is going away.
    if (!m_megszűnik)
        m_beállítások.mégsem();
    QDialog::reject();
}

void form_beall::closeEvent(QCloseEvent *event)
{
    m_megszűnik = true;
    QDialog::closeEvent(event);  // hides the dialog and ends a modal run
    if (event->isAccepted()) {
        m_beállítások.elvet();
        deleteLater();
    } else {
        m_megszűnik = false;
    }
}
