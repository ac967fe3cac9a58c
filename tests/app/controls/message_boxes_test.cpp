// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/controls/message_boxes.hpp"
#include "report/cp1250.hpp"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

#include <vector>

namespace varnok {
namespace {

using namespace varnok::literals;

TEST(MessageBoxes, ErrorBoxAppliesThePeriodRuleAndShowsAccents)
{
    std::vector<std::pair<MessageBoxes::Kind, QString>> shown;
    MessageBoxes::setTestHook([&](MessageBoxes::Kind kind, const QString& text) { shown.emplace_back(kind, text); });
    MessageBoxes::showError(nullptr, "Integer overflow");
    MessageBoxes::showError(nullptr, "List index out of bounds (3)");
    MessageBoxes::showPlain(nullptr, "Két egymást követő fordulóra van szükségem!"_cp);
    MessageBoxes::setTestHook({});
    ASSERT_EQ(shown.size(), 3U);
    EXPECT_EQ(shown[0], std::make_pair(MessageBoxes::Kind::error, QString("Integer overflow.")));
    EXPECT_EQ(shown[1], std::make_pair(MessageBoxes::Kind::error, QString("List index out of bounds (3)")));
    EXPECT_EQ(shown[2],
              std::make_pair(MessageBoxes::Kind::plain, QString("Két egymást követő fordulóra van szükségem!")));
}

struct BoxCase {
    const char* what;
    void (*show)(QWidget* window, std::string_view text);
    std::string_view text;
};

void PrintTo(const BoxCase& box, std::ostream* os) { *os << box.what; }

class ShownBox : public testing::TestWithParam<BoxCase> {};

// The real box, shown: a timer reads where it stands, then presses its OK.
TEST_P(ShownBox, StandsCentredOnTheWindowsScreenAtItsFinalSize)
{
    QWidget window;
    window.setGeometry(299, 232, 507, 177);
    window.show();
    QRect shown;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        shown = box->frameGeometry();
        box->button(QMessageBox::Ok)->click();
    });
    poll.start(50);
    GetParam().show(&window, GetParam().text);
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown.center(), window.screen()->availableGeometry().center()) << "box at " << shown.x() << ","
                                                                             << shown.y() << " " << shown.width()
                                                                             << "x" << shown.height();
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ShownBox,
    testing::Values(BoxCase{"plain", &MessageBoxes::showPlain, "Két egymást követő fordulóra van szükségem!"_cp},
                    BoxCase{"plain long", &MessageBoxes::showPlain,
                            "A fordulóknak a program könyvtárában kell lenniük! "
                            "A fordulóknak a program könyvtárában kell lenniük! "
                            "A fordulóknak a program könyvtárában kell lenniük!"_cp},
                    BoxCase{"error", &MessageBoxes::showError, "List index out of bounds (0)"}));

} // namespace
} // namespace varnok
