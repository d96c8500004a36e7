#include "form_szorzotabla.h"
#include "indulas.h"
#include "qt_forditas.h"
#include "zimzom.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    if (!indulas::van_kijelző())
        return indulas::kijelző_nélkül();
    QApplication app(argc, argv);
    // The X window class comes from the application name, which otherwise is
    // the accented file name; task bars match it to the desktop entry's
    // StartupWMClass. The settings file keeps the file name (BeállításTár).
    app.setApplicationName(QStringLiteral(ZIMZOM_ABLAKOSZTALY));
    app.setDesktopFileName(QStringLiteral(ZIMZOM_APP_ID));
    qt_fordítás_betölt(app);
    form_szorzotabla ablak;
    ablak.show();
    return app.exec();
}
