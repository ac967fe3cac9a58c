#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Varnok developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader gets of the party window, read on the real AT-SPI bus.

Starts varnok on a copy of the example reports (a session bus and the AT-SPI
bus must be running, and an X server: party_accessibility_test.sh provides
them), presses "Csapat" through its AT-SPI action and reads the party
window: its tabs, each character's section, the inventory table, the filter
and the parts of "Hol van?" must carry their names. Exit status 0 when all
holds, 1 otherwise.
"""
import os
import sys

import pyatspi

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from atspi_support import (  # noqa: E402
    application, check, failures, find, named, varnok_on_examples, wait_for, window_opened_by)

program, examples = sys.argv[1:3]


def show_tab(window, name):
    tab = find(window, named(name, pyatspi.ROLE_PAGE_TAB))
    check(tab is not None, "the tab %s" % name)
    if tab is not None:
        tab.queryAction().doAction(0)


with varnok_on_examples(program, examples) as varnok:
    app = wait_for(lambda: application(varnok.pid))
    check(app is not None, "varnok on the AT-SPI bus")
    if app is None:
        sys.exit(1)
    party = window_opened_by(app, "Csapat", "Csapat – ")

    # "Változások": a section per character, named by its heading.
    changes = wait_for(lambda: find(party, named("Változások", pyatspi.ROLE_TREE)))
    check(changes is not None, "the changes by their name, a tree")
    for section in ("TARK 12–13, változások", "ZSUZ 4–5, változások"):
        check(wait_for(lambda: find(changes, named(section))) is not None, "the section %s" % section)

    show_tab(party, "Tárgyak")
    table = wait_for(lambda: find(party, named("Tárgyak karakterenként")))
    check(table is not None and table.getRole() == pyatspi.ROLE_TABLE, "the inventory by its name, a table")
    check(find(party, named("Szűrés", pyatspi.ROLE_TEXT)) is not None, "the filter by its name")

    show_tab(party, "Hol van?")
    check(wait_for(lambda: find(party, named("Keresett tárgy", pyatspi.ROLE_TEXT))) is not None,
          "the item box by its name")
    check(find(party, named("Kinél van", pyatspi.ROLE_LIST)) is not None, "the answers by their name, a list")
sys.exit(1 if failures else 0)
