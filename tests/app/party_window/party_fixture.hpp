// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/controls/save_dialogs.hpp"
#include "app/history_window/history_fixture.hpp"
#include "app/party_window/party_window.hpp"
#include "support/turn_report_text.hpp"

#include <QApplication>
#include <QTest>

#include <string>

namespace varnok::test {

using namespace varnok::literals;

// A party of four in one folder: TARK (turns 10–13) held three magic rings
// until turn 11 and gave them away at 12; ZSUZ (4–5) took up two at turn 5
// and trades arrows; BELA (1–3) has a staff; KATA has one report only, so
// her comparison is refused.
class PartyWindowTest : public WindowTest {
protected:
    PartyWindow* party = nullptr;

    void TearDown() override
    {
        SaveDialogs::setTestHook(SaveDialogs::Hook());
        WindowTest::TearDown();
    }

    static std::string ring() { return std::string("varázsgyűrű"_cp); }

    void writeParty()
    {
        dir.write("BELA_1.htm", turnReportText("10", {"1 bot"}));
        dir.write("BELA_2.htm", turnReportText("12", {"1 bot"}));
        dir.write("BELA_3.htm", turnReportText("15", {"2 bot"}));
        const std::string threeRings = "3 " + ring();
        dir.write("TARK_10.htm", turnReportText("100", {"1 kard", threeRings}));
        dir.write("TARK_11.htm", turnReportText("90", {"1 kard", threeRings}));
        dir.write("TARK_12.htm", turnReportText("95", {"1 kard"}));
        dir.write("TARK_13.htm", turnReportText("80", {"1 kard", "2 fáklya"_cp}));
        dir.write("ZSUZ_4.htm", turnReportText("5", {"20 nyílvessző"_cp}));
        const std::string twoRings = "2 " + ring();
        dir.write("ZSUZ_5.htm", turnReportText("7", {"12 nyílvessző"_cp, "1 íj"_cp, twoRings}));
        dir.write("KATA_7.htm", turnReportText("3", {"1 kard"}));
    }

    // Opens the main window, presses Ctrl+M and waits until the comparisons,
    // the inventory and the reading of every report are done.
    PartyWindow& openParty()
    {
        TLista& lista = open();
        EXPECT_TRUE(activate(lista));
        QTest::keyClick(&lista, Qt::Key_M, Qt::ControlModifier);
        party = lista.findChild<PartyWindow*>();
        EXPECT_NE(party, nullptr);
        settle();
        return *party;
    }
    // Makes window the active one and waits until the application says so
    // (on a real X server that comes a while after the window's own word).
    static bool activate(QWidget& window)
    {
        window.activateWindow();
        return waitUntil([&] { return QApplication::activeWindow() == &window; });
    }
    void settle()
    {
        EXPECT_TRUE(waitUntil([this] { return !party->comparing() && !party->readingReports(); }));
    }
};

} // namespace varnok::test
