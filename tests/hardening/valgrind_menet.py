#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Drives the trainer through start-up, a few tasks, the dialogs and exit with
real input, for a run under valgrind (scripts/valgrind.sh): slow, so every
wait is long. Reads the program through the accessibility bus.

    valgrind_menet.py COMMAND...
"""
import sys
import time

from zimzom_e2e import HELP, MAIN, SETTINGS, Trainer, answer_of, wait_for, wait_for_registry, window, windows, xdotool

SLOW = 300  # seconds: everything takes some forty times longer under valgrind


def step(what):
    print("valgrind run:", what, flush=True)


def main():
    wait_for_registry(SLOW)
    t = Trainer(sys.argv[1:], timeout=SLOW)

    step("a right answer, the congratulation closed with Enter")
    task = t.task()
    gap = task.index("")
    tile = [x for x in t.tiles().values() if x.name == answer_of(task)][0]
    t.drag(tile, t.boxes()[gap])
    wait_for("the gap filled", lambda: t.boxes()[gap].name == answer_of(task), timeout=SLOW)
    t.key("Return")
    wait_for("the congratulation", lambda: len(windows(MAIN)) > 1, timeout=SLOW)
    xdotool("key", "Return")
    t.wait_statistics("Megoldva: 1, Hiba: 0")

    step("a wrong answer")
    task = t.task()
    gap = task.index("")
    tile = [x for x in t.tiles().values() if x.name != answer_of(task)][0]
    t.drag(tile, t.boxes()[gap])
    wait_for("the gap filled", lambda: t.boxes()[gap].name == tile.name, timeout=SLOW)
    t.key("Return")
    t.wait_statistics("Megoldva: 1, Hiba: 1")

    step("a new game (F2)")
    t.key("F2")
    wait_for("an empty gap", lambda: "" in t.task(), timeout=SLOW)

    step("the settings (F3), left with Escape")
    t.key("F3")
    t.key("Escape", caption=SETTINGS)
    wait_for("the settings closed", lambda: not window(SETTINGS), timeout=SLOW)

    step("the settings (F3), confirmed with Enter")
    t.key("F3")
    t.key("Return", caption=SETTINGS)
    wait_for("the settings closed", lambda: not window(SETTINGS), timeout=SLOW)

    step("the help (F1), closed with OK")
    t.key("F1")
    t.key("Return", caption=HELP)
    wait_for("the help closed", lambda: not window(HELP), timeout=SLOW)

    step("File > Kilép")
    t.key("alt+f")
    time.sleep(5)
    xdotool("key", "k")
    status = t.process.wait(timeout=SLOW)
    step("ended with status %d" % status)
    sys.exit(status)


if __name__ == "__main__":
    main()
