#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The trainer end to end: the real program on an X server, read through the
accessibility bus, played with real mouse drags and key presses.

    jatek_e2e.py PROGRAM [SCREENSHOT_DIR]
"""
import os
import sys
import time

from zimzom_e2e import (ABOUT, HELP, SETTINGS, Trainer, answer_of, enabled, screenshot, wait_for, wait_for_registry,
                        window, xdotool)

# A drop shows within this time if it is taken at all.
SETTLE = 0.5


def shoot(folder, name):
    if folder:
        screenshot(os.path.join(folder, name))


def right_then_wrong(t, shots):
    # A right answer: the tile leaves the row, the gap shows its number,
    # "Kész" becomes enabled; Enter judges it.
    task = t.task()
    gap = task.index("")
    answer = answer_of(task)
    tiles = t.tiles()
    right = [i for i, x in tiles.items() if x.name == answer]
    assert len(right) == 1, (task, [x.name for x in tiles.values()])
    assert not enabled(t.done_button())
    t.drag(tiles[right[0]], t.boxes()[gap])
    wait_for("the gap to show " + answer, lambda: t.boxes()[gap].name == answer)
    wait_for("the tile to leave the row", lambda: right[0] not in t.tiles())
    wait_for("Kész enabled", lambda: enabled(t.done_button()))
    print("dragged", answer, "into", task)
    shoot(shots, "feladat.png")

    frames_before = len(t.frames())
    xdotool("key", "Return")
    # The congratulation window opens and closes by itself.
    wait_for("the congratulation window", lambda: len(t.frames()) > frames_before)
    time.sleep(0.3)
    shoot(shots, "gratulacio_valodi.png")
    t.wait_statistics("Megoldva: 1, Hiba: 0")
    print(t.statistics())

    # A wrong answer: one mistake, the tile stays, "Kész" is disabled.
    task = t.task()
    gap = task.index("")
    answer = answer_of(task)
    tiles = t.tiles()
    wrong = [i for i, x in tiles.items() if x.name != answer][0]
    wrong_text = tiles[wrong].name
    t.drag(tiles[wrong], t.boxes()[gap])
    wait_for("the gap to show " + wrong_text, lambda: t.boxes()[gap].name == wrong_text)
    xdotool("key", "Return")
    t.wait_statistics("Megoldva: 1, Hiba: 1")
    assert t.boxes()[gap].name == wrong_text
    assert not enabled(t.done_button())
    print(t.statistics())


def only_the_gap_takes_a_tile(t):
    """A tile dragged onto each task element, onto "Kész" and onto another
    tile stays in the row; onto the gap it is taken. Every element is wired
    to its own index, or one of these drops goes wrong."""
    task = t.task()
    gap = task.index("")
    tiles = t.tiles()
    first, other = sorted(tiles)[0], sorted(tiles)[-1]
    targets = [("element %d" % i, t.boxes()[i]) for i in range(5) if i != gap]
    targets += [("Kész", t.done_button()), ("tile %d" % other, tiles[other])]
    for name, target in targets:
        t.drag(t.tiles()[first], target)
        time.sleep(SETTLE)
        assert t.task() == task, "a drop on %s changed the row: %r, was %r" % (name, t.task(), task)
        assert sorted(t.tiles()) == sorted(tiles), "a drop on %s took tile %d out of the row" % (name, first)
        assert not enabled(t.done_button()), "a drop on %s enabled Kész" % name
    text = tiles[first].name
    t.drag(t.tiles()[first], t.boxes()[gap])
    wait_for("the gap %d to show %s" % (gap, text), lambda: t.boxes()[gap].name == text)
    wait_for("the tile to leave the row", lambda: first not in t.tiles())
    assert enabled(t.done_button())
    print("only the gap %d takes a tile: %r" % (gap, t.task()))


def gaps_everywhere(t):
    """The result is missing by default; with "Tag hiányzik" the gap falls on
    either factor, so every number element is tried as the gap."""
    t.key("F2")
    wait_for("a fresh row", lambda: "" in t.task() and len(t.tiles()) == 6)
    only_the_gap_takes_a_tile(t)
    t.set_options({"Tag hiányzik": True})
    seen = set()
    for _ in range(60):
        task = wait_for("a fresh row", lambda: "" in t.task() and len(t.tiles()) == 6 and t.task())
        gap = task.index("")
        assert gap in (0, 2), task
        if gap not in seen:
            seen.add(gap)
            only_the_gap_takes_a_tile(t)
        if seen == {0, 2}:
            break
        t.key("F2")
        time.sleep(SETTLE)
    assert seen == {0, 2}, "the gap never fell on %r" % ({0, 2} - seen)
    t.set_options({"Az eredmény hiányzik": True})


def access_keys(t):
    """The menus by their access keys: Alt+F then Ú, B, K; Alt+S then S, N."""
    # Ú: a new task; a placed tile goes back.
    t.key("F2")
    wait_for("a fresh row", lambda: "" in t.task() and len(t.tiles()) == 6)
    task = t.task()
    gap = task.index("")
    tiles = t.tiles()
    first = sorted(tiles)[0]
    t.drag(tiles[first], t.boxes()[gap])
    wait_for("the tile placed", lambda: first not in t.tiles())
    statistics = t.statistics()
    t.key("alt+f")
    time.sleep(SETTLE)
    xdotool("key", "Uacute")
    wait_for("Ú to make a new task", lambda: "" in t.task() and len(t.tiles()) == 6)
    assert t.statistics() == statistics
    print("Alt+F Ú: a new task", t.task())

    for menu, letter, caption, close in (("alt+f", "b", SETTINGS, "Escape"),
                                         ("alt+s", "s", HELP, "Return"),
                                         ("alt+s", "n", ABOUT, "Escape")):
        t.key(menu)
        time.sleep(SETTLE)
        xdotool("key", letter)
        wait_for(caption, lambda: window(caption))
        t.key(close, caption=caption)
        wait_for(caption + " to close", lambda: not window(caption))
        print("%s %s: %s" % (menu, letter, caption))

    t.key("alt+f")
    time.sleep(SETTLE)
    xdotool("key", "k")
    status = t.process.wait(timeout=20)
    assert status == 0, "Kilép ended the program with status %d" % status
    print("Alt+F K: the program ended")


def main():
    program = sys.argv[1]
    shots = sys.argv[2] if len(sys.argv) > 2 else None
    wait_for_registry()
    t = Trainer(program)
    try:
        right_then_wrong(t, shots)
        gaps_everywhere(t)
        assert t.process.poll() is None, "the trainer ended"
        access_keys(t)
    finally:
        t.close()
    print("end to end: 1 passed, 0 failed")


if __name__ == "__main__":
    main()
