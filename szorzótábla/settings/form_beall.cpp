#include "form_beall.h"

#include "ablakminta.h"
#include "global.h"
#include "twips.h"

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

namespace kulcs {
const QString tip = QStringLiteral("tip");
const QString optsztabla = QStringLiteral("optsztabla");
const QString optmuv = QStringLiteral("optmuv");
const QString kivalsztabla = QStringLiteral("kivalsztabla");
const QString max = QStringLiteral("max");
const QString valaszszam = QStringLiteral("valaszszam");
const QString gratula = QStringLiteral("gratula");
const QString autokesz = QStringLiteral("autokesz");
}  // namespace kulcs

// The option groups' own fallbacks; lists and check boxes fall back to what
// they show.
constexpr int tip_tartalék = 0;
constexpr int sztabla_tartalék = 1;
constexpr int muvelet_tartalék = 0;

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

// A drop-down list of the numbers első..utolsó that cannot be typed into.
QComboBox *lista(QWidget *szülő, const QString &név, int első, int utolsó, const QRectF &tw)
{
    auto *l = vezérlő<QComboBox>(szülő, név, tw);
    l->setEditable(false);
    for (int i = első; i <= utolsó; ++i)
        l->addItem(QString::number(i));
    return l;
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

void választ(QButtonGroup *cs, int index)
{
    if (QAbstractButton *b = cs->button(index))
        b->setChecked(true);
}

// Index of the first selected option; a group always has one after the load.
int választott(const QButtonGroup *cs, int tartalék)
{
    const int id = cs->checkedId();
    return id < 0 ? tartalék : id;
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

QString szám(int n)
{
    return QString::number(n);
}

}  // namespace

form_beall::form_beall(BeállításTár tár, std::function<void()> megerősítéskor, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_tár(std::move(tár))
    , m_megerősítéskor(std::move(megerősítéskor))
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

    // Load.
    global::ablak_igazít(this, false);                                      // 1
    választ(m_sztabla, 1);                                                  // 2
    engedélyez(1);                                                          // 3
    Combo_válaszlehetőségekszáma->setCurrentIndex(Combo_válaszlehetőségekszáma->count() - 1);  // 4
    Combo_max->setCurrentIndex(7);                                          // 5
    Combo_sztabla->setCurrentIndex(8);                                      // 6
    beállítás_betölt();                                                     // 7
}

void form_beall::vezérlőket_létrehoz()
{
    frame_szorzó = keret(this, QStringLiteral("frame_szorzó"), QStringLiteral("Szorzótábla"),
                         {120, 120, 4455, 1695});
    Option_sztábla[0] = gomb<QRadioButton>(frame_szorzó, QStringLiteral("Option_sztábla(0)"),
                                           QStringLiteral("Egy szorzótábla gyakorlása"), {120, 240, 3495, 375});
    Option_sztábla[1] = gomb<QRadioButton>(frame_szorzó, QStringLiteral("Option_sztábla(1)"),
                                           QStringLiteral("Véletlenszerű gyakorlás"), {120, 840, 3495, 375});
    Label1 = címke(frame_szorzó, QStringLiteral("Label1"), QStringLiteral("A kiválasztott szorzótábla:"),
                   {840, 600, 1935, 255});
    Combo_sztabla = lista(frame_szorzó, QStringLiteral("Combo_sztabla"), 1, 9, {3240, 600, 855, 315});
    Combo_max = lista(frame_szorzó, QStringLiteral("Combo_max"), 3, 20, {3240, 1200, 855, 315});
    Label2 = címke(frame_szorzó, QStringLiteral("Label2"), QStringLiteral("A szorzók maximális értéke:"),
                   {840, 1200, 2055, 255});

    OKButton = gomb<QPushButton>(this, QStringLiteral("OKButton"), QStringLiteral("OK"), {4680, 240, 1215, 375});
    OKButton->setDefault(true);
    CancelButton = gomb<QPushButton>(this, QStringLiteral("CancelButton"), QStringLiteral("Mégsem"),
                                     {4680, 720, 1215, 375});

    frame_játéktípus = keret(this, QStringLiteral("frame_játéktípus"), QStringLiteral("Játéktípus"),
                             {3600, 1920, 2295, 1335});
    Option_jatektip[0] = gomb<QRadioButton>(frame_játéktípus, QStringLiteral("Option_jatektip(0)"),
                                            QStringLiteral("Az eredmény hiányzik"), {240, 240, 1935, 255});
    Option_jatektip[1] = gomb<QRadioButton>(frame_játéktípus, QStringLiteral("Option_jatektip(1)"),
                                            QStringLiteral("Tag hiányzik"), {240, 600, 1575, 255});
    Option_jatektip[2] = gomb<QRadioButton>(frame_játéktípus, QStringLiteral("Option_jatektip(2)"),
                                            QStringLiteral("Vegyes"), {240, 960, 1335, 255});

    Frame2 = keret(this, QStringLiteral("Frame2"), QStringLiteral("Művelet"), {120, 1920, 3375, 1335});
    Opt_művelet[0] = gomb<QRadioButton>(Frame2, QStringLiteral("Opt_művelet(0)"), QStringLiteral("Szorzás"),
                                        {240, 240, 1335, 255});
    Opt_művelet[1] = gomb<QRadioButton>(Frame2, QStringLiteral("Opt_művelet(1)"), QStringLiteral("Osztás"),
                                        {240, 600, 1335, 255});
    Opt_művelet[2] = gomb<QRadioButton>(Frame2, QStringLiteral("Opt_művelet(2)"),
                                        QStringLiteral("Mindkét művelet"), {240, 960, 1815, 255});

    Frame1 = keret(this, QStringLiteral("Frame1"), QStringLiteral("Egyéb beállítások"), {120, 3360, 5775, 1575});
    Check_gratula = gomb<QCheckBox>(Frame1, QStringLiteral("Check_gratula"),
                                    QStringLiteral("Gratuláció megjelenítése"), {120, 240, 3135, 375});
    Combo_válaszlehetőségekszáma = lista(Frame1, QStringLiteral("Combo_válaszlehetőségekszáma"), 2, 6,
                                         {4200, 600, 1455, 315});
    Label3 = címke(Frame1, QStringLiteral("Label3"), QStringLiteral("A válaszlehetőségek száma:"),
                   {1560, 600, 2535, 255});
    Check_autokész = gomb<QCheckBox>(Frame1, QStringLiteral("Check_autokész"),
                                     QStringLiteral("Kész gomb automatikus megnyomása elem ledobásakor"),
                                     {120, 1080, 5415, 375});

    for (QWidget *w : findChildren<QWidget *>()) {
        if (qobject_cast<QLabel *>(w) || qobject_cast<QAbstractButton *>(w))
            befér(w);
    }

    m_sztabla = csoport(this, Option_sztábla);
    m_jatektip = csoport(this, Option_jatektip);
    m_muvelet = csoport(this, Opt_művelet);

    // The design's states; Option_jatektip has none until the load.
    Option_sztábla[1]->setChecked(true);
    Opt_művelet[0]->setChecked(true);
    Check_gratula->setChecked(true);
    Check_autokész->setChecked(false);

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

    connect(m_sztabla, &QButtonGroup::idToggled, this, [this](int id, bool be) {
        if (be)
            engedélyez(id);
    });
    connect(OKButton, &QPushButton::clicked, this, &form_beall::accept);
    connect(CancelButton, &QPushButton::clicked, this, &form_beall::reject);
}

void form_beall::engedélyez(int index)
{
    const bool egy_tábla = index == 0;
    Label1->setEnabled(egy_tábla);
    Combo_sztabla->setEnabled(egy_tábla);
    Label2->setEnabled(!egy_tábla);
    Combo_max->setEnabled(!egy_tábla);
}

void form_beall::beállítás_betölt()
{
    const std::optional<BeállításTár::Bejegyzések> tárolt = m_tár.beolvas();
    if (!tárolt) {
        // Nothing to take over, so the controls stay; but a group left
        // without a selection (Option_jatektip of a fresh dialog) would read
        // as "none of them", so it gets its fallback.
        if (m_jatektip->checkedId() < 0)
            választ(m_jatektip, tip_tartalék);
        return;
    }
    const auto érték = [&](const QString &k, int tartalék, int legnagyobb) {
        return int(tárolt_vagy(*tárolt, k, qint16(tartalék), qint16(legnagyobb)));
    };
    const auto jelölő = [&](QCheckBox *c, const QString &k) {
        c->setChecked(érték(k, c->isChecked() ? 1 : 0, 1) == 1);
    };
    const auto listából = [&](QComboBox *l, const QString &k) {
        l->setCurrentIndex(érték(k, l->currentIndex(), l->count() - 1));
    };

    választ(m_jatektip, érték(kulcs::tip, tip_tartalék, 2));
    const int sztabla = érték(kulcs::optsztabla, sztabla_tartalék, 1);
    választ(m_sztabla, sztabla);
    engedélyez(sztabla);  // also when that option was already the selected one
    választ(m_muvelet, érték(kulcs::optmuv, muvelet_tartalék, 2));
    listából(Combo_sztabla, kulcs::kivalsztabla);
    listából(Combo_max, kulcs::max);
    listából(Combo_válaszlehetőségekszáma, kulcs::valaszszam);
    jelölő(Check_gratula, kulcs::gratula);
    jelölő(Check_autokész, kulcs::autokesz);
}

bool form_beall::beállítás_ment()
{
    const auto lista_index = [](const QComboBox *l) { return szám(std::max(0, l->currentIndex())); };
    const auto jelölő = [](const QCheckBox *c) { return szám(c->isChecked() ? 1 : 0); };
    return m_tár.ment({
        {kulcs::tip, szám(választott(m_jatektip, tip_tartalék))},
        {kulcs::optsztabla, szám(választott(m_sztabla, sztabla_tartalék))},
        {kulcs::kivalsztabla, lista_index(Combo_sztabla)},
        {kulcs::max, lista_index(Combo_max)},
        {kulcs::valaszszam, lista_index(Combo_válaszlehetőségekszáma)},
        {kulcs::gratula, jelölő(Check_gratula)},
        {kulcs::autokesz, jelölő(Check_autokész)},
        {kulcs::optmuv, szám(választott(m_muvelet, muvelet_tartalék))},
    });
}

void form_beall::accept()
{
    // A store that cannot be written loses nothing here: the controls keep
    // the choice, and they are the settings in force for this run.
    beállítás_ment();
    QPointer<form_beall> őr(this);
    // A copy: the main window may register anew while it runs.
    if (const std::function<void()> teendő = m_megerősítéskor)
        teendő();
    if (őr)
        QDialog::accept();
}

void form_beall::reject()
{
    // A title-bar close reaches here too (through closeEvent) and must not
    // reload: the dialog is going away.
    if (!m_megszűnik)
        beállítás_betölt();
    QDialog::reject();
}

void form_beall::closeEvent(QCloseEvent *event)
{
    m_megszűnik = true;
    QDialog::closeEvent(event);  // hides the dialog and ends a modal run
    if (event->isAccepted())
        deleteLater();
    else
        m_megszűnik = false;
}
