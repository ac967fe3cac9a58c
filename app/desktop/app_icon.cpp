// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/desktop/app_icon.hpp"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace varnok {
namespace {

// Paints the icon in code, once for each size in varnokIcon()'s list, so the small ones are drawn
// as shapes rather than shrunk from a large picture. All coordinates in drawIcon() lie on a 64 by
// 64 grid.
QPixmap drawIcon(int size)
{
    QPixmap pixmap(size, size);
    // A new pixmap's content is undefined until it is filled.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // At size 16 the factor is 0.25, so the pen of 2.5 draws 0.625 pixels wide.
    painter.scale(size / 64.0, size / 64.0);

    // The purse: a rounded sack tied at the neck.
    QPainterPath sack;
    sack.moveTo(22, 18);
    sack.cubicTo(6, 30, 6, 58, 32, 58);
    sack.cubicTo(58, 58, 58, 30, 42, 18);
    sack.closeSubpath();
    painter.setPen(QPen(QColor(70, 40, 15), 2.5));
    painter.setBrush(QColor(150, 95, 45));
    painter.drawPath(sack);
    // The band reaches down to 19, over the sack's top edge at 18, so it has to be drawn after it.
    painter.setBrush(QColor(120, 75, 35));
    painter.drawRoundedRect(QRectF(20, 10, 24, 9), 4, 4);

    // The coin in front of it.
    painter.setPen(QPen(QColor(140, 100, 0), 2));
    painter.setBrush(QColor(245, 200, 40));
    painter.drawEllipse(QPointF(40, 44), 13, 13);
    painter.setPen(QPen(QColor(140, 100, 0), 2.5));
    painter.drawLine(QPointF(40, 37), QPointF(40, 51));
    return pixmap;
}

} // namespace

QIcon varnokIcon()
{
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(drawIcon(size));
    return icon;
}

} // namespace varnok
