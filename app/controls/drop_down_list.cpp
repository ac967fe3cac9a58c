// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/controls/drop_down_list.hpp"

#include <QContextMenuEvent>
#include <QSignalBlocker>

namespace varnok {

// Wraps QComboBox so that a changed index raises changed(), unless setChoiceSilently made the
// change.
DropDownList::DropDownList(QWidget* parent) : QComboBox(parent)
{
    setEditable(false);
    connect(this, &QComboBox::currentIndexChanged, this, &DropDownList::changed);
}

void DropDownList::setChoiceSilently(int index)
{
    // Blocks all signals of this object until the return, currentIndexChanged included.
    const QSignalBlocker silence(this);
    setCurrentIndex(index);
}

void DropDownList::showPopup()
{
    emit droppedDown();
    QComboBox::showPopup();
}

// Ignored, the event goes on to the parent widget.
void DropDownList::contextMenuEvent(QContextMenuEvent* event) { event->ignore(); }

} // namespace varnok
