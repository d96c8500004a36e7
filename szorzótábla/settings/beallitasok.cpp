#include "beallitasok.h"

#include "form_beall.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QPointer>

#include <optional>

namespace beállítások {
namespace {

std::function<void()> &ok_teendő()
{
    static std::function<void()> t;
    return t;
}

std::optional<BeállításTár> &használt_tár()
{
    static std::optional<BeállításTár> tár;
    return tár;
}

QPointer<form_beall> &ablak()
{
    // Never destroyed: the clean-up below runs when the application object
    // goes, which may be after the program's statics are gone.
    static auto *a = new QPointer<form_beall>;
    return *a;
}

void megszüntet()
{
    delete ablak().data();
}

// The dialog has no parent, so nothing else deletes it before the
// application object goes; widgets must not outlive that.
void takarítást_előkészít()
{
    static bool bejegyezve = false;
    if (bejegyezve)
        return;
    bejegyezve = true;
    qAddPostRoutine([] {
        megszüntet();
        bejegyezve = false;
    });
}

form_beall *példány()
{
    form_beall *a = ablak();
    if (a && !a->megszűnik())
        return a;
    // One closed through its title bar is already on its way out.
    a = new form_beall(használt_tár().value_or(BeállításTár()), [] {
        if (const std::function<void()> t = ok_teendő())
            t();
    });
    ablak() = a;
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, a, &QObject::deleteLater);
    takarítást_előkészít();
    return a;
}

bool kiválasztva(QButtonGroup *csoport, int i)
{
    const QAbstractButton *b = csoport->button(i);
    return b && b->isChecked();
}

int szám_szövege(const QComboBox *lista)
{
    return lista->currentText().toInt();
}

}  // namespace

bool játéktípus(int i) { return kiválasztva(példány()->játéktípus(), i); }
bool szorzótábla(int i) { return kiválasztva(példány()->szorzótábla(), i); }
bool művelet(int i) { return kiválasztva(példány()->művelet(), i); }
int maximum() { return szám_szövege(példány()->maximum_lista()); }
int kiválasztott_tábla() { return szám_szövege(példány()->tábla_lista()); }
int válaszok_száma() { return szám_szövege(példány()->válaszszám_lista()); }
bool gratuláció() { return példány()->gratuláció_jelölő()->isChecked(); }
bool automatikus_kész() { return példány()->autokész_jelölő()->isChecked(); }

void megjelenít()
{
    QPointer<form_beall> a = példány();
    a->exec();
    // Closed through its title bar: gone now rather than at the next pass of
    // the event loop, so nothing reads it in between.
    if (a && a->megszűnik())
        delete a.data();
}

void megerősítéskor(std::function<void()> teendő)
{
    ok_teendő() = std::move(teendő);
}

form_beall *párbeszéd()
{
    return példány();
}

void tárat_használ(std::optional<BeállításTár> tár)
{
    megszüntet();
    használt_tár() = std::move(tár);
}

}  // namespace beállítások
