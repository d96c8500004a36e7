#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The trainer played without a mouse, end to end on a real X server:

    billentyuzet_e2e.py PROGRAM keys     three tasks by keys alone, one wrong
    billentyuzet_e2e.py PROGRAM reader   one task through the accessibility
                                         bus only, as a screen reader plays it
"""
import re
import subprocess
import sys

import pyatspi

from zimzom_e2e import action, MAIN, Trainer, answer_of, wait_for, window, xdotool

WORDS = {"szorozva": "·", "osztva": ":", "egyenlő": "=", "hiányzik": ""}
SENTENCE = re.compile(r"^\d+ (szorozva|osztva) \d+ egyenlő \d+$|hiányzik")


def task_of(sentence):
    """The five shown elements of a task sentence read from the tree."""
    return [WORDS.get(word, word) for word in sentence.split()]


def focused(trainer):
    for node in trainer.nodes():
        if node.getState().contains(pyatspi.STATE_FOCUSED):
            return node
    return None


def pointer():
    return subprocess.run(["xdotool", "getmouselocation"], capture_output=True, text=True).stdout.split()[:2]


def statistics_start(trainer, solved, mistakes):
    prefix = "Megoldva: %d, Hiba: %d" % (solved, mistakes)
    return wait_for(prefix, lambda: (trainer.statistics() or "").startswith(prefix) and trainer.statistics())


def press_tile(trainer, text):
    """Home, then Right until the focused tile shows `text`, then Space."""
    xdotool("key", "Home")
    for _ in range(7):
        node = wait_for("a focused tile", lambda: focused(trainer))
        if node.name == text:
            xdotool("key", "space")
            return
        xdotool("key", "Right")
        wait_for("the focus to move", lambda: focused(trainer) is not None and focused(trainer).name != node.name)
    raise AssertionError("no tile " + text)


def focus_window():
    """What the desktop does when the child starts the program, or when a
    dialog closes: the main window gets the focus."""
    found = wait_for("the main window", lambda: window(MAIN))
    xdotool("windowfocus", "--sync", found)
    return found


def keys(trainer):
    main_window = focus_window()
    start = pointer()
    solved = mistakes = 0
    for round in range(3):
        task = trainer.task()
        gap, answer = task.index(""), answer_of(task)
        # A new task starts with the focus on its first tile.
        first = wait_for("the first tile focused", lambda: focused(trainer) if 0 in trainer.tiles() else None)
        assert first.name == trainer.tiles()[0].name, (first.name, trainer.tiles()[0].name)
        if round == 1:
            wrong = [t.name for t in trainer.tiles().values() if t.name != answer][-1]
            press_tile(trainer, wrong)
            wait_for("the gap to show " + wrong, lambda: trainer.task()[gap] == wrong)
            xdotool("key", "Return")
            mistakes += 1
            print(statistics_start(trainer, solved, mistakes))
            # The child goes on from the row: the focus is on a tile there.
            node = focused(trainer)
            assert node is not None and node.getRoleName() == "push button" and node.name != "Kész", node
            xdotool("key", "BackSpace")
            wait_for("the gap empty again", lambda: trainer.task()[gap] == "")
        press_tile(trainer, answer)
        wait_for("the gap to show " + answer, lambda: trainer.task()[gap] == answer)
        xdotool("key", "Return")
        solved += 1
        line = statistics_start(trainer, solved, mistakes)
        print(line)
        # The congratulation window comes and goes; the keys go on in the main window.
        wait_for("the congratulation window gone", lambda: len(trainer.frames()) == 1)
        xdotool("windowfocus", "--sync", main_window)
    assert re.match(r"^Megoldva: 3, Hiba: 1, egy feladatra jutó idő: \d+:\d\d:\d\d$", line), line
    assert pointer() == start, "the pointer moved"


def reader(trainer):
    focus_window()
    sentence = wait_for("the task sentence", trainer.sentence)
    assert SENTENCE.search(sentence), sentence
    assert "hiányzik" in sentence.split(), sentence
    task = task_of(sentence)
    assert task == trainer.task(), (task, trainer.task())
    answer = answer_of(task)
    tiles = trainer.tiles()
    names = sorted(t.name for t in tiles.values())
    assert all(n.isdigit() for n in names) and answer in names, names
    print("read:", sentence, "| tiles:", " ".join(t.name for _, t in sorted(tiles.items())))

    # A wrong tile, judged, then taken back through the gap's own action.
    wrong = [t for t in tiles.values() if t.name != answer][0]
    wrong_name = wrong.name
    action(wrong, "Press")
    wait_for("the sentence with " + wrong_name, lambda: trainer.sentence().split()[task.index("")] == wrong_name)
    action(trainer.done_button(), "Press")
    statistics_start(trainer, 0, 1)
    gap = trainer.boxes()[task.index("")]
    assert "rossz" in gap.description, gap.description
    action(gap, "Press")
    wait_for("the gap empty", lambda: "hiányzik" in trainer.sentence().split())

    right = [t for t in trainer.tiles().values() if t.name == answer][0]
    action(right, "Press")
    wait_for("the sentence with the answer", lambda: SENTENCE.match(trainer.sentence() or ""))
    action(trainer.done_button(), "Press")
    line = statistics_start(trainer, 1, 1)
    print(line)
    # Back from the congratulation window, as the desktop gives the focus back.
    wait_for("the congratulation window gone", lambda: len(trainer.frames()) == 1)
    focus_window()
    # The judgement and the next task are told at the focused tile.
    news = wait_for("the news", lambda: focused(trainer) and focused(trainer).description.startswith("Jó válasz!")
                    and focused(trainer).description)
    assert "Megoldva: 1, Hiba: 1" in news and "Új feladat: " in news, news
    assert trainer.sentence() in news, (trainer.sentence(), news)
    print("told:", news)


def main():
    program, mode = sys.argv[1], sys.argv[2]
    trainer = Trainer(program)
    try:
        {"keys": keys, "reader": reader}[mode](trainer)
        assert trainer.process.poll() is None, "the trainer ended"
    finally:
        trainer.close()
    print("end to end (%s): passed" % mode)


if __name__ == "__main__":
    main()
