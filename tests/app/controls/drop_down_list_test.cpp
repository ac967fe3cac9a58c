// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/controls/drop_down_list.hpp"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace varnok {
namespace {

TEST(DropDownList, RaisesChangeOnTheUsersChoiceOnly)
{
    DropDownList list;
    list.addItems({"ABCD", "EFGH"});
    list.show();
    QSignalSpy changes(&list, &DropDownList::changed);
    // Starting from the second item leaves room for the Up key below to move to the first.
    list.setChoiceSilently(1);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(list.currentText(), "EFGH");
    list.setFocus();
    // The key goes through the widget's own event handling, as a user's would, so this change of
    // choice is signalled where the silent one was not.
    QTest::keyClick(&list, Qt::Key_Up);
    EXPECT_EQ(list.currentText(), "ABCD");
    EXPECT_EQ(changes.count(), 1);
}

TEST(DropDownList, RaisesDroppedDownBeforeTheListOpens)
{
    DropDownList list;
    list.addItems({"ABCD"});
    list.show();
    QSignalSpy drops(&list, &DropDownList::droppedDown);
    list.showPopup();
    list.hidePopup();
    // One opening gives one signal; closing the list adds none.
    EXPECT_EQ(drops.count(), 1);
}

TEST(DropDownList, TextIsEmptyWithoutItems)
{
    DropDownList list;
    EXPECT_EQ(list.currentText(), "");
}

} // namespace
} // namespace varnok
