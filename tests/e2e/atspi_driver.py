"""Driving the real program under AT-SPI, for the end-to-end scripts.

    import atspi_driver as drive
    program, app = drive.start(PROGRAM)          # on the accessibility bus
    frame = drive.wait_for(lambda: drive.find(app, pyatspi.ROLE_FRAME, TITLE), 20)
    drive.xdotool("key", "alt+h")
    drive.check(condition, "what it shows")
    drive.finish(program)                        # ends it, exits 1 on any failure
"""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

failures = 0


def check(condition, what):
    global failures
    print(("ok   " if condition else "FAIL ") + what, flush=True)
    if not condition:
        failures += 1


def wait_for(probe, seconds=10.0):
    """The first true result of probe(), polled; None after `seconds`."""
    deadline = time.monotonic() + seconds
    while True:
        while GLib.MainContext.default().iteration(False):
            pass  # deliver the events heard so far
        try:
            result = probe()
        except Exception:  # the tree may change under the walk
            result = None
        if result or time.monotonic() > deadline:
            return result
        time.sleep(0.05)


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def find(node, role, name=None, prefix=None):
    for child in descendants(node):
        if child.getRole() != role:
            continue
        if name is not None and child.name != name:
            continue
        if prefix is not None and not child.name.startswith(prefix):
            continue
        return child
    return None


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


def focus_window(title):
    window = subprocess.run(
        ["xdotool", "search", "--sync", "--onlyvisible", "--name", f"^{title}$"],
        check=True, capture_output=True, text=True, timeout=10).stdout.split()[0]
    xdotool("windowfocus", "--sync", window)


def start(program_path, *arguments):
    """The program started with Qt's accessibility bridge on, and its
    application on the bus; exits when it does not appear there."""
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LC_ALL="C.UTF-8")
    program = subprocess.Popen([program_path, *arguments], env=environment)

    def application():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == program.pid:
                return app
        return None

    app = wait_for(application, 20)
    check(app is not None, "the program is on the accessibility bus")
    if app is None:
        program.terminate()
        sys.exit(1)
    return program, app


def finish(program):
    program.terminate()
    program.wait(timeout=10)
    print(f"{failures} failure(s)")
    sys.exit(1 if failures else 0)
