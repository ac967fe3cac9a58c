// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QComboBox>

namespace varnok {

// A choose-only drop-down list. It raises changed() when the user changes the
// choice and droppedDown() just before its list opens; the program sets the
// choice silently.
class DropDownList : public QComboBox {
    Q_OBJECT
public:
    explicit DropDownList(QWidget* parent = nullptr);

    void setChoiceSilently(int index);
    void showPopup() override;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

signals:
    void changed();
    void droppedDown();
};

} // namespace varnok
