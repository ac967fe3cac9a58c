#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Varnok developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader gets of the history window, read on the real AT-SPI bus.

Starts varnok on a copy of the example reports (a session bus and the AT-SPI
bus must be running, and an X server: history_accessibility_test.sh provides
them), presses "Történet" through its AT-SPI action and reads the history
window: its table, filter, tabs, chart and "Két forduló" listing must carry
their names; the chart's description must say in words the lines drawn and
their counts per turn, and follow the row chosen with the keyboard. Exit
status 0 when all holds, 1 otherwise.
"""
import os
import sys
import time

import pyatspi

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from atspi_support import (  # noqa: E402
    application, check, failures, find, named, varnok_on_examples, wait_for, window_opened_by)

program, examples = sys.argv[1:3]
TAB, DOWN = 23, 116  # X key codes
MONEY = "Pénz (arany), bal tengely: 11. forduló: 160, 12. forduló: 150, 13. forduló: 135."
ARMOUR = "bőrvért (kopott), jobb tengely: 11. forduló: 1, 12. forduló: 1, 13. forduló: 1."

with varnok_on_examples(program, examples) as varnok:
    app = wait_for(lambda: application(varnok.pid))
    check(app is not None, "varnok on the AT-SPI bus")
    if app is None:
        sys.exit(1)
    history = window_opened_by(app, "Történet", "Történet – TARK – ")

    table = wait_for(lambda: find(history, named("Tárgyak fordulónként")))
    check(table is not None and table.getRole() == pyatspi.ROLE_TABLE, "the table by its name, a table")
    check(find(history, named("Szűrés", pyatspi.ROLE_TEXT)) is not None, "the filter by its name")
    check(find(history, named("Grafikon és Két forduló")) is not None, "the tabs by their name")
    chart = find(history, named("Grafikon"))
    check(chart is not None, "the chart by its name")
    if table is None or chart is None:
        sys.exit(1)

    # The money alone until a row is chosen.
    described = wait_for(lambda: chart.description or None)
    check(described == MONEY, "the chart describes the money: %r" % described)

    # The row below the money chosen with the keyboard: the description
    # follows. "Történet" pressed again brings the window to the front (no
    # window manager here gives it the focus).
    find(app, named("Történet", pyatspi.ROLE_PUSH_BUTTON)).queryAction().doAction(0)
    wait_for(lambda: history.getState().contains(pyatspi.STATE_ACTIVE) or None)
    # The filter has the focus; Tab past "Másolás" and "Mentés CSV-ként…"
    # reaches the table, where Down chooses the row below the money.
    for key in (TAB, TAB, TAB, DOWN):
        pyatspi.Registry.generateKeyboardEvent(key, None, pyatspi.KEY_PRESSRELEASE)
        time.sleep(0.3)
    described = wait_for(lambda: chart.description if ARMOUR in chart.description else None)
    check(described == MONEY + " " + ARMOUR, "the chart describes the row chosen: %r" % chart.description)

    # "Két forduló": its tab pressed, its listing named and holding the listing.
    tab = find(history, named("Két forduló", pyatspi.ROLE_PAGE_TAB))
    check(tab is not None, "the tab Két forduló")
    if tab is not None:
        tab.queryAction().doAction(0)
    listing = wait_for(lambda: find(history, named("Két forduló listája")))
    check(listing is not None, "the listing by its name")
    if listing is not None:
        text = listing.queryText().getText(0, -1)
        check("   -25 arany (50)" in text, "the listing of turns 11 to 13: %r" % text)
sys.exit(1 if failures else 0)
