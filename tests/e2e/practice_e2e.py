"""Help, Practice... in the real program, keyboard only, read through AT-SPI.

Started inside a D-Bus session with an X display (practice_e2e.sh):
  - Alt+H, P opens the Practice window, its answer box focused; Esc closes it;
  - for each of the six kinds, Edit, Open Link... opens a run by its link
    (practice=KIND:LEVEL:SEED) and ten tasks are answered by typing, with
    the answers of vantrel-report's worksheet of the same seed, kind and
    level: each question is the worksheet's, each verdict says "Right", and
    the streak counts to ten;
  - a wrong answer is told what was wrong, the worked steps of the right one
    appear and the streak ends; Alt+S shows the task's word in the window.

Usage: practice_e2e.py VANTREL_BINARY VANTREL_REPORT_BINARY
"""

import json
import subprocess
import sys

import pyatspi

import atspi_driver as drive
from atspi_driver import check, descendants, find, focus_window, wait_for, xdotool

PROGRAM, REPORT_TOOL = sys.argv[1:3]
MAIN_TITLE = "Dr. Orsk's Program to Vantrel"
RUNS = [  # kind, level, seed
    ("bits_to_value", "denormals", 11),
    ("value_to_bits", "simple_fractions", 12),
    ("classify", "edges", 13),
    ("fields", "small_integers", 14),
    ("neighbours", "edges", 15),
    ("predict", "edges", 16),
]


def type_text(text):
    xdotool("type", "--delay", "2", "--", text)


def worksheet(kind, level, seed):
    output = subprocess.run(
        [REPORT_TOOL, "--worksheet", str(seed), "--kinds", kind, "--level", level,
         "--count", "10", "--json"], check=True, capture_output=True, text=True).stdout
    return [json.loads(line) for line in output.splitlines()]


program, app = drive.start(PROGRAM)
try:
    frame = wait_for(lambda: find(app, pyatspi.ROLE_FRAME, MAIN_TITLE), 20)
    check(frame is not None, "its main window is there")
    if frame is None:
        sys.exit(1)
    focus_window(MAIN_TITLE)

    def practice():
        return find(app, pyatspi.ROLE_DIALOG, "Practice")

    def showing(node):
        return node is not None and node.getState().contains(pyatspi.STATE_SHOWING)

    def label(prefix):
        window = practice()
        return None if window is None else find(window, pyatspi.ROLE_LABEL, prefix=prefix)

    def answer_box():
        window = practice()
        return None if window is None else find(window, pyatspi.ROLE_TEXT, "Answer:")

    def focused(node):
        return node is not None and node.getState().contains(pyatspi.STATE_FOCUSED)

    # ---- opening and closing by the keyboard -------------------------------
    xdotool("key", "alt+h")
    xdotool("key", "p")
    check(wait_for(lambda: showing(practice())), "Alt+H, P opens the Practice window")
    check(wait_for(lambda: focused(answer_box())), "its answer box has the focus")
    check(wait_for(lambda: label("Task 1. Streak: 0.")), "it starts at task 1, streak 0")
    xdotool("key", "Escape")
    check(wait_for(lambda: not showing(practice())), "Esc closes it")

    def active(node):
        return node is not None and node.getState().contains(pyatspi.STATE_ACTIVE)

    def open_link(link):
        # Keys go to the window Qt has made active, not just the one X focused.
        focus_window(MAIN_TITLE)
        check(wait_for(lambda: active(frame)), "the main window is active again")
        xdotool("key", "alt+e")
        xdotool("key", "p")  # Open Link...
        box = wait_for(lambda: find(app, pyatspi.ROLE_DIALOG, "Open Link"))
        focus_window("Open Link")
        check(wait_for(lambda: active(box)), "Alt+E, P opens Open Link...")
        type_text(link)
        xdotool("key", "Return")
        wait_for(lambda: showing(practice()))
        focus_window("Practice")
        wait_for(lambda: active(practice()) and focused(answer_box()))

    # ---- ten tasks of each kind ---------------------------------------------
    for kind, level, seed in RUNS:
        tasks = worksheet(kind, level, seed)
        open_link(f"#v1;practice={kind}:{level}:{seed}")
        right = 0
        for number, task in enumerate(tasks, start=1):
            question = wait_for(lambda: label(task["question"]), 5)
            if question is None:
                check(False, f"{kind} task {number} asks the worksheet's question")
                break
            type_text(task["answer"])
            xdotool("key", "Return")
            status = f"Task {number}. Streak: {number}."
            if wait_for(lambda: label(status)) and label("Right"):
                right += 1
            else:
                verdict = label("Wrong") or label("Not read")
                check(False, f"{kind} task {number}: {task['answer']!r} -> "
                             f"{verdict.name if verdict else 'no verdict'}")
            xdotool("key", "Return")  # the next task
        check(right == 10, f"{kind} ({level}): ten tasks, every verdict right ({right})")

    # ---- a wrong answer, and Show in Window ---------------------------------
    task = worksheet("fields", "denormals", 3)[0]
    open_link("#v1;practice=fields:denormals:3")
    wait_for(lambda: label(task["question"]), 5)
    wrong = task["answer"].replace("sign 0", "sign 1") if "sign 0" in task["answer"] \
        else task["answer"].replace("sign 1", "sign 0")
    type_text(wrong)
    xdotool("key", "Return")
    check(wait_for(lambda: label("Wrong: the sign is wrong.")),
          "a flipped sign is told: the sign is wrong")
    steps = wait_for(lambda: find(practice(), pyatspi.ROLE_TEXT, "Worked steps"))
    text = steps.queryText().getText(0, -1) if steps else ""
    check(text.startswith("The right answer: sign "), "the worked steps of the right answer show")
    check(wait_for(lambda: label("Task 1. Streak: 0.")), "the streak stays 0")

    cells = {}
    for node in descendants(frame):
        if node.name.startswith("Bit ") and node.name[4:].isdigit():
            cells[int(node.name[4:])] = node

    def word():
        return sum(int(cells[n].queryValue().currentValue) << n for n in range(32))

    xdotool("key", "alt+s")
    check(wait_for(lambda: word() == int(task["word"], 16)),
          f"Alt+S shows the task's word {task['word']} in the window")
finally:
    drive.finish(program)
