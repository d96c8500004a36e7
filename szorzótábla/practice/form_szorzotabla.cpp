// SPDX-License-Identifier: GPL-3.0-or-later
#include "form_szorzotabla.h"

#include "ablakkeret.h"
#include "ablakminta.h"
#include "beallitas_kezelo.h"
#include "billentyu_ut.h"
#include "elrendezes.h"
#include "felolvasas.h"
#include "form_beall.h"
#include "frm_haladas.h"
#include "form_tovabbi.h"
#include "frm_uzenet.h"
#include "global.h"
#include "kattinthato_cimke.h"
#include "kepdoboz.h"
#include "sugo.h"
#include "twips.h"
#include "ugyfel_terulet.h"
#include "valasz_naplo.h"
#include "veletlen.h"
#include "zimzom.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegion>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>

namespace {

const QString feladat_szöveg = QStringLiteral("Helyezd a hiányzó elemet a helyére!");
const QString reklám_szöveg = QStringLiteral("Zimzom Programcsalád   -   ") + QStringLiteral(ZIMZOM_HONLAP_HOST);
const QString lapnéző_neve = QStringLiteral("lapnezo");

// Designed sizes, in twips, before the layout takes over.
const QRectF kész_terv(0, 0, 2415, elrendezes::kész_magasság);
const QRectF doboz_terv(120, 600, 1215, 1215);

}  // namespace

form_szorzotabla::Kellékek form_szorzotabla::valódi_kellékek()
{
    return {
        [] { return QDateTime::currentDateTime(); },
        [] { QApplication::beep(); },
        [] { QCoreApplication::exit(0); },
        std::make_shared<ÓraVéletlen>(),
        // Made now, opened only by the first answer.
        std::make_shared<ValaszNaplo>(),
    };
}

form_szorzotabla::form_szorzotabla(BeallitasKezelo &beállítások, QWidget *parent)
    : form_szorzotabla(beállítások, valódi_kellékek(), parent)
{
}

form_szorzotabla::form_szorzotabla(BeallitasKezelo &beállítások, Kellékek kellékek, QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                              | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_beállítások(beállítások)
    , m_kellékek(std::move(kellékek))
    , m_játék({m_kellékek.óra, m_kellékek.véletlen, [&beállítások] { return beállítások.érvényes(); },
               m_kellékek.napló,
               m_kellékek.ismétlés ? m_kellékek.ismétlés : [this] { return m_további.ismétlés(); }})
    , m_további(beállítások.tár(), [&beállítások] { return beállítások.utolsó_olvasás(); })
{
    setObjectName(QStringLiteral("form_szorzótábla"));
    setWindowTitle(ablakminta::főcím);
    setWindowIcon(ablakminta::alkalmazás_ikon());
    QPalette paletta = palette();
    paletta.setColor(QPalette::Window, ablakminta::világos_narancs);
    setPalette(paletta);
    setAutoFillBackground(true);

    vezérlőket_létrehoz();
    menüket_létrehoz();
    játékot_köt();

    // The layout goes by the window's outer size: it waits for the frame the
    // window manager will give it.
    ablakkeret::kér(this);
    ablakkeret::ha_megvan(this, [this] { betölt(); });
}

void form_szorzotabla::betölt()
{
    m_betöltve = true;
    elrendez();
    beáll();
    setFixedSize(size());
}

form_szorzotabla::~form_szorzotabla()
{
    // The dialogs have no parent (they are shown without an owner), so they
    // go with the window that made them.
    delete m_beállítás_ablak.data();
    delete m_gratuláció.data();
}

void form_szorzotabla::játékot_köt()
{
    connect(&m_beállítások, &BeallitasKezelo::megerositve, this, [this] { beáll(); });
    connect(&m_játék, &Jatek::feladat_valtozott, this, &form_szorzotabla::feladatot_mutat);
    connect(&m_játék, &Jatek::sor_valtozott, this, &form_szorzotabla::sort_mutat);
    connect(&m_játék, &Jatek::ellenorizheto_valtozott, cmd_kész, &QPushButton::setEnabled);
    cmd_kész->setEnabled(m_játék.ellenőrizhető());
    connect(&m_játék, &Jatek::gratulacio, this, &form_szorzotabla::gratulációt_mutat);
    connect(&m_játék, &Jatek::rossz_valasz, this, [this] { m_kellékek.sípoló(); });
    connect(&m_játék, &Jatek::statisztika_valtozott, this, &form_szorzotabla::kijelző_frissít);
    if (m_kellékek.napló)
        connect(m_kellékek.napló.get(), &ValaszNaplo::gond_van, this, &form_szorzotabla::naplógondot_mutat);
    // After the window has shown the change: the keyboard and the screen
    // reader go on from what is on screen.
    connect(&m_játék, &Jatek::feladat_valtozott, m_billentyű_út, &BillentyuUt::új_feladat);
    connect(&m_játék, &Jatek::ellenorizve, m_billentyű_út, &BillentyuUt::ítélet);
}

void form_szorzotabla::vezérlőket_létrehoz()
{
    m_ügyfél = new UgyfelTerulet(this);
    m_ügyfél->setObjectName(QStringLiteral("ügyfélterület"));
    setCentralWidget(m_ügyfél);

    cmd_kész = new QPushButton(QStringLiteral("Kész"), m_ügyfél);
    cmd_kész->setObjectName(QStringLiteral("cmd_kész"));
    cmd_kész->setDefault(true);
    twips::téglalap_beállít(cmd_kész, kész_terv);
    connect(cmd_kész, &QPushButton::clicked, this, &form_szorzotabla::kész);
    // The window's default button: Enter presses it while it is enabled
    // (BillentyuUt, which lets a screen reader see the key first).

    // The tiles live in a row of their own that is hidden while a new task
    // replaces them and shown once they all exist: showing a widget while the
    // pointer is in the window makes the toolkit ask the X server where the
    // pointer is, so one show of the row costs one such wait where a show per
    // tile cost one each. Hiding asks only when the hidden widget itself holds
    // the pointer, which the row never does (see csempesor_alakja).
    m_csempesor = new CsempeSor(m_ügyfél);
    m_csempesor->setObjectName(QStringLiteral("csempesor"));
    auto *csempe = new KepDoboz(m_csempesor);
    csempe->setObjectName(QStringLiteral("Pic_megoldás"));
    csempe->húzható_beállít(true);
    csempe->kattintásra_beállít([this] { return m_további.kattintás(); });
    twips::téglalap_beállít(csempe, doboz_terv);
    csempét_köt(csempe);
    Pic_megoldás.append(csempe);

    auto *elem = new KepDoboz(m_ügyfél);
    elem->setObjectName(QStringLiteral("Pic_feladvány"));
    elem->célpont_beállít(true);
    twips::téglalap_beállít(elem, doboz_terv);
    Pic_feladvány[0] = elem;

    Label_kijelző = new QLabel(m_ügyfél);
    Label_kijelző->setObjectName(QStringLiteral("Label_kijelző"));
    Label_kijelző->setAlignment(Qt::AlignCenter);

    Label_reklám = new KattinthatoCimke(m_ügyfél);
    Label_reklám->setObjectName(QStringLiteral("Label_reklám"));
    Label_reklám->setAlignment(Qt::AlignCenter);
    QPalette kék = Label_reklám->palette();
    kék.setColor(QPalette::WindowText, QColor(0, 0, 255));
    Label_reklám->setPalette(kék);
    QFont aláhúzott = Label_reklám->font();
    aláhúzott.setUnderline(true);
    Label_reklám->setFont(aláhúzott);
    Label_reklám->setCursor(Qt::PointingHandCursor);
    connect(Label_reklám, &KattinthatoCimke::kattintva, this, &form_szorzotabla::lapnézőt_indít);

    Label_feladat = new QLabel(feladat_szöveg, m_ügyfél);
    Label_feladat->setObjectName(QStringLiteral("Label_feladat"));
    Label_feladat->setAlignment(Qt::AlignCenter);

    m_billentyű_út = new BillentyuUt({
        this, m_ügyfél, cmd_kész,
        [this] { return Pic_megoldás; },
        [this] { return QVector<KepDoboz *>(Pic_feladvány.begin(), Pic_feladvány.end()); },
        [this] { return int(m_játék.feladvány().hiányzó); },
        &m_játék,
        [this](KepDoboz *csempe, Elhelyezés mód) { ledob(m_játék.feladvány().hiányzó, csempe, mód); },
        [this] { feladatra_kattint(m_játék.feladvány().hiányzó); },
    }, this);
}

void form_szorzotabla::menüket_létrehoz()
{
    // The menu bar keeps the system's colours, not the window's orange.
    menuBar()->setPalette(QApplication::palette());
    menuBar()->setAutoFillBackground(true);

    QMenu *mnu_fájl = menuBar()->addMenu(QStringLiteral("&Fájl"));
    QAction *mnu_fájl_újjáték = mnu_fájl->addAction(QStringLiteral("&Új játék"));
    mnu_fájl_újjáték->setShortcut(Qt::Key_F2);
    connect(mnu_fájl_újjáték, &QAction::triggered, this, &form_szorzotabla::új_játék);
    QAction *mnu_fájl_beáll = mnu_fájl->addAction(QStringLiteral("&Beállítások"));
    mnu_fájl_beáll->setShortcut(Qt::Key_F3);
    connect(mnu_fájl_beáll, &QAction::triggered, this, &form_szorzotabla::beállításokat_megjelenít);
    QAction *mnu_fájl_további = mnu_fájl->addAction(QStringLiteral("&További beállítások…"));
    connect(mnu_fájl_további, &QAction::triggered, this, &form_szorzotabla::további_beállításokat_megjelenít);
    QAction *mnu_fájl_haladás = mnu_fájl->addAction(QStringLiteral("&Haladás…"));
    mnu_fájl_haladás->setShortcut(Qt::Key_F5);
    connect(mnu_fájl_haladás, &QAction::triggered, this, &form_szorzotabla::haladást_megjelenít);
    mnu_fájl->addSeparator();
    QAction *mnu_fájl_kilép = mnu_fájl->addAction(QStringLiteral("&Kilép"));
    connect(mnu_fájl_kilép, &QAction::triggered, this, &QWidget::close);

    QMenu *mnu_súgó = menuBar()->addMenu(QStringLiteral("&Súgó"));
    QAction *mnu_súgó_súgó = mnu_súgó->addAction(QStringLiteral("&Súgó"));
    mnu_súgó_súgó->setShortcut(Qt::Key_F1);
    connect(mnu_súgó_súgó, &QAction::triggered, this, &form_szorzotabla::súgót_megjelenít);
    QAction *mnu_súgó_névjegy = mnu_súgó->addAction(QStringLiteral("&Névjegy"));
    connect(mnu_súgó_névjegy, &QAction::triggered, this, &form_szorzotabla::névjegyet_megjelenít);

    for (QAction *a :
         {mnu_fájl_újjáték, mnu_fájl_beáll, mnu_fájl_haladás, mnu_fájl_kilép, mnu_súgó_súgó, mnu_súgó_névjegy})
        a->setObjectName(QStringLiteral("menü_") + a->text().trimmed().remove(QLatin1Char('&')));
    mnu_fájl_további->setObjectName(QStringLiteral("menü_További"));

    // The design widens both menus with blanks after their first item. The
    // width stays and the blanks go, which a screen reader and a braille
    // line would read out.
    const auto szélesít = [](QMenu *menü, QAction *első, int üres) {
        const QString felirat = első->text();
        első->setText(felirat + QString(üres, QLatin1Char(' ')));
        const int szélesség = menü->sizeHint().width();
        első->setText(felirat);
        menü->setMinimumWidth(szélesség);
    };
    szélesít(mnu_fájl, mnu_fájl_újjáték, 20);
    szélesít(mnu_súgó, mnu_súgó_súgó, 27);
}

void form_szorzotabla::elrendez()
{
    using namespace elrendezes;
    global::ablak_igazít(this, true);                                          // 1
    double W = twips::belső_méret(this).width();
    double H = twips::belső_méret(this).height();

    twips::téglalap_beállít(Label_feladat, QRectF(0, 0, W, sor_magasság(H))); // 2
    global::szöveg_illeszt(Label_feladat, QString(), 0);                      // 3

    KepDoboz *első = Pic_feladvány[0];                                         // 4
    twips::téglalap_beállít(első, QRectF(margó, twips::téglalap(Label_feladat).height(),
                                         feladat_szélesség(W), feladat_magasság(H)));
    for (int i = 1; i < Feladvány::elemszám; ++i) {                           // 5
        KepDoboz *előző = Pic_feladvány[size_t(i - 1)];
        KepDoboz *doboz = KepDoboz::másolat(*első, m_ügyfél);
        twips::bal_beállít(doboz, twips::téglalap(előző).left() + előző->belső_szélesség());
        twips::felső_beállít(doboz, twips::téglalap(előző).top());
        doboz->töröl();
        doboz->show();
        Pic_feladvány[size_t(i)] = doboz;
    }
    for (int i = 0; i < Feladvány::elemszám; ++i) {
        Pic_feladvány[size_t(i)]->index_beállít(i);
        connect(Pic_feladvány[size_t(i)], &KepDoboz::ledobva, this,
                [this, i](KepDoboz *forrás) { ledob(i, forrás); });
        connect(Pic_feladvány[size_t(i)], &KepDoboz::kattintva, this, [this, i] { feladatra_kattint(i); });
    }

    const QRectF doboz = twips::téglalap(első);                                // 6
    const double csempe_m = csempe_magasság(doboz.height());
    twips::téglalap_beállít(m_csempesor, QRectF(0, doboz.bottom() + margó, W, csempe_m));
    twips::téglalap_beállít(Pic_megoldás[0], QRectF(doboz.left(), 0, csempe_m, csempe_m));

    global::szöveg_illeszt(cmd_kész, QString(), 0);                            // 7
    const QRectF sor = twips::téglalap(m_csempesor);                           // 8
    twips::téglalap_beállít(cmd_kész, QRectF(kész_bal(W), sor.bottom() + margó,
                                             kész_szélesség(W), twips::téglalap(cmd_kész).height()));

    const QRectF kész_hely = twips::téglalap(cmd_kész);                        // 9
    twips::téglalap_beállít(Label_kijelző, QRectF(0, kész_hely.bottom() + margó, W, sor_magasság(H)));

    auto ablakmagasság = [this](double alsó_vezérlő_alja) {                     // 10, 13
        QRectF külső = twips::külső(this);
        külső.setHeight(alsó_vezérlő_alja + twips::keret_többlet(this).height() + margó);
        twips::külső_beállít(this, külső);
    };
    ablakmagasság(twips::téglalap(Label_kijelző).bottom());
    H = twips::belső_méret(this).height();

    kijelző_frissít(m_játék.statisztika());                                    // 11

    twips::téglalap_beállít(Label_reklám, QRectF(0, twips::téglalap(Label_kijelző).bottom() + margó,
                                                 W, sor_magasság(H)));          // 12
    ablakmagasság(twips::téglalap(Label_reklám).bottom());                     // 13

    m_játék.indul();                                                           // 14, 17
    global::szöveg_illeszt(Label_reklám, reklám_szöveg, 0);                    // 15

    QRectF külső = twips::külső(this);                                         // 16
    külső.moveTop(twips::képernyő().height() / 2 - külső.height() / 2);
    twips::külső_beállít(this, külső);
}

void form_szorzotabla::beáll()
{
    m_játék.új_feladat();
}

void form_szorzotabla::feladatot_mutat()
{
    // Before the load there are no boxes to show it in; the load's own first
    // task follows.
    if (!m_betöltve)
        return;
    const Feladvány &f = m_játék.feladvány();
    megoldások_töröl();
    global::szöveg_illeszt(Pic_feladvány[0], m_játék.betűalap(), 0);
    const float méret = float(Pic_feladvány[0]->font().pointSizeF());
    for (int i = 0; i < Feladvány::elemszám; ++i) {
        KepDoboz *elem = Pic_feladvány[size_t(i)];
        const bool rés = i == f.hiányzó;
        elem->kiemel_beállít(rés);
        elem->hibás_beállít(rés && m_játék.rés_hibás());
        if (rés) {
            elem->tag_beállít(m_játék.rés_tag());
            elem->töröl();
        } else {
            global::szöveg_illeszt(elem, f.elem(i), méret);
        }
    }
    megoldások_kirak();
}

void form_szorzotabla::megoldások_töröl()
{
    m_csempesor->hide();
    Pic_megoldás[0]->töröl();
    Pic_megoldás[0]->show();
    // A tile may be the source of a drag still in progress (the automatic
    // check can start a task inside it): it goes when its drag is over.
    for (int i = 1; i < Pic_megoldás.size(); ++i) {
        Pic_megoldás[i]->hide();
        Pic_megoldás[i]->megszüntet();
    }
    Pic_megoldás.resize(1);
}

void form_szorzotabla::megoldások_kirak()
{
    using namespace elrendezes;
    const int n = m_játék.csempék_száma();
    const double S = twips::belső_méret(this).width();
    KepDoboz *első = Pic_megoldás[0];
    twips::szélesség_beállít(első, csempe_szélesség(S));
    twips::bal_beállít(első, csempesor_bal(S, n));
    for (int i = 1; i < n; ++i) {
        KepDoboz *előző = Pic_megoldás[i - 1];
        KepDoboz *csempe = KepDoboz::másolat(*első, m_csempesor);
        csempe->index_beállít(i);
        twips::bal_beállít(csempe, twips::téglalap(előző).right() + csempe_köz);
        csempét_köt(csempe);
        csempe->show();
        Pic_megoldás.append(csempe);
    }

    KepDoboz *helyes_csempe = Pic_megoldás[m_játék.helyes_csempe()];
    global::szöveg_illeszt(helyes_csempe, m_játék.betűalap(), 0);
    const float méret = float(helyes_csempe->font().pointSizeF());
    for (int i = 0; i < n; ++i)
        global::szöveg_illeszt(Pic_megoldás[i], m_játék.csempe_szövege(i), méret);
    csempesor_alakja();
    m_csempesor->show();
}

void form_szorzotabla::csempét_köt(KepDoboz *csempe)
{
    // With the click option on, a click on a tile is a drop on the gap.
    connect(csempe, &KepDoboz::kattintva, this, [this, csempe] { ledob(m_játék.feladvány().hiányzó, csempe); });
}

void form_szorzotabla::csempesor_alakja()
{
    // The row takes the pointer only where a tile stands: over a gap the
    // window beneath has it, as before the row existed, so the row is never
    // the widget under the pointer and hiding it asks the X server nothing.
    QRegion alak;
    for (const KepDoboz *csempe : std::as_const(Pic_megoldás)) {
        if (!csempe->isHidden())
            alak += csempe->geometry();
    }
    // An empty region would mean no mask at all: the whole row.
    m_csempesor->setMask(alak.isEmpty() ? QRegion(-1, -1, 1, 1) : alak);
}

void form_szorzotabla::sort_mutat()
{
    const int résben = m_játék.résben();
    for (int i = 0; i < Pic_megoldás.size(); ++i)
        Pic_megoldás[i]->setVisible(i != résben);
    csempesor_alakja();
    KepDoboz *rés = Pic_feladvány[m_játék.feladvány().hiányzó];
    if (résben >= 0)
        global::szöveg_illeszt(rés, m_játék.csempe_szövege(résben), float(Pic_feladvány[0]->font().pointSizeF()));
    else
        rés->töröl();
    rés->tag_beállít(m_játék.rés_tag());
    // Seen as well as heard: a number judged wrong stays marked.
    rés->hibás_beállít(m_játék.rés_hibás());
}

void form_szorzotabla::ledob(int elem, KepDoboz *csempe, Elhelyezés mód)
{
    // A tile of an earlier task (still held by a drag) is in no row: -1.
    m_játék.ledob(elem, csempe ? int(Pic_megoldás.indexOf(csempe)) : -1, mód);
}

void form_szorzotabla::naplógondot_mutat(const QString &mondat)
{
    // A line below the game, made when first needed so a sound history
    // costs the window nothing; the window grows by it and the game keeps
    // its place. Never a message box: the child is in the middle of a task.
    if (!m_napló_sor) {
        m_napló_sor = new QLabel(this);
        m_napló_sor->setObjectName(QStringLiteral("napló_sor"));
        m_napló_sor->setWordWrap(true);
        statusBar()->addWidget(m_napló_sor, 1);
        statusBar()->setSizeGripEnabled(false);
    }
    m_napló_sor->setText(mondat);
    m_napló_sor->setAccessibleName(mondat);
    // As high as the sentence wrapped to the window's width.
    const QMargins keret = statusBar()->contentsMargins();
    const int magasság = std::max(statusBar()->minimumSizeHint().height(),
                                  m_napló_sor->heightForWidth(width() - 2 * statusBar()->style()->pixelMetric(
                                                                  QStyle::PM_LayoutHorizontalSpacing) - 16)
                                      + keret.top() + keret.bottom() + 6);
    statusBar()->setFixedHeight(magasság);
    setFixedSize(width(), height() - m_napló_sor_magassága + magasság);
    m_napló_sor_magassága = magasság;
    statusBar()->show();  // made after the window was shown
}

void form_szorzotabla::haladást_megjelenít()
{
    if (!m_kellékek.napló || modális_nyitva())
        return;
    auto *ablak = new frm_haladas(*m_kellékek.napló, m_beállítások.érvényes(), m_kellékek.óra(), this);
    ablak->setAttribute(Qt::WA_DeleteOnClose);
    modálisan(ablak);
    ablakminta::modálisan_megnyit(ablak);
}

void form_szorzotabla::feladatra_kattint(int elem)
{
    m_játék.feladatra_kattint(elem);
}

void form_szorzotabla::kész()
{
    m_játék.ellenőriz();
}

void form_szorzotabla::új_játék()
{
    beáll();
}

void form_szorzotabla::kijelző_frissít(const QString &szöveg)
{
    global::szöveg_illeszt(Label_kijelző, szöveg, 0);
    // Read aloud without the blanks that space the line for the eye.
    Label_kijelző->setAccessibleName(felolvasas::statisztika(m_játék));
}

void form_szorzotabla::gratulációt_mutat()
{
    // The game waits in its congratulating state; the next task comes when
    // the window has closed, not from inside the drop, key or tick that
    // judged the answer.
    QDialog *ablak = gratuláció::megnyit(this, true, *m_kellékek.véletlen);
    m_gratuláció = ablak;
    connect(ablak, &QDialog::finished, &m_játék, &Jatek::gratuláció_vége);
}

bool form_szorzotabla::modális_nyitva() const
{
    // Also while one waits to be shown: until then it blocks nothing.
    return m_modális || m_játék.gratulál();
}

void form_szorzotabla::modálisan(QDialog *ablak)
{
    // A pending automatic check waits while the window is open.
    m_modális = ablak;
    m_játék.másik_ablak(true);
    m_billentyű_út->másik_ablak();
    connect(ablak, &QDialog::finished, this, [this] {
        m_modális = nullptr;
        m_játék.másik_ablak(false);
    }, Qt::SingleShotConnection);
}

void form_szorzotabla::beállításokat_megjelenít()
{
    // Made when first shown; OK and "Mégsem" hide it, the title bar's close
    // button throws it away (it deletes itself).
    if (modális_nyitva())
        return;
    if (!m_beállítás_ablak || m_beállítás_ablak->megszűnik())
        m_beállítás_ablak = new form_beall(m_beállítások, ablakminta::ablaké(this));
    modálisan(m_beállítás_ablak);
    ablakminta::modálisan_megnyit(m_beállítás_ablak);
}

void form_szorzotabla::további_beállításokat_megjelenít()
{
    if (modális_nyitva())
        return;
    auto *ablak = new form_tovabbi(m_további, this);
    ablak->setAttribute(Qt::WA_DeleteOnClose);
    modálisan(ablak);
    ablakminta::modálisan_megnyit(ablak);
}

void form_szorzotabla::súgót_megjelenít()
{
    if (!modális_nyitva())
        modálisan(súgó::súgó_megjelenít(ablakminta::ablaké(this)));
}

void form_szorzotabla::névjegyet_megjelenít()
{
    if (!modális_nyitva())
        modálisan(súgó::névjegy_megjelenít());
}

void form_szorzotabla::lapnézőt_indít()
{
    const QString program = QDir(QCoreApplication::applicationDirPath()).filePath(lapnéző_neve);
    if (QProcess::startDetached(program, {}))
        return;
    // One note at a time, however often the line is clicked.
    if (m_lapnéző_hiba) {
        m_lapnéző_hiba->raise();
        return;
    }
    // Not modal: the game goes on whether or not the child reads it.
    auto *üzenet = new QMessageBox(QMessageBox::Information, windowTitle(),
                                   QStringLiteral("A Zimzom honlap most nem nyitható meg: "
                                                  "a lapnézegető program (lapnezo) hiányzik "
                                                  "vagy nem indítható."),
                                   QMessageBox::Ok, this);
    üzenet->setObjectName(QStringLiteral("lapnéző_hiba"));
    üzenet->setAttribute(Qt::WA_DeleteOnClose);
    üzenet->setWindowModality(Qt::NonModal);
    üzenet->show();
    m_lapnéző_hiba = üzenet;
}

void form_szorzotabla::closeEvent(QCloseEvent *event)
{
    event->accept();
    kilép();
}

void form_szorzotabla::kilép()
{
    const auto ablakok = QApplication::topLevelWidgets();
    for (QWidget *ablak : ablakok) {
        if (ablak != this)
            ablak->hide();
    }
    hide();
    m_kellékek.kilépő();
}
