// SPDX-License-Identifier: GPL-3.0-or-later
// A label that reports a left click: the maker line.
#pragma once

#include <QLabel>

class KattinthatoCimke : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

signals:
    void kattintva();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};
