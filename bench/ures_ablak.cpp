// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of the start-up benchmark: the least a Qt Widgets program
// does to show one window with one line of text.
//
//   bench_ures_ablak [WxH [text]]
//
// The size in pixels makes its window as large as the trainer's, so the
// window's own memory (the backing store) is the same on both sides. The text
// goes into a label: any program that shows text loads the font system, so
// the benchmark always passes one; without it the window is emptier than any
// real program.
#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget ablak;
    ablak.setWindowTitle(QStringLiteral("Üres ablak"));
    const QStringList méret = argc > 1 ? QString::fromLocal8Bit(argv[1]).split(QLatin1Char('x')) : QStringList();
    if (méret.size() == 2)
        ablak.resize(méret[0].toInt(), méret[1].toInt());
    if (argc > 2) {
        auto *elrendezés = new QVBoxLayout(&ablak);
        elrendezés->addWidget(new QLabel(QString::fromLocal8Bit(argv[2])));
    }
    ablak.show();
    return app.exec();
}
