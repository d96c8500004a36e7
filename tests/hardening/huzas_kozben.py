#!/usr/bin/python3
"""A check that comes while the child is dragging the next tile: with the
automatic check on, a right tile is dropped and at once another tile is picked
up and held; the check runs inside the drag and starts the next task. The
program must survive it, count the one right answer, and leave the held
tile in the row when it is let go outside the gap. (The next task used to
destroy the tiles, the held one too, in the middle of its drag.)

    huzas_kozben.py PROGRAM
"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import pyatspi  # noqa: E402
from jatek_e2e import Trainer, answer_of, wait_for, xdotool  # noqa: E402

MAIN = "Zimzom Szorzótábla"
SETTINGS = MAIN + " - Dialog Caption"


def window(caption):
    ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % caption],
                         capture_output=True, text=True).stdout.split()
    return ids[0] if ids else None


def focus_and_key(caption, key):
    xdotool("windowfocus", "--sync", wait_for(caption, lambda: window(caption)))
    xdotool("key", key)


def dialog_node(t, caption):
    t.app.clear_cache()
    for i in range(t.app.childCount):
        w = t.app.getChildAtIndex(i)
        if w is not None and w.name == caption and w.getState().contains(pyatspi.STATE_SHOWING):
            return w
    return None


def set_checks(t, wanted):
    """Opens the settings, sets the named check boxes, confirms."""
    focus_and_key(MAIN, "F3")
    dialog = wait_for("the settings", lambda: dialog_node(t, SETTINGS))
    nodes = []

    def walk(n):
        nodes.append(n)
        for i in range(n.childCount):
            c = n.getChildAtIndex(i)
            if c is not None:
                walk(c)
    walk(dialog)
    for node in nodes:
        if node.getRoleName() == "check box" and node.name in wanted:
            if node.getState().contains(pyatspi.STATE_CHECKED) != wanted[node.name]:
                xdotool("mousemove", *t.centre(node), "click", 1)
    focus_and_key(SETTINGS, "Return")
    wait_for("the settings to close", lambda: not window(SETTINGS))


def main():
    wait_for("the accessibility registry", lambda: pyatspi.Registry.getDesktop(0).childCount >= 0)
    t = Trainer(sys.argv[1])
    try:
        set_checks(t, {"Gratuláció megjelenítése": False,
                       "Kész gomb automatikus megnyomása elem ledobásakor": True})
        for round_ in range(1, 4):
            task = t.task()
            gap = task.index("")
            tiles = t.tiles()
            right = [i for i, x in tiles.items() if x.name == answer_of(task)][0]
            other = [i for i in tiles if i != right][-1]
            other_xy = t.centre(tiles[other])
            e = tiles[other].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            below = e.y + e.height + 5
            t.drag(tiles[right], t.boxes()[gap])
            # At once the next tile, held past the automatic check's tick.
            xdotool("mousemove", *other_xy)
            xdotool("mousedown", 1)
            for dx in range(1, 6):
                xdotool("mousemove", other_xy[0] + dx * 4, other_xy[1] - dx * 4)
                time.sleep(0.02)
            time.sleep(1.0)
            # Let go where nothing takes a tile: just under the tile row.
            xdotool("mousemove", other_xy[0], below)
            xdotool("mouseup", 1)
            wait_for("the check to be counted",
                     lambda: (t.statistics() or "").startswith("Megoldva: %d    Hiba: 0" % round_))
            time.sleep(0.3)
            assert t.process.poll() is None, "the trainer ended (status %s)" % t.process.returncode
            assert "" in t.task() and len(t.tiles()) == 6, (t.task(), sorted(t.tiles()))
            print("round", round_, "ok:", t.statistics(), flush=True)
    finally:
        ended = t.process.poll()
        t.close() if ended is None else None
    print("huzas_kozben: 1 passed, 0 failed")


if __name__ == "__main__":
    main()
