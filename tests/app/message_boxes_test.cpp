/*
 * Records each message box as a pair of kind and text through a test hook, then compares the list
 * with what the three calls should have shown.
 */
#include "app/message_boxes.hpp"
#include "report/cp1250.hpp"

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
    // Only the first text gains a full stop; this one ends in a bracket and stays as it is.
    MessageBoxes::showError(nullptr, "List index out of bounds (3)");
    MessageBoxes::showPlain(nullptr, "Két egymást követő fordulóra van szükségem!"_cp);
    // The hook holds a reference to shown, so it must not outlive it.
    MessageBoxes::setTestHook({});
    ASSERT_EQ(shown.size(), 3U);
    EXPECT_EQ(shown[0], std::make_pair(MessageBoxes::Kind::error, QString("Integer overflow.")));
    EXPECT_EQ(shown[1], std::make_pair(MessageBoxes::Kind::error, QString("List index out of bounds (3)")));
    EXPECT_EQ(shown[2],
              std::make_pair(MessageBoxes::Kind::plain, QString("Két egymást követő fordulóra van szükségem!")));
}

} // namespace
} // namespace varnok
