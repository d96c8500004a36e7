// TEMPORARY: an empty window until the viewer lands.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget ablak;
    ablak.show();
    return app.exec();
}
