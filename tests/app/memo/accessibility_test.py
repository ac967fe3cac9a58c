#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Varnok developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader gets of the window, read on the real AT-SPI bus.

Starts varnok on a copy of the example reports (a session bus and the AT-SPI
bus must be running, and an X server: accessibility_test.sh provides them),
reads the turn box "Forduló" through the value interface, presses "Mehet"
through its AT-SPI action and reads the result memo "Eredmény"
through the text interface: its lines must be the listing, and a caret, a
selection set through AT-SPI and the text-changed events of the run must be
what the memo holds. Exit status 0 when all holds, 1 otherwise.
"""
import os
import sys

import pyatspi
from gi.repository import GLib

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from atspi_support import application, check, failures, find, varnok_on_examples, wait_for  # noqa: E402

program, examples, expected_file = sys.argv[1:4]
expected = open(expected_file, encoding="cp1250").read().replace("\r\n", "\n")
with varnok_on_examples(program, examples) as varnok:
    app = wait_for(lambda: application(varnok.pid))
    check(app is not None, "varnok on the AT-SPI bus")
    if app is None:
        sys.exit(1)
    memo = wait_for(lambda: find(app, lambda a: a.name == "Eredmény"))
    button = wait_for(lambda: find(app, lambda a: a.name == "Mehet" and a.getRole() == pyatspi.ROLE_PUSH_BUTTON))
    check(memo is not None and button is not None, "the memo and the button found")
    if memo is None or button is None:
        sys.exit(1)
    check(memo.getRole() == pyatspi.ROLE_TEXT, "the memo's role is text, not %s" % memo.getRoleName())
    states = memo.getState()
    check(states.contains(pyatspi.STATE_MULTI_LINE) and states.contains(pyatspi.STATE_EDITABLE),
          "the memo is multi-line and editable")
    text = memo.queryText()
    check(text.characterCount == 0, "the memo is empty at start")

    # The turn box: its value as it shows it, the whole 32-bit range (it has
    # no limits), and a value set through AT-SPI shown and followed.
    turn_box = wait_for(lambda: find(app, lambda a: a.name == "Forduló"))
    check(turn_box is not None, "the turn box found")
    if turn_box is not None:
        value = turn_box.queryValue()
        check((value.currentValue, value.minimumValue, value.maximumValue) == (13, -2**31, 2**31 - 1),
              "the turn box's value, minimum and maximum: %r" %
              ((value.currentValue, value.minimumValue, value.maximumValue),))
        value.currentValue = 12
        previous = find(app, lambda a: a.name == "Előző forduló")
        shown = wait_for(lambda: previous.queryText().getText(0, -1) == "11" or None)
        check(value.currentValue == 12 and shown, "a value set through AT-SPI: %r" % value.currentValue)
        value.currentValue = 13
        wait_for(lambda: value.currentValue == 13 or None)

    # The run fills the memo: a screen reader hears of it by text-changed events.
    inserted = []

    loop = GLib.MainLoop()

    def on_event(event):
        if event.source == memo:
            inserted.append(event.any_data)
            # A busy machine may be slow to send it; a second event would
            # come soon after the first.
            GLib.timeout_add(1000, loop.quit)

    pyatspi.Registry.registerEventListener(on_event, "object:text-changed:insert")
    GLib.timeout_add(300, lambda: button.queryAction().doAction(0) and False)
    GLib.timeout_add(30000, loop.quit)
    loop.run()
    pyatspi.Registry.deregisterEventListener(on_event, "object:text-changed:insert")

    listing = wait_for(lambda: text.getText(0, -1) or None)
    check(listing == expected, "the memo's text is the listing: %r" % listing)
    check(text.characterCount == len(expected), "the character count")
    check(inserted == [expected], "one text-changed event with the listing: %r" % inserted)
    check(text.caretOffset == 0, "the caret at the start after a run")

    lines = expected.split("\n")
    second = len(lines[0]) + 1
    check(text.getText(second, second + len(lines[1])) == lines[1], "the second line by its offsets")
    check(text.setSelection(0, second, second + len(lines[1])) or text.addSelection(second, second + len(lines[1])),
          "a selection set")
    check(text.getNSelections() == 1 and tuple(text.getSelection(0)) == (second, second + len(lines[1])),
          "the selection read back: %d %r" % (text.getNSelections(), text.getSelection(0)))
    check(text.setCaretOffset(3) and text.caretOffset == 3 and text.getNSelections() == 0,
          "the caret moved, the selection gone")
sys.exit(1 if failures else 0)
