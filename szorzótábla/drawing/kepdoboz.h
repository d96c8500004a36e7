// SPDX-License-Identifier: GPL-3.0-or-later
// A picture box: a drawing surface that keeps what was drawn on it (text,
// font, position) and draws it again at every repaint, with a free text
// property, the tag, that holds the text it shows.
#pragma once

#include <QFont>
#include <QTextLayout>
#include <QPointF>
#include <QString>
#include <QVector>
#include <QWidget>

#include <functional>
#include <memory>

class QMimeData;

class KepDoboz : public QWidget
{
    Q_OBJECT

public:
    explicit KepDoboz(QWidget *parent = nullptr);

    // A hidden copy of `minta`: same size, colours and font.
    static KepDoboz *másolat(const KepDoboz &minta, QWidget *parent);

    // Clears the drawing and puts the text position back to the top left.
    void töröl();
    // Deletes the box once no drag of its own is on (at once, through the
    // event loop, when none is): a drag's object belongs to its source, and
    // the toolkit uses it until the drag ends, even when the box is deleted
    // from within the drag's own event loop.
    void megszüntet();
    // Draws `szöveg` with the box's current font at the text position (twips,
    // inside the border) and keeps it for repaints.
    void szöveget_rajzol(const QString &szöveg);
    void pozíció_beállít(const QPointF &tw) { m_pozíció = tw; }
    // Where the last text was drawn (twips, inside the border).
    QPointF rajz_pozíció() const { return m_rajzok.isEmpty() ? m_pozíció : m_rajzok.last().pozíció; }

    QString tag() const { return m_tag; }
    void tag_beállít(const QString &tag) { m_tag = tag; }
    // What the box shows now: the last text drawn since it was cleared.
    QString látható_szöveg() const;

    // The drawable area inside the border, in twips.
    double belső_szélesség() const;
    double belső_magasság() const;
    static constexpr int keret_pixel = 2;

    // Drag source: pressing on the visible box starts a drag carrying its index.
    void húzható_beállít(bool húzható) { m_húzható = húzható; }
    // While `kérdés` says so, a drag source waits for the pointer to move
    // past the drag distance before it drags, and a press and release
    // without that is a click (`kattintva`) instead.
    void kattintásra_beállít(std::function<bool()> kérdés) { m_kattintásra = std::move(kérdés); }
    // Drop target: accepts dragged boxes; `kiemel` shows the drop highlight.
    void célpont_beállít(bool célpont) { setAcceptDrops(célpont); }
    void kiemel_beállít(bool kiemel) { m_kiemelhető = kiemel; }

    int index() const { return m_index; }
    void index_beállít(int index) { m_index = index; }

    // A box that can be pressed without a mouse: Space on the focused box, or
    // an assistive technology's press action, emits `lenyomva`. Screen
    // readers see such a box as a button.
    void lenyomható_beállít(bool lenyomható) { m_lenyomható = lenyomható; }
    bool lenyomható() const { return m_lenyomható; }
    // `akadálymentesen`: pressed by an assistive technology's action rather
    // than a key; whoever handles `lenyomva` may ask which it was.
    void lenyom(bool akadálymentesen = false);
    bool akadálymentesen_lenyomva() const { return m_akadálymentesen; }
    // What a screen reader calls the box while it shows nothing.
    void üres_név_beállít(const QString &név);
    // The shown text in the colour of a wrong answer.
    void hibás_beállít(bool hibás);
    bool hibás() const { return m_hibás; }
    // Width of the focus mark, in pixels: thick enough to see from across a
    // classroom.
    int fókuszjel_szélesség() const;

    static QString mime_típus();
    static QMimeData *húzás_adat(int index);
    static int húzott_index(const QMimeData *adat);  // -1 when it carries none

signals:
    void kattintva();
    void lenyomva();
    // The shown text or the empty-box name changed: what a screen reader
    // reads of the box is new.
    void nev_valtozott();
    void hibas_valtozott();
    // A tile of this program dropped here; drops from elsewhere (another
    // program, or data without a source) are refused.
    void ledobva(KepDoboz *forrás);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    struct Rajz
    {
        QString szöveg;
        QFont betű;
        QPointF pozíció;
        // The line laid out on a copy of the font (see betumasolat.h) at the
        // resolution `dpi`; empty where the toolkit draws the text itself.
        std::shared_ptr<QTextLayout> sor;
        int dpi = 0;
    };

    void húzást_indít();
    void kiemelés(bool be);
    void név_frissít();

    QVector<Rajz> m_rajzok;
    QPointF m_pozíció;
    QString m_tag;
    QString m_üres_név;
    std::function<bool()> m_kattintásra;
    QPoint m_nyomás_helye;
    int m_index = 0;
    bool m_húzható = false;
    bool m_húzásra_vár = false;  // pressed in click mode, not moved far yet
    bool m_húzásban = false;
    bool m_megszüntetendő = false;
    bool m_kiemelhető = false;
    bool m_kiemelve = false;
    bool m_lenyomva = false;
    bool m_lenyomható = false;
    bool m_akadálymentesen = false;
    bool m_hibás = false;
};
