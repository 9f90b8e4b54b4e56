"""The main window through AT-SPI, as a screen reader gets it.

Started inside a D-Bus session with an X display (accessibility_e2e.sh):
runs the program with Qt's accessibility bridge on, finds its window on the
accessibility bus and checks
  - the tree: 32 bit cells named "Bit 31" to "Bit 0" left to right, each with
    its caption as value and its float field as description; the report area
    named, its text the report that vantrel-report writes for the same word;
    the tool buttons with their hints; the swatch with its colour; Undo and
    Redo disabled while there is nothing to undo or redo; the report area
    described with how to read it;
  - driving it: keys, a cell pressed through its accessible action, and
    Toggle Bit (Ctrl+B) refusing 32 with its reason and taking 0; then Ctrl+Z
    three times brings the word back, Ctrl+Y and Ctrl+Shift+Z redo;
  - every change of the word is told as a notification that appears anew,
    named with the word briefly ("40490FDB, +3.14159274101257");
  - the About box (F1): named, its help text readable.

Usage: accessibility_e2e.py VANTREL_BINARY VANTREL_REPORT_BINARY
"""

import subprocess
import sys

import pyatspi

import atspi_driver as drive
from atspi_driver import check, descendants, find, focus_window, wait_for, xdotool

PROGRAM, REPORT_TOOL = sys.argv[1:3]
MAIN_TITLE = "Dr. Orsk's Program to Vantrel"
ABOUT_TITLE = "About Dr. Orsk's Vantrel V1.0"
PI = 0x40490FDB


def report_of(word):
    """vantrel-report's UTF-8 report of the word, lines joined by LF."""
    text = subprocess.run([REPORT_TOOL, "--separator", ".", f"{word:08X}"], check=True,
                          capture_output=True, text=True).stdout
    return text.rstrip("\n") + "\n"


program, app = drive.start(PROGRAM)
try:
    frame = wait_for(lambda: find(app, pyatspi.ROLE_FRAME, MAIN_TITLE), 20)
    check(frame is not None, "its main window is a frame named by its caption")
    if frame is None:
        sys.exit(1)
    focus_window(MAIN_TITLE)

    # ---- the tree ----------------------------------------------------------
    cells = {}
    for node in descendants(frame):
        if node.name.startswith("Bit ") and node.name[4:].isdigit():
            cells[int(node.name[4:])] = node
    check(sorted(cells) == list(range(32)), "32 cells named Bit 0 to Bit 31")
    lefts = [cells[n].queryComponent().getExtents(pyatspi.DESKTOP_COORDS).x for n in range(32)]
    check(lefts == sorted(lefts, reverse=True), "Bit 31 is leftmost, Bit 0 rightmost")
    fields = {n: "sign" if n == 31 else "exponent" if n >= 23 else "fraction" for n in range(32)}
    check(all(cells[n].description == fields[n] for n in range(32)),
          "each cell's description names its field: sign, exponent or fraction")

    def word():
        value = 0
        for n in range(32):
            value |= int(cells[n].queryValue().currentValue) << n
        return value

    check(word() == 0, "every cell's value is its caption, 0 at start")

    report = find(frame, pyatspi.ROLE_TEXT, "Report")
    check(report is not None, "the report area is a text named Report")

    def report_text():
        text = report.queryText()
        return text.getText(0, text.characterCount)

    check(report_text() == report_of(0), "the report area reads as the zero word's report")
    check(report.getState().contains(pyatspi.STATE_FOCUSED), "the report area has the focus")
    check("line by line" in report.description and "change the word" in report.description,
          "the report area is described with how to read it")

    buttons = [node for node in descendants(frame)
               if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node not in cells.values()]
    hints = {button.name: button.description for button in buttons}
    check(len(buttons) == 24, f"24 tool buttons ({len(buttons)})")
    check(hints.get("\u03c6") == "Set Floating Point Value to 1.618..."
          and hints.get("ROL") == "Rotate Integer Value Left by 1 Bit"
          and hints.get("\u00f710") == "Modify Integer Value by \u00f710",
          "tool buttons are described by their hints")
    check(not any(button.getState().contains(pyatspi.STATE_FOCUSABLE) for button in buttons),
          "no tool button takes the focus")

    swatch = find(frame, pyatspi.ROLE_LABEL, "Color")
    check(swatch is not None and swatch.description == "#000000",
          "the swatch is described by its colour, #000000 at start")

    undo = find(frame, pyatspi.ROLE_MENU_ITEM, prefix="Undo")
    redo = find(frame, pyatspi.ROLE_MENU_ITEM, prefix="Redo")
    check(undo is not None and redo is not None, "Edit has Undo and Redo")

    def enabled(item):
        return item.getState().contains(pyatspi.STATE_ENABLED)

    check(not enabled(undo) and not enabled(redo), "Undo and Redo are disabled at start")

    # ---- driving it: three changes, then Undo three times -------------------
    shown = []  # (name, showing) of every notification that appears or goes

    def on_showing(event):
        if event.source is not None and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
            shown.append((event.source.name, bool(event.detail1)))

    pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
    xdotool("key", "shift+alt+p")
    check(wait_for(lambda: word() == PI), "Shift+Alt+P sets pi")
    check(wait_for(lambda: enabled(undo)), "Undo is enabled after a change")
    check(wait_for(lambda: swatch.description == "#490FDB"), "the swatch follows the word")
    check(wait_for(lambda: ("40490FDB, +3.14159274101257", True) in shown),
          f"the change is told: a notification appears, named with the word ({shown[-3:]})")
    notification = find(frame, pyatspi.ROLE_NOTIFICATION)
    check(notification is not None and notification.name == "40490FDB, +3.14159274101257",
          "the notification is in the window's tree, named with the word")
    xdotool("key", "Up")
    check(wait_for(lambda: word() == PI + 1), "Up adds 1")
    check(wait_for(lambda: ("40490FDC, +3.14159297943115", True) in shown),
          "a key's change is told too")
    cell_31 = cells[31].queryAction()
    check(cell_31.nActions > 0, "a cell offers an action")
    cell_31.doAction(0)
    check(wait_for(lambda: word() == (PI + 1) | 0x80000000), "the cell's action flips its bit")
    check(wait_for(lambda: report_text() == report_of((PI + 1) | 0x80000000)),
          "the report area follows the word")

    xdotool("key", "ctrl+b")
    dialog = wait_for(lambda: find(app, pyatspi.ROLE_DIALOG, "Toggle Bit"))
    check(dialog is not None, "Ctrl+B opens Toggle Bit")
    focus_window("Toggle Bit")
    xdotool("type", "32")
    xdotool("key", "Return")
    number = wait_for(lambda: find(dialog, pyatspi.ROLE_TEXT, "Bit number"))
    check(number is not None
          and wait_for(lambda: number.description == "32 is out of range: a bit number is 0 to 31."),
          "32 is refused in the dialog with its reason")
    check(word() == (PI + 1) | 0x80000000, "a refused number changes nothing")
    xdotool("key", "ctrl+a", "0", "Return")
    check(wait_for(lambda: word() == (PI + 1) | 0x80000001), "Toggle Bit 0 flips bit 0")
    focus_window(MAIN_TITLE)

    for _ in range(3):
        xdotool("key", "ctrl+z")
    check(wait_for(lambda: word() == PI), "Ctrl+Z three times brings the word back")
    check(wait_for(lambda: report_text() == report_of(PI)), "and its report")
    xdotool("key", "ctrl+z")
    check(wait_for(lambda: word() == 0), "Ctrl+Z undoes up to the start of the run")
    check(wait_for(lambda: not enabled(undo) and enabled(redo)),
          "then Undo is disabled and Redo enabled")
    xdotool("key", "ctrl+y")
    check(wait_for(lambda: word() == PI), "Ctrl+Y redoes")
    xdotool("key", "ctrl+shift+z")
    check(wait_for(lambda: word() == PI + 1), "Ctrl+Shift+Z redoes")

    # ---- the About box -----------------------------------------------------
    xdotool("key", "F1")
    about = wait_for(lambda: find(app, pyatspi.ROLE_DIALOG, ABOUT_TITLE))
    check(about is not None, "F1 opens the About box, named by its caption")
    if about is not None:
        help_text = find(about, pyatspi.ROLE_TEXT)
        text = help_text.queryText() if help_text else None
        check(help_text is not None and help_text.name == "Help text"
              and "32-bit" in text.getText(0, text.characterCount),
              "its help text is named and readable")
        check(find(about, pyatspi.ROLE_PUSH_BUTTON, "OK") is not None, "its button reads OK")
        pictures = [node.name for node in descendants(about) if node.getRole() == pyatspi.ROLE_IMAGE]
        check(len(pictures) == 2 and all(name.startswith("Picture: ") for name in pictures),
              f"its two pictures are named ({pictures})")
        focus_window(ABOUT_TITLE)
        xdotool("key", "Return")
finally:
    drive.finish(program)
