#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The answer history end to end, on a real X server, through the
accessibility bus as a screen reader plays:

    haladas_e2e.py PROGRAM [--ismetles]

Misses a fact on purpose (with --ismetles, the option `ismetles` on: sees it
again as the third task after it), restarts the trainer, opens "Haladás"
(F5) and reads the missed fact's cell from the tree, saves the CSV through
the file dialog and reads it back.
"""
import csv
import os
import sys

import pyatspi

from zimzom_e2e import action, MAIN, Trainer, answer_of, key_to, wait_for, walk, window, xdotool

HALADAS = MAIN + " - Haladás"
SAVE = "Mentés CSV-be"


def fact(task):
    """The multiplication a·b of a row such as ['7', '·', '8', '=', '']."""
    assert task[1] == "·", task
    return task[0], task[2]


def play(trainer, solved, mistakes, miss):
    """One task: a wrong tile first if `miss`, then the right one."""
    task = wait_for("a new task", lambda: trainer.task()[4] == "" and trainer.task())
    answer = answer_of(task)
    if miss:
        wrong = [t for t in trainer.tiles().values() if t.name != answer][0]
        action(wrong, "Press")
        wait_for("the wrong tile in the gap", lambda: trainer.task()[4] == wrong.name)
        action(trainer.done_button(), "Press")
        mistakes += 1
        trainer.wait_statistics("Megoldva: %d, Hiba: %d" % (solved, mistakes))
        action(trainer.boxes()[4], "Press")
        wait_for("the gap empty", lambda: trainer.task()[4] == "")
    right = [t for t in trainer.tiles().values() if t.name == answer][0]
    action(right, "Press")
    wait_for("the right tile in the gap", lambda: trainer.task()[4] == answer)
    action(trainer.done_button(), "Press")
    solved += 1
    trainer.wait_statistics("Megoldva: %d, Hiba: %d" % (solved, mistakes))
    return fact(task), solved, mistakes


def settings(repeat):
    """No congratulation window in the way; the repetition as asked."""
    folder = os.path.join(os.environ["XDG_CONFIG_HOME"], "Zimzom")
    os.makedirs(folder, exist_ok=True)
    name = os.path.splitext(os.path.basename(sys.argv[1]))[0]
    with open(os.path.join(folder, name + ".ini"), "w", encoding="utf-8") as f:
        f.write("[opt]\ngratula=0\nismetles=%d\n" % (1 if repeat else 0))


def main():
    program = sys.argv[1]
    repeat = "--ismetles" in sys.argv[2:]
    settings(repeat)

    trainer = Trainer(program)
    try:
        facts, solved, mistakes = [], 0, 0
        for t in range(4 if repeat else 1):
            f, solved, mistakes = play(trainer, solved, mistakes, miss=(t == 0))
            facts.append(f)
        print("tasks:", " ".join("%s·%s" % f for f in facts))
        if repeat:
            assert facts[3] == facts[0], facts
    finally:
        trainer.close()

    # A new run: the history is kept.
    trainer = Trainer(program)
    try:
        trainer.key("F5")
        dialog = wait_for("the Haladás window", lambda: trainer.dialog(HALADAS), timeout=trainer.timeout)
        a, b = facts[0]
        prefix = "%s szorozva %s: " % (a, b)

        def cell():
            dialog.clear_cache()
            for node in walk(dialog):
                if node.getRoleName() == "table cell" and (node.name or "").startswith(prefix):
                    return node
            return None

        spoken = wait_for("the cell of " + prefix, cell).name
        print("cell:", spoken)
        assert spoken.startswith(prefix + "egyszer hibázva, utoljára jó, "), spoken

        target = os.path.join(os.environ["HOME"], "haladas.csv")
        button = [n for n in walk(dialog) if n.getRoleName() == "push button" and n.name == SAVE + "…"][0]
        action(button, "Press")
        key_to(SAVE, "ctrl+a")
        xdotool("type", "--delay", "20", target)
        xdotool("key", "Return")
        wait_for("the CSV file", lambda: os.path.exists(target) and not window(SAVE))
        with open(target, encoding="utf-8", newline="") as f:
            rows = list(csv.DictReader(f))
        row = [r for r in rows if r["művelet"] == "szorzás" and (r["szorzandó"], r["szorzó"]) == (a, b)]
        assert len(row) == 1, row
        print("csv:", row[0])
        assert row[0]["hibás"] == "1" and int(row[0]["kérdezve"]) == (2 if repeat else 1), row[0]
        assert len(rows) == 2 * 10 * 10, len(rows)
        assert trainer.process.poll() is None, "the trainer ended"
    finally:
        trainer.close()
    print("end to end (answer history%s): passed" % (", repetition" if repeat else ""))


if __name__ == "__main__":
    main()
