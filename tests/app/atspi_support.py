# SPDX-FileCopyrightText: 2026 Varnok developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the tests on the real AT-SPI bus share: varnok started on a copy of
the example reports, finding its accessible objects, and noting failures."""
import contextlib
import os
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAILED:", what)


def find(root, predicate, depth=0):
    if root is None or depth > 14:
        return None
    if predicate(root):
        return root
    for index in range(root.childCount):
        found = find(root.getChildAtIndex(index), predicate, depth + 1)
        if found is not None:
            return found
    return None


def wait_for(get, seconds=60):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = get()
        if found is not None:
            return found
        time.sleep(0.2)
    return None


def named(name, role=None):
    return lambda a: a.name == name and (role is None or a.getRole() == role)


def window_opened_by(app, button_name, title_start):
    """Presses the window's button button_name and gives the window whose
    title starts with title_start; ends the test when either is missing."""
    button = wait_for(lambda: find(app, named(button_name, pyatspi.ROLE_PUSH_BUTTON)))
    check(button is not None, "the button %s found" % button_name)
    if button is None:
        sys.exit(1)
    button.queryAction().doAction(0)
    window = wait_for(lambda: find(app, lambda a: a.name.startswith(title_start), 1))
    check(window is not None, "the window %s found" % title_start.strip(" –"))
    if window is None:
        sys.exit(1)
    return window


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


@contextlib.contextmanager
def varnok_on_examples(program, examples):
    """varnok running on a copy of the examples, with settings of its own
    (no size or folder the user's settings keep); stopped at the end."""
    folder = tempfile.mkdtemp()
    for name in os.listdir(examples):
        shutil.copy(os.path.join(examples, name), folder)
    settings = tempfile.mkdtemp()
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                       XDG_CONFIG_HOME=settings)
    varnok = subprocess.Popen([program, folder], env=environment)
    # Seen only in full test runs on a loaded machine: the program sometimes
    # cannot reach the fresh X server at its start and ends at once. Start it
    # once more then, saying so, rather than failing on what is not the
    # program's fault; a program that cannot start twice still fails.
    try:
        varnok.wait(3)
        print("varnok ended at its start (status %s); starting it again" % varnok.returncode, file=sys.stderr)
        varnok = subprocess.Popen([program, folder], env=environment)
    except subprocess.TimeoutExpired:
        pass
    try:
        yield varnok
    finally:
        varnok.terminate()
        varnok.wait(10)
        shutil.rmtree(folder)
        shutil.rmtree(settings)
