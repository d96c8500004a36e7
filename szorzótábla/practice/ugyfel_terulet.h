// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's client area. To assistive technologies it lists its
// controls in the order the eye reads them (top to bottom, left to right) and
// gathers the five task boxes under one node named by the task sentence.
#pragma once

#include <QVector>
#include <QWidget>

class Jatek;
class KepDoboz;

// The answer tiles' row: a plain parent that exists so the tiles can be shown
// at once. To assistive technologies it is not there: its tiles stand in the
// client area itself, in their place in the reading order.
class CsempeSor : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;
};

class UgyfelTerulet : public QWidget
{
    Q_OBJECT

public:
    explicit UgyfelTerulet(QWidget *parent = nullptr);

    // The task boxes, in the order of the row.
    void feladatsor_beállít(const QVector<KepDoboz *> &dobozok);
    const QVector<KepDoboz *> &feladatsor() const { return m_feladatsor; }
    // The game whose task the boxes show.
    void játék_beállít(const Jatek *játék) { m_játék = játék; }
    // The task as the game holds it, read as a sentence.
    QString feladat_mondat() const;

private:
    void mondat_változott();

    QVector<KepDoboz *> m_feladatsor;
    const Jatek *m_játék = nullptr;
    QString m_mondat;
};
