#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Varnok developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader gets of the window, read on the real AT-SPI bus.

Starts varnok on a copy of the example reports (a session bus and the AT-SPI
bus must be running, and an X server: accessibility_test.sh provides them),
presses "Mehet" through its AT-SPI action and reads the result memo "Eredmény"
through the text interface: its lines must be the listing, and a caret, a
selection set through AT-SPI and the text-changed events of the run must be
what the memo holds. Exit status 0 when all holds, 1 otherwise.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

program, examples, expected_file = sys.argv[1:4]
expected = open(expected_file, encoding="cp1250").read().replace("\r\n", "\n")
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAILED:", what)


def find(root, predicate, depth=0):
    if root is None or depth > 12:
        return None
    if predicate(root):
        return root
    for index in range(root.childCount):
        found = find(root.getChildAtIndex(index), predicate, depth + 1)
        if found is not None:
            return found
    return None


def wait_for(get, seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = get()
        if found is not None:
            return found
        time.sleep(0.2)
    return None


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


folder = tempfile.mkdtemp()
for name in os.listdir(examples):
    shutil.copy(os.path.join(examples, name), folder)
settings = tempfile.mkdtemp()  # no size or folder the user's settings keep
environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb", XDG_CONFIG_HOME=settings)
varnok = subprocess.Popen([program, folder], env=environment)
try:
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

    # The run fills the memo: a screen reader hears of it by text-changed events.
    inserted = []

    def on_event(event):
        if event.source == memo:
            inserted.append(event.any_data)

    pyatspi.Registry.registerEventListener(on_event, "object:text-changed:insert")
    loop = GLib.MainLoop()
    GLib.timeout_add(300, lambda: button.queryAction().doAction(0) and False)
    GLib.timeout_add(3000, loop.quit)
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
finally:
    varnok.terminate()
    varnok.wait(10)
    shutil.rmtree(folder)
    shutil.rmtree(settings)
sys.exit(1 if failures else 0)
