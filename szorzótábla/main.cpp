#include "form_szorzotabla.h"
#include "indulas.h"
#include "qt_forditas.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    if (!indulas::van_kijelző())
        return indulas::kijelző_nélkül();
    QApplication app(argc, argv);
    app.setDesktopFileName(QStringLiteral("hu.zimzom.szorzotabla"));
    qt_fordítás_betölt(app);
    form_szorzotabla ablak;
    ablak.show();
    return app.exec();
}
