#!/usr/bin/python3
"""Drives the trainer through start-up, a few tasks, the dialogs and exit with
real input, for a run under valgrind (scripts/valgrind.sh): slow, so every
wait is long. Reads the program through the accessibility bus.

    valgrind_menet.py COMMAND...
"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import pyatspi  # noqa: E402
from jatek_e2e import Trainer, answer_of, wait_for, xdotool  # noqa: E402

MAIN = "Zimzom Szorzótábla"
SLOW = 300  # seconds: everything takes some forty times longer under valgrind


class SlowTrainer(Trainer):
    def __init__(self, command):
        wait_for("the accessibility registry", lambda: pyatspi.Registry.getDesktop(0).childCount >= 0)
        self.process = subprocess.Popen(command)
        self.app = wait_for("the trainer on the accessibility bus", self._find_app, timeout=SLOW)
        wait_for("the task row", lambda: len(self.boxes()) == 5, timeout=SLOW)

    def window(self, caption):
        ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % caption],
                             capture_output=True, text=True).stdout.split()
        return ids[0] if ids else None

    def key(self, key, window=MAIN):
        w = wait_for("the window " + window, lambda: self.window(window), timeout=SLOW)
        xdotool("windowfocus", "--sync", w)
        xdotool("key", key)

    def statistics_start(self, prefix):
        return wait_for(prefix, lambda: (self.statistics() or "").startswith(prefix), timeout=SLOW)


def step(what):
    print("valgrind run:", what, flush=True)


def main():
    t = SlowTrainer(sys.argv[1:])

    step("a right answer, the congratulation closed with Enter")
    task = t.task()
    gap = task.index("")
    tile = [x for x in t.tiles().values() if x.name == answer_of(task)][0]
    t.drag(tile, t.boxes()[gap])
    wait_for("the gap filled", lambda: t.boxes()[gap].name == answer_of(task), timeout=SLOW)
    t.key("Return")
    wait_for("the congratulation", lambda: len(subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--name", "^%s$" % MAIN],
        capture_output=True, text=True).stdout.split()) > 1, timeout=SLOW)
    xdotool("key", "Return")
    t.statistics_start("Megoldva: 1    Hiba: 0")

    step("a wrong answer")
    task = t.task()
    gap = task.index("")
    tile = [x for x in t.tiles().values() if x.name != answer_of(task)][0]
    t.drag(tile, t.boxes()[gap])
    wait_for("the gap filled", lambda: t.boxes()[gap].name == tile.name, timeout=SLOW)
    t.key("Return")
    t.statistics_start("Megoldva: 1    Hiba: 1")

    step("a new game (F2)")
    t.key("F2")
    wait_for("an empty gap", lambda: "" in t.task(), timeout=SLOW)

    step("the settings (F3), left with Escape")
    t.key("F3")
    t.key("Escape", MAIN + " - Dialog Caption")
    wait_for("the settings closed", lambda: not t.window(MAIN + " - Dialog Caption"), timeout=SLOW)

    step("the settings (F3), confirmed with Enter")
    t.key("F3")
    t.key("Return", MAIN + " - Dialog Caption")
    wait_for("the settings closed", lambda: not t.window(MAIN + " - Dialog Caption"), timeout=SLOW)

    step("the help (F1), closed with OK")
    t.key("F1")
    t.key("Return", MAIN + " - Súgó")
    wait_for("the help closed", lambda: not t.window(MAIN + " - Súgó"), timeout=SLOW)

    step("File > Kilép")
    t.key("alt+f")
    time.sleep(5)
    xdotool("key", "k")
    status = t.process.wait(timeout=SLOW)
    step("ended with status %d" % status)
    sys.exit(status)


if __name__ == "__main__":
    main()
