#include "form_szorzotabla.h"
#include "indulas.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    if (!indulás::van_kijelző())
        return indulás::kijelző_nélkül();
    QApplication app(argc, argv);
    form_szorzotabla ablak;
    ablak.show();
    return app.exec();
}
