#!/usr/bin/python3
"""Screenshots of the trainer's windows: main window, settings, help, About,
a task in progress and the congratulation window.

    kepernyokepek.py PROGRAM FOLDER   (run inside tests/e2e/xvfb_munkamenet.sh)
"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "e2e"))
import jatek_e2e  # noqa: E402


def window_id(title, timeout=15):
    end = time.time() + timeout
    while time.time() < end:
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^" + title + "$"],
                               capture_output=True, text=True).stdout.split()
        if found:
            return found[-1]
        time.sleep(0.1)
    raise AssertionError("no window named " + title)


def shoot(title, path):
    time.sleep(0.6)  # let the window manager finish the frame
    subprocess.run(["import", "-frame", "-window", window_id(title), path], check=True)
    print("wrote", path)


def main():
    program, folder = sys.argv[1], sys.argv[2]
    wm = subprocess.Popen(["openbox"], stderr=subprocess.DEVNULL)
    time.sleep(0.5)
    main_title = "Zimzom Szorzótábla"
    trainer = jatek_e2e.Trainer(program)
    try:
        shoot(main_title, os.path.join(folder, "fofoablak.png"))

        jatek_e2e.xdotool("windowactivate", "--sync", window_id(main_title))
        jatek_e2e.xdotool("key", "F3")
        shoot(main_title + " - Dialog Caption", os.path.join(folder, "beallitasok.png"))
        jatek_e2e.xdotool("key", "Escape")

        jatek_e2e.xdotool("windowactivate", "--sync", window_id(main_title))
        jatek_e2e.xdotool("key", "F1")
        shoot(main_title + " - Súgó", os.path.join(folder, "sugo.png"))
        jatek_e2e.xdotool("key", "Return")

        jatek_e2e.xdotool("windowactivate", "--sync", window_id(main_title))
        jatek_e2e.xdotool("key", "alt+s", "n")
        shoot(main_title + " - Névjegy", os.path.join(folder, "nevjegy.png"))
        jatek_e2e.xdotool("key", "Escape")

        # A task in progress, then the congratulation window.
        jatek_e2e.xdotool("windowactivate", "--sync", window_id(main_title))
        task = trainer.task()
        gap = task.index("")
        answer = jatek_e2e.answer_of(task)
        tile = [t for t in trainer.tiles().values() if t.name == answer][0]
        trainer.drag(tile, trainer.boxes()[gap])
        jatek_e2e.wait_for("the gap to fill", lambda: trainer.boxes()[gap].name == answer)
        shoot(main_title, os.path.join(folder, "feladat.png"))
        jatek_e2e.xdotool("key", "Return")
        # The congratulation window carries the main window's caption too.
        end = time.time() + 5
        while time.time() < end:
            ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^" + main_title + "$"],
                                 capture_output=True, text=True).stdout.split()
            if len(ids) > 1:
                time.sleep(0.4)
                subprocess.run(["import", "-frame", "-window", ids[-1],
                                os.path.join(folder, "gratulacio_ablak.png")], check=True)
                print("wrote", os.path.join(folder, "gratulacio_ablak.png"))
                break
            time.sleep(0.05)
    finally:
        trainer.close()
        wm.terminate()


if __name__ == "__main__":
    main()
