#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A check that comes while the child is dragging the next tile: with the
automatic check on, a right tile is dropped and at once another tile is picked
up and held; the check runs inside the drag and starts the next task. The
program must survive it, count the one right answer, and leave the held
tile in the row when it is let go outside the gap. (The next task used to
destroy the tiles, the held one too, in the middle of its drag.)

    huzas_kozben.py PROGRAM
"""
import sys
import time

from zimzom_e2e import Trainer, answer_of, centre, extents, wait_for, wait_for_registry, xdotool


def main():
    wait_for_registry()
    t = Trainer(sys.argv[1])
    try:
        t.set_options({"Gratuláció megjelenítése": False,
                       "Kész gomb automatikus megnyomása elem ledobásakor": True})
        for round_ in range(1, 4):
            task = t.task()
            gap = task.index("")
            tiles = t.tiles()
            right = [i for i, x in tiles.items() if x.name == answer_of(task)][0]
            other = [i for i in tiles if i != right][-1]
            other_xy = centre(tiles[other])
            e = extents(tiles[other])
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
                     lambda: (t.statistics() or "").startswith("Megoldva: %d, Hiba: 0" % round_))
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
