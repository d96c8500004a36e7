#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Monkey test: the real trainer under Xvfb played at random, as fast as it
takes input, with real mouse drags and key presses; everything it shows is
read through the accessibility bus.

    majom.py PROGRAM [ACTIONS] [SEED]

ACTIONS (default 300, or ZIMZOM_MAJOM_LEPES) bounds the run and SEED (default
a fixed number, or ZIMZOM_MAJOM_MAG) chooses the actions, so the test command
plays the same run on every machine. For exploring, ZIMZOM_MAJOM_MASODPERC
bounds the run by time instead and ZIMZOM_MAJOM_MAG=ora takes the seed from
the clock; the seed is printed at the start so a failing run can be repeated.
A failure leaves a screenshot, majom_hiba.png, in ZIMZOM_MAJOM_MAPPA (the
test's folder in the build tree under CTest), else in a new temporary folder;
never in the folder the script was started from.

Checked after every action: the program runs and answers on the bus within a
few seconds; at most one tile is out of the row, and only
while the gap shows its number; exactly one tile (or the gap) carries the
right answer; the statistics line has its exact format, its counters never go
down, a checked row counts exactly once and right or wrong as the row was,
and nothing is counted without a row being placed. The accessibility bus may
hand out a name cached from the moment a tile was made, so a broken rule is
read a second time, 0.3 s later, before the run fails.
"""
import os
import random
import re
import subprocess
import sys
import tempfile
import time

from gi.repository import Atspi, GLib
from zimzom_e2e import HELP, MAIN, SETTINGS, Trainer, answer_of, enabled, showing, walk, wait_for_registry, windows
from zimzom_e2e import box_text, centre, extents, task_boxes, tile_index, xdotool
from zimzom_e2e import wait_for as wait_for_e2e

STATISTICS = re.compile(r"^Megoldva: (\d+), Hiba: (\d+)(, egy feladatra jutó idő: \d+:\d\d:\d\d)?$")
RESPONSE_LIMIT = 10.0  # seconds the program may take to answer on the bus


class Failure(AssertionError):
    pass


def wait_for(what, check_, timeout):
    try:
        return wait_for_e2e(what, check_, timeout=timeout)
    except AssertionError as e:
        raise Failure(str(e)) from None


def check(condition, message):
    if not condition:
        raise Failure(message)


class View:
    """One reading of everything the trainer shows."""

    def __init__(self, monkey):
        started = time.time()
        app = monkey.trainer.app
        app.clear_cache()
        self.windows = {}  # caption -> node, showing top-level windows only
        self.boxes, self.tiles, self.hidden_tiles = {}, {}, {}
        self.statistics, self.done_button, self.nodes = None, None, []
        for i in range(app.childCount):
            window = app.getChildAtIndex(i)
            if window is None or not showing(window):
                continue
            self.windows.setdefault(window.name, []).append(window)
            # The item lists are read only when the dialog is used.
            walk(window, self.nodes, into=lambda node: node.getRoleName() != "combo box")
        monkey.response(time.time() - started)
        self.boxes = {i: box_text(box) for i, box in task_boxes(self.nodes).items()}
        for node in self.nodes:
            index = tile_index(node)
            if index is not None:
                (self.tiles if showing(node) else self.hidden_tiles)[index] = node
            elif node.getRoleName() == "label" and node.name.startswith("Megoldva"):
                self.statistics, self.statistics_node = node.name, node
            elif node.getRoleName() == "push button" and node.name == "Kész":
                self.done_button = node

    def task(self):
        return [self.boxes.get(i, "") for i in range(5)]

    def counters(self):
        match = STATISTICS.match(self.statistics or "")
        check(match, "statistics line has not its format: %r" % self.statistics)
        solved, mistakes = int(match.group(1)), int(match.group(2))
        check(bool(match.group(3)) == (solved > 0),
              "time part %s with %d solved: %r" % ("shown" if match.group(3) else "missing", solved,
                                                   self.statistics))
        return solved, mistakes

    def only_main(self):
        return list(self.windows) == [MAIN] and len(self.windows[MAIN]) == 1

    def done_enabled(self):
        return self.done_button is not None and enabled(self.done_button)


class Monkey:
    def __init__(self, program, actions, seconds, seed):
        self.random = random.Random(seed)
        self.actions_left = actions
        self.seconds = seconds
        # The registry comes up on the first question; a program that starts
        # before it may never be listed.
        wait_for_registry()
        self.trainer = Trainer(program)
        # Every reading asks the program itself: a cached state may lag
        # behind when nobody listens to the change events.
        self.trainer.app.set_cache_mask(Atspi.Cache.NONE)
        # Tiles: of the task shown (None: learn it from the next fresh task),
        # in force for the next task, and as stored by the last OK.
        self.tile_count = self.in_force = 6
        self.stored = None
        self.relearn = False
        self.solved = self.mistakes = 0
        self.placements = 0      # accepted drops not judged yet
        self.last_gap = None     # where the gap of the task shown stands
        self.actions = {}
        self.slowest = 0.0
        self.window = windows(MAIN)[0]

    # --- reading -------------------------------------------------------------
    def response(self, seconds):
        self.slowest = max(self.slowest, seconds)
        check(seconds < RESPONSE_LIMIT, "no answer on the accessibility bus for %.1f s" % seconds)

    def alive(self):
        check(self.trainer.process.poll() is None,
              "the trainer ended (exit status %s)" % self.trainer.process.returncode)

    def view(self):
        """Reads the windows; an object that goes away while it is read (a
        tile of the last task, a closing dialog) means reading again."""
        started = time.time()
        while True:
            self.alive()
            try:
                v = View(self)
                break
            except GLib.GError:
                self.response(time.time() - started)
        self.alive()
        return v

    def settle(self, v=None):
        """Reads the main window once no other window is open. A
        congratulation on the way is closed early with Enter or Escape, or
        left to close itself."""
        end = time.time() + 15
        decided = False
        second_look = False
        while True:
            v = v or self.view()
            if v.only_main() and v.statistics is not None and len(v.boxes) == 5:
                try:
                    self.check_row(v)
                    return v
                except Failure:
                    # The bus may hand out a name cached from the moment a
                    # tile was created; a second reading decides.
                    if second_look:
                        raise
                    second_look = True
                    self.count("second look")
                    time.sleep(0.3)
                    v = None
                    continue
            check(time.time() < end, "a window stays open: %s" % sorted(v.windows))
            # The congratulation window carries the main caption too.
            if not decided and MAIN in v.windows and len(v.windows[MAIN]) > 1:
                decided = True
                if self.random.random() < 0.7:
                    self.count("close congratulation early")
                    xdotool("key", self.random.choice(["Return", "Escape"]))
            v = None

    def check_row(self, v):
        solved, mistakes = v.counters()
        check(solved >= self.solved and mistakes >= self.mistakes,
              "counters went down: %d/%d after %d/%d" % (solved, mistakes, self.solved, self.mistakes))
        judged = (solved - self.solved) + (mistakes - self.mistakes)
        check(judged <= self.placements,
              "%d checks counted for %d placed tiles" % (judged, self.placements))
        self.placements -= judged
        if solved > self.solved:  # a right answer: the next task
            self.tile_count = None if self.relearn else self.in_force
        self.relearn = False
        self.solved, self.mistakes = solved, mistakes

        task = v.task()
        check(task.count("") <= 1 and task[1] in ("·", ":") and task[3] == "=", "odd task row %r" % task)
        shown = sorted(v.tiles)
        if self.tile_count is None:
            if "" not in task:
                return
            self.tile_count = len(shown)  # a fresh task: every tile in the row
        out = [i for i in range(self.tile_count) if i not in v.tiles]
        check(all(i < self.tile_count for i in shown),
              "tiles %r with %d in force" % (shown, self.tile_count))
        check(len(out) <= 1, "%d tiles out of the row: %r" % (len(out), out))
        gap_filled = "" not in task
        check(len(out) == (1 if gap_filled else 0),
              "%d tiles out of the row, gap %s: %r" % (len(out), "filled" if gap_filled else "empty", task))
        texts = [v.tiles[i].name for i in shown]
        check(len(set(texts)) == len(texts), "tiles with equal numbers: %r" % texts)
        if gap_filled:
            gap_text, answer = self.placed(v)
            check((answer in texts) != (gap_text == answer),
                  "answer %s: in the gap %s, on the tiles %r" % (answer, gap_text, texts))
        else:
            self.last_gap = task.index("")
            answer = answer_of(task)
            check(texts.count(answer) == 1, "answer %s on %d tiles of %r" % (answer, texts.count(answer), texts))

    def placed(self, v):
        """The number in the gap and the row's right answer."""
        task = v.task()
        check(self.last_gap is not None, "the row %r is full before any gap was seen" % task)
        row = list(task)
        row[self.last_gap] = ""
        return task[self.last_gap], answer_of(row)

    # --- acting --------------------------------------------------------------
    @staticmethod
    def log(text):
        if os.environ.get("ZIMZOM_MAJOM_NAPLO"):
            print(text, flush=True)

    def count(self, name):
        self.actions[name] = self.actions.get(name, 0) + 1

    def click(self, x, y):
        xdotool("mousemove", x, y, "click", 1)

    def key(self, key, caption=None):
        # A child clicks the window before typing; under a bare X server
        # focus does not come back by itself when a dialog or list closes.
        window = self.window
        if caption:
            found = windows(caption)
            window = found[0] if found else None
        if window:
            xdotool("windowfocus", "--sync", window)
        xdotool("key", key)

    def box_nodes(self, v):
        return task_boxes(v.nodes)

    def act_drag(self, v):
        if not v.tiles:
            return None
        # Now and then the right tile into the gap, so the game moves on.
        right = [t for t in v.tiles.values() if "" in v.task() and t.name == answer_of(v.task())]
        tile = right[0] if right and self.random.random() < 0.4 else self.random.choice(list(v.tiles.values()))
        x0, y0 = centre(tile)
        boxes = self.box_nodes(v)
        r = self.random.random()
        if r < 0.5 and self.last_gap is not None:
            x1, y1 = centre(boxes[self.last_gap])
        elif r < 0.85:
            x1, y1 = centre(self.random.choice(list(boxes.values())))
        else:  # anywhere: other tiles, the button, the labels
            e = extents(boxes[0])
            x1 = self.random.randint(e.x, e.x + 5 * e.width)
            y1 = self.random.randint(e.y - e.height // 3, e.y + 2 * e.height)
        xdotool("mousemove", x0, y0)
        xdotool("mousedown", 1)
        steps = self.random.randint(3, 8)
        for s in range(1, steps + 1):
            xdotool("mousemove", x0 + (x1 - x0) * s // steps, y0 + (y1 - y0) * s // steps)
            time.sleep(0.01)
        xdotool("mouseup", 1)
        self.count("drag")
        after = self.view()
        # A drop into the gap shows its number there; with the automatic
        # check on it may have been judged already, or be congratulated.
        changed_gap = after.task() != v.task() and "" not in after.task()
        counted = (after.statistics != v.statistics)
        if changed_gap or counted or not after.only_main():
            self.placements += 1
        return after

    def act_click_box(self, v):
        self.click(*centre(self.random.choice(list(self.box_nodes(v).values()))))
        self.count("click on a task box")

    def act_check(self, v, by_mouse):
        """Enter or a click on "Kész": a placed row is judged exactly once,
        right or wrong as it is; otherwise nothing is counted."""
        expected = None
        if v.done_enabled():
            check("" not in v.task(), "Kész enabled with an empty gap: %r" % v.task())
            gap_text, answer = self.placed(v)
            expected = (1, 0) if gap_text == answer else (0, 1)
        before = (self.solved, self.mistakes)
        if by_mouse:
            self.click(*centre(v.done_button))
            self.count("click Kész")
        else:
            # Keypad Enter belongs to the screen reader while the
            # accessibility bus is on, as it is here; Return checks.
            self.key("Return")
            self.count("Enter")
        if expected is None:
            return None
        end = time.time() + RESPONSE_LIMIT
        while True:
            after = self.settle()
            judged = (self.solved - before[0], self.mistakes - before[1])
            if judged != (0, 0):
                check(judged == expected, "checking %r counted %r, expected %r" % (v.task(), judged, expected))
                return after
            check(time.time() < end, "checking %r counted nothing" % v.task())

    def act_new_game(self, v):
        self.key("F2")
        self.count("F2")
        self.tile_count = self.in_force

    def congratulation(self):
        """The congratulation window's X id, if one is open (it carries the
        main window's caption)."""
        others = [i for i in windows(MAIN) if i != self.window]
        return others[0] if others else None

    def close_congratulation(self):
        """An automatic check that was pending when a dialog opened may
        congratulate over it; it is closed the way a child would."""
        window = self.congratulation()
        if window:
            xdotool("windowfocus", "--sync", window)
            xdotool("key", self.random.choice(["Return", "Escape"]))
            self.count("close congratulation early")
            wait_for("the congratulation to close", lambda: not self.congratulation(), timeout=RESPONSE_LIMIT)

    def open_dialog(self, key, caption):
        """Presses `key` until the window opens. A key that comes while a
        pending automatic check congratulates goes to that window instead."""
        for _ in range(3):
            self.key(key)
            self.count(key)
            try:
                wait_for(caption, lambda: self.dialog(caption) or self.congratulation(), timeout=RESPONSE_LIMIT)
            except Failure:
                # A key can be lost on a slow X server: press it again; the
                # program's answering is checked after every action anyway.
                self.log("%s: no window yet, pressing again" % key)
            dialog = self.dialog(caption)
            if dialog:
                return dialog
            self.close_congratulation()
        raise Failure("%s does not open %s" % (key, caption))

    def act_settings(self, v):
        dialog = self.open_dialog("F3", SETTINGS)
        for _ in range(self.random.randint(0, 4)):
            self.close_congratulation()
            node = self.random.choice(self.controls(dialog)[0])
            # A list that changes is told to a screen reader as a new object,
            # so the node read here is gone after the change.
            role, name = node.getRoleName(), node.name
            self.click(*centre(node))
            if role == "combo box":
                # The open list has the keyboard.
                for _ in range(self.random.randint(0, 20)):
                    xdotool("key", self.random.choice(["Down", "Up"]))
                xdotool("key", "Return")  # takes the item and closes the list
                wait_for("the list to close", lambda: self.dialog(SETTINGS), timeout=RESPONSE_LIMIT)
            self.count("settings control")
            self.log("settings: clicked %s %r" % (role, name))
        confirm = self.random.random() < 0.6
        by_click = self.random.random() < 0.5
        self.count("settings OK" if confirm else "settings Mégsem")
        self.log("settings: %s" % ("OK" if confirm else "Mégsem"))
        for _ in range(5):
            self.close_congratulation()
            controls, buttons = self.controls(dialog)
            combos = {self.combo_size(n): n for n in controls if n.getRoleName() == "combo box"}
            tiles = int(combos[5].name)
            if by_click:
                self.click(*centre(buttons["OK" if confirm else "Mégsem"]))
            else:
                self.key("Return" if confirm else "Escape", SETTINGS)
            closed = lambda: not self.dialog(SETTINGS) or self.congratulation()  # noqa: E731
            wait_for("the settings dialog to close", closed, timeout=RESPONSE_LIMIT)
            if not self.dialog(SETTINGS):
                break
        check(not self.dialog(SETTINGS), "the settings dialog does not close")
        if confirm:
            # OK stores the choices and makes a new task with them.
            self.tile_count = self.in_force = self.stored = tiles
        else:
            # "Mégsem" goes back to what is stored; a list with nothing
            # stored yet keeps what it shows.
            self.in_force = tiles if self.stored is None else self.stored
        if self.view().statistics != v.statistics:
            # A pending automatic check judged a row while the dialog was
            # open; a next task was made from the choices shown then.
            self.relearn = True

    def act_help(self, v):
        self.open_dialog("F1", HELP)
        self.key("Escape", HELP)  # the help window has no cancel key: it stays
        self.key("Return", HELP)
        wait_for("the help window to close", lambda: not self.dialog(HELP), timeout=RESPONSE_LIMIT)

    def act_click_anywhere(self, v):
        # The client area down to the statistics line; the maker line below
        # it would start the page viewer, which is another test's business.
        top = extents(self.box_nodes(v)[0])
        bottom = extents(v.statistics_node)
        x = self.random.randint(top.x - 5, top.x + 5 * top.width)
        y = self.random.randint(top.y - top.height // 3, bottom.y + bottom.height)
        self.click(x, y)
        self.count("click anywhere")

    def dialog(self, caption):
        return self.trainer.dialog(caption)

    @staticmethod
    def controls(dialog):
        """The dialog's enabled option buttons, check boxes and lists, and its
        push buttons by caption."""
        found, buttons = [], {}

        def walk(node):
            role = node.getRoleName()
            if role in ("radio button", "check box", "combo box"):
                if enabled(node):
                    found.append(node)
                return
            if role == "push button":
                buttons[node.name] = node
                return
            for i in range(node.childCount):
                child = node.getChildAtIndex(i)
                if child is not None:
                    walk(child)
        dialog.clear_cache()
        walk(dialog)
        return found, buttons

    @staticmethod
    def combo_size(combo):
        for i in range(combo.childCount):
            lst = combo.getChildAtIndex(i)
            if lst is not None and lst.getRoleName() == "list":
                return lst.childCount
        return 0

    # --- the run -------------------------------------------------------------
    def go_on(self, steps, started):
        if self.seconds is not None:
            return time.time() - started < self.seconds
        return steps < self.actions_left

    def run(self):
        started = time.time()
        xdotool("windowfocus", "--sync", self.window)
        v = self.settle()
        steps = 0
        actions = [self.act_drag, self.act_click_box, lambda v: self.act_check(v, False),
                   lambda v: self.act_check(v, True), self.act_new_game, self.act_settings,
                   self.act_help, self.act_click_anywhere]
        while self.go_on(steps, started):
            action = self.random.choices(actions, weights=[8, 2, 4, 1, 1, 1, 0.3, 1])[0]
            t0 = time.time()
            try:
                result = action(v)
            except GLib.GError:
                # What the action aimed at went away meanwhile (an automatic
                # check made a new task): the screen is read again.
                self.count("target gone")
                result = None
            t1 = time.time()
            steps += 1
            v = self.settle(result)
            if os.environ.get("ZIMZOM_MAJOM_NAPLO"):
                print("%-20s %.2f s + %.2f s  %s" % (getattr(action, "__name__", "check"), t1 - t0,
                                                    time.time() - t1, v.statistics), flush=True)
        return steps, time.time() - started


def screenshot(folder):
    """The screen as the failure left it, in the run's own folder."""
    if folder:
        os.makedirs(folder, exist_ok=True)
    else:
        folder = tempfile.mkdtemp(prefix="zimzom-majom-")
    path = os.path.join(folder, "majom_hiba.png")
    if subprocess.run(["import", "-window", "root", path], check=False).returncode == 0:
        print("screenshot:", path)


def main():
    program = sys.argv[1]
    actions = int(sys.argv[2] if len(sys.argv) > 2 else os.environ.get("ZIMZOM_MAJOM_LEPES", 300))
    seconds = os.environ.get("ZIMZOM_MAJOM_MASODPERC")
    seconds = float(seconds) if seconds else None
    seed = sys.argv[3] if len(sys.argv) > 3 else os.environ.get("ZIMZOM_MAJOM_MAG", "20261213")
    seed = time.time_ns() % 10**9 if seed == "ora" else int(seed)
    bound = "%g s" % seconds if seconds is not None else "%d actions" % actions
    print("monkey: seed %d, %s (repeat with ZIMZOM_MAJOM_MAG=%d)" % (seed, bound, seed), flush=True)
    monkey = Monkey(program, actions, seconds, seed)
    try:
        steps, elapsed = monkey.run()
    except Failure as e:
        print("FAIL:", e)
        print("actions so far:", monkey.actions)
        if monkey.trainer.process.poll() is None:
            # A second look half a second later tells a passing state from a
            # lasting one.
            time.sleep(0.5)
            try:
                v = View(monkey)
                print("half a second later: windows %s, row %r, tiles %r, hidden %r, %r"
                      % (sorted(v.windows), v.task(), {i: t.name for i, t in v.tiles.items()},
                         sorted(v.hidden_tiles), v.statistics))
            except (Failure, GLib.GError) as again:
                print("half a second later:", again)
        screenshot(os.environ.get("ZIMZOM_MAJOM_MAPPA"))
        print("majom: 0 passed, 1 failed")
        sys.exit(1)
    finally:
        monkey.trainer.close()
    print("actions:", ", ".join("%s %d" % kv for kv in sorted(monkey.actions.items())))
    print("%d steps in %.1f s: %.1f actions/s; solved %d, mistakes %d; slowest answer on the bus %.2f s"
          % (steps, elapsed, sum(monkey.actions.values()) / elapsed, monkey.solved, monkey.mistakes,
             monkey.slowest))
    print("majom: 1 passed, 0 failed")


if __name__ == "__main__":
    main()
