#!/usr/bin/python3
"""The trainer end to end: the real program on an X server, read through the
accessibility bus, played with real mouse drags and key presses.

    jatek_e2e.py PROGRAM [SCREENSHOT_DIR]
"""
import os
import subprocess
import sys
import time

import pyatspi


def wait_for(what, check, timeout=20.0):
    end = time.time() + timeout
    while time.time() < end:
        value = check()
        if value:
            return value
        time.sleep(0.05)
    raise AssertionError("timed out waiting for " + what)


def xdotool(*args):
    subprocess.run(["xdotool", *map(str, args)], check=True)


def screenshot(folder, name):
    if folder:
        subprocess.run(["import", "-window", "root", os.path.join(folder, name)], check=True)


class Trainer:
    def __init__(self, program):
        self.process = subprocess.Popen([program])
        self.app = wait_for("the trainer on the accessibility bus", self._find_app, timeout=60)
        wait_for("the task row", lambda: len(self.boxes()) == 5)

    def _find_app(self):
        if self.process.poll() is not None:
            raise AssertionError("the trainer ended with status %d" % self.process.returncode)
        desktop = pyatspi.Registry.getDesktop(0)
        desktop.clear_cache()
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == "szorzótábla":
                return app
        return None

    def _walk(self, node, found):
        found.append(node)
        for i in range(node.childCount):
            child = node.getChildAtIndex(i)
            if child is not None:
                self._walk(child, found)
        return found

    def nodes(self):
        self.app.clear_cache()
        return self._walk(self.app, [])

    def _described(self, prefix, visible_only):
        result = {}
        for node in self.nodes():
            description = node.description or ""
            if not description.startswith(prefix):
                continue
            if visible_only and not node.getState().contains(pyatspi.STATE_SHOWING):
                continue
            result[int(description.split()[-1])] = node
        return result

    def boxes(self):
        return self._described("feladvány ", False)

    def tiles(self):
        return self._described("válasz ", True)

    def task(self):
        return [self.boxes()[i].name for i in range(5)]

    def statistics(self):
        for node in self.nodes():
            if node.name.startswith("Megoldva: "):
                return node.name
        return None

    def done_button(self):
        for node in self.nodes():
            if node.getRoleName() == "push button" and node.name == "Kész":
                return node
        raise AssertionError("no Kész button")

    def frames(self):
        return [n for n in self.nodes() if n.getRoleName() in ("frame", "dialog")]

    @staticmethod
    def centre(node):
        e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return e.x + e.width // 2, e.y + e.height // 2

    def drag(self, tile, target):
        x0, y0 = self.centre(tile)
        x1, y1 = self.centre(target)
        xdotool("mousemove", "--sync", x0, y0)
        xdotool("mousedown", 1)
        steps = 12
        for s in range(1, steps + 1):
            xdotool("mousemove", "--sync", x0 + (x1 - x0) * s // steps, y0 + (y1 - y0) * s // steps)
            time.sleep(0.03)
        xdotool("mouseup", 1)

    def close(self):
        self.process.terminate()
        self.process.wait(timeout=10)


def answer_of(task):
    """The missing number of a row such as ['7', '·', '8', '=', '']."""
    gap = task.index("")
    a, op, b, c = task[0], task[1], task[2], task[4]
    if gap == 4:
        return str(int(a) * int(b)) if op == "·" else str(int(a) // int(b))
    if gap == 0:
        return str(int(c) // int(b)) if op == "·" else str(int(c) * int(b))
    return str(int(c) // int(a)) if op == "·" else str(int(a) // int(c))


def main():
    program = sys.argv[1]
    shots = sys.argv[2] if len(sys.argv) > 2 else None
    trainer = Trainer(program)
    try:
        # A right answer: the tile leaves the row, the gap shows its number,
        # "Kész" becomes enabled; Enter judges it.
        task = trainer.task()
        gap = task.index("")
        answer = answer_of(task)
        tiles = trainer.tiles()
        right = [i for i, t in tiles.items() if t.name == answer]
        assert len(right) == 1, (task, [t.name for t in tiles.values()])
        assert not trainer.done_button().getState().contains(pyatspi.STATE_ENABLED)
        trainer.drag(tiles[right[0]], trainer.boxes()[gap])
        wait_for("the gap to show " + answer, lambda: trainer.boxes()[gap].name == answer)
        wait_for("the tile to leave the row", lambda: right[0] not in trainer.tiles())
        wait_for("Kész enabled", lambda: trainer.done_button().getState().contains(pyatspi.STATE_ENABLED))
        print("dragged", answer, "into", task)
        screenshot(shots, "feladat.png")

        frames_before = len(trainer.frames())
        xdotool("key", "Return")
        # The congratulation window opens and closes by itself.
        wait_for("the congratulation window", lambda: len(trainer.frames()) > frames_before)
        time.sleep(0.3)
        screenshot(shots, "gratulacio_valodi.png")
        wait_for("one solved task",
                 lambda: (trainer.statistics() or "").startswith("Megoldva: 1    Hiba: 0"))
        print(trainer.statistics())

        # A wrong answer: one mistake, the tile stays, "Kész" is disabled.
        task = trainer.task()
        gap = task.index("")
        answer = answer_of(task)
        tiles = trainer.tiles()
        wrong = [i for i, t in tiles.items() if t.name != answer][0]
        wrong_text = tiles[wrong].name
        trainer.drag(tiles[wrong], trainer.boxes()[gap])
        wait_for("the gap to show " + wrong_text, lambda: trainer.boxes()[gap].name == wrong_text)
        xdotool("key", "Return")
        wait_for("one mistake", lambda: (trainer.statistics() or "").startswith("Megoldva: 1    Hiba: 1"))
        assert trainer.boxes()[gap].name == wrong_text
        assert not trainer.done_button().getState().contains(pyatspi.STATE_ENABLED)
        print(trainer.statistics())
        assert trainer.process.poll() is None, "the trainer ended"
    finally:
        trainer.close()
    print("end to end: 1 passed, 0 failed")


if __name__ == "__main__":
    main()
