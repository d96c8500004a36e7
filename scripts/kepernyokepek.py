#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Screenshots of the trainer's windows: main window, settings, help, About,
a task in progress, the congratulation window, the keyboard's focus mark and
a wrong answer.

    kepernyokepek.py PROGRAM FOLDER   (run by scripts/kepernyokepek.sh)
"""
import os
import subprocess
import sys
import time

from zimzom_e2e import ABOUT, HELP, MAIN, SETTINGS, Trainer, answer_of, screenshot, wait_for, windows, xdotool


def window_id(title, timeout=15):
    return wait_for("a window named " + title, lambda: windows(title) and windows(title)[-1], timeout)


def shoot(title, path):
    time.sleep(0.6)  # let the window manager finish the frame
    screenshot(path, window_id(title))
    print("wrote", path)


def main():
    program, folder = sys.argv[1], sys.argv[2]
    wm = subprocess.Popen(["openbox"], stderr=subprocess.DEVNULL)
    time.sleep(0.5)
    trainer = Trainer(program)
    try:
        shoot(MAIN, os.path.join(folder, "fofoablak.png"))

        xdotool("windowactivate", "--sync", window_id(MAIN))
        xdotool("key", "F3")
        shoot(SETTINGS, os.path.join(folder, "beallitasok.png"))
        xdotool("key", "Escape")

        xdotool("windowactivate", "--sync", window_id(MAIN))
        xdotool("key", "F1")
        shoot(HELP, os.path.join(folder, "sugo.png"))
        xdotool("key", "Return")

        xdotool("windowactivate", "--sync", window_id(MAIN))
        xdotool("key", "alt+s", "n")
        shoot(ABOUT, os.path.join(folder, "nevjegy.png"))
        xdotool("key", "Escape")

        # A task in progress, then the congratulation window.
        xdotool("windowactivate", "--sync", window_id(MAIN))
        task = trainer.task()
        gap = task.index("")
        answer = answer_of(task)
        tile = [t for t in trainer.tiles().values() if t.name == answer][0]
        trainer.drag(tile, trainer.boxes()[gap])
        wait_for("the gap to fill", lambda: trainer.boxes()[gap].name == answer)
        shoot(MAIN, os.path.join(folder, "feladat.png"))
        xdotool("key", "Return")
        # The congratulation window carries the main window's caption too.
        end = time.time() + 5
        while time.time() < end:
            ids = windows(MAIN)
            if len(ids) > 1:
                time.sleep(0.4)
                screenshot(os.path.join(folder, "gratulacio_ablak.png"), ids[-1])
                print("wrote", os.path.join(folder, "gratulacio_ablak.png"))
                break
            time.sleep(0.05)

        # The keyboard: the focus mark on a tile, then a wrong answer.
        wait_for("the congratulation window to close", lambda: len(windows(MAIN)) == 1)
        xdotool("windowactivate", "--sync", window_id(MAIN))
        xdotool("key", "Right", "Right")
        shoot(MAIN, os.path.join(folder, "fokuszjel.png"))
        task = trainer.task()
        gap = task.index("")
        answer = answer_of(task)
        wrong = [i for i, t in sorted(trainer.tiles().items()) if t.name != answer][0]
        xdotool("key", "Home", *["Right"] * wrong, "space")
        wait_for("the gap to fill", lambda: trainer.task()[gap] != "")
        xdotool("key", "Return")
        wait_for("the mistake", lambda: " Hiba: 1" in (trainer.statistics() or ""))
        shoot(MAIN, os.path.join(folder, "rossz_valasz.png"))
    finally:
        trainer.close()
        wm.terminate()


if __name__ == "__main__":
    main()
