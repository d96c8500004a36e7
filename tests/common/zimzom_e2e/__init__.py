# SPDX-License-Identifier: GPL-3.0-or-later
"""What the end-to-end scripts share: starting the trainer, finding its
windows, reading it through the accessibility bus, real drags and keys, and
waiting for a condition. Runs inside tests/e2e/xvfb_munkamenet.sh; CTest puts
this package on PYTHONPATH.
"""
import re
import subprocess
import time

import pyatspi

MAIN = "Zimzom Szorzótábla"
SETTINGS = MAIN + " - Dialog Caption"
HELP = MAIN + " - Súgó"
ABOUT = MAIN + " - Névjegy"


# A tile's description ends with its place in the row; the task boxes hang
# below the task sentence, and the empty gap is read as "hiányzik".
TILE = re.compile(r"(\d+)\. válaszlehetőség a \d+ közül$")
EMPTY_GAP = "hiányzik"


def tile_index(node):
    """The index of an answer tile in its row, None for any other node."""
    if node.getRoleName() != "push button":
        return None
    match = TILE.search(node.description or "")
    return int(match.group(1)) - 1 if match else None


def task_node(nodes):
    """The task sentence: the node whose five children are the task boxes."""
    for node in nodes:
        if node.getRoleName() == "panel" and node.childCount == 5:
            return node
    return None


def task_boxes(nodes):
    """The five task boxes by index, the children of the task sentence."""
    task = task_node(nodes)
    return {} if task is None else {i: task.getChildAtIndex(i) for i in range(task.childCount)}


def box_text(node):
    """What a task box shows: its name, or nothing for the empty gap."""
    return "" if node.getRoleName() == "push button" and node.name == EMPTY_GAP else node.name


def wait_for(what, check, timeout=20.0):
    """The first true value of check(), tried every 50 ms until timeout."""
    end = time.time() + timeout
    while time.time() < end:
        value = check()
        if value:
            return value
        time.sleep(0.05)
    raise AssertionError("timed out waiting for " + what)


def xdotool(*args):
    subprocess.run(["xdotool", *map(str, args)], check=True)


def screenshot(path, window="root"):
    """The whole screen, or one X window with its frame."""
    if window == "root":
        subprocess.run(["import", "-window", "root", path], check=True)
    else:
        subprocess.run(["import", "-frame", "-window", window, path], check=True)


def windows(caption):
    """The X ids of the visible windows called exactly `caption`."""
    return subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % caption],
                          capture_output=True, text=True).stdout.split()


def window(caption):
    found = windows(caption)
    return found[0] if found else None


def key_to(caption, *keys, timeout=20.0):
    """Focuses the window called `caption` (once it is there) and presses keys.
    Under a bare X server focus does not come back by itself when a dialog
    closes."""
    xdotool("windowfocus", "--sync", wait_for("the window " + caption, lambda: window(caption), timeout))
    xdotool("key", *keys)


def wait_for_registry(timeout=60.0):
    """The registry comes up on the first question; a program that starts
    before it may never be listed."""
    wait_for("the accessibility registry", lambda: pyatspi.Registry.getDesktop(0).childCount >= 0, timeout)


def walk(node, found=None, into=lambda node: True):
    """`node` and everything below it, depth first; `into` decides whether a
    node's children are read."""
    found = [] if found is None else found
    found.append(node)
    if into(node):
        for i in range(node.childCount):
            child = node.getChildAtIndex(i)
            if child is not None:
                walk(child, found, into)
    return found


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def enabled(node):
    return node.getState().contains(pyatspi.STATE_ENABLED)


def checked(node):
    return node.getState().contains(pyatspi.STATE_CHECKED)


def extents(node):
    return node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)


def centre(node):
    e = extents(node)
    return e.x + e.width // 2, e.y + e.height // 2


def drag(x0, y0, x1, y1, steps=12, pause=0.03):
    """A real drag with the left button, in steps, as a hand makes it."""
    xdotool("mousemove", "--sync", x0, y0)
    xdotool("mousedown", 1)
    for s in range(1, steps + 1):
        xdotool("mousemove", "--sync", x0 + (x1 - x0) * s // steps, y0 + (y1 - y0) * s // steps)
        time.sleep(pause)
    xdotool("mouseup", 1)


def action(node, name):
    """Runs the accessible action called `name` of `node`."""
    actions = node.queryAction()
    for i in range(actions.nActions):
        if actions.getName(i) == name:
            actions.doAction(i)
            return
    raise AssertionError("%s has no action %s" % (node.name, name))


def answer_of(task):
    """The missing number of a row such as ['7', '·', '8', '=', '']."""
    gap = task.index("")
    a, op, b, c = task[0], task[1], task[2], task[4]
    if gap == 4:
        return str(int(a) * int(b)) if op == "·" else str(int(a) // int(b))
    if gap == 0:
        return str(int(c) // int(b)) if op == "·" else str(int(c) * int(b))
    return str(int(c) // int(a)) if op == "·" else str(int(a) // int(c))


class Trainer:
    """The real trainer as a process and as seen on the accessibility bus."""

    def __init__(self, command, timeout=60.0):
        self.timeout = timeout
        self.process = subprocess.Popen([command] if isinstance(command, str) else list(command))
        self.app = wait_for("the trainer on the accessibility bus", self._find_app, timeout=timeout)
        wait_for("the task row", lambda: len(self.boxes()) == 5, timeout=timeout)

    def _find_app(self):
        if self.process.poll() is not None:
            raise AssertionError("the trainer ended with status %d" % self.process.returncode)
        desktop = pyatspi.Registry.getDesktop(0)
        desktop.clear_cache()
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            # By process (valgrind keeps it): the application's accessible
            # name is its ASCII application name, not the program's file name.
            if app is not None and app.get_process_id() == self.process.pid:
                return app
        return None

    def nodes(self):
        self.app.clear_cache()
        return walk(self.app)

    def boxes(self):
        """The five task elements by index."""
        return task_boxes(self.nodes())

    def sentence(self):
        """The task as a screen reader reads it."""
        task = task_node(self.nodes())
        return task.name if task is not None else None

    def tiles(self):
        """The tiles in the row (shown ones) by index."""
        result = {}
        for node in self.nodes():
            index = tile_index(node)
            if index is not None and showing(node):
                result[index] = node
        return result

    def task(self):
        """What the five task elements show, "" for the empty gap."""
        boxes = self.boxes()
        return [box_text(boxes[i]) for i in range(5)]

    def statistics(self):
        for node in self.nodes():
            if node.name.startswith("Megoldva: "):
                return node.name
        return None

    def wait_statistics(self, prefix):
        return wait_for(prefix, lambda: (self.statistics() or "").startswith(prefix), timeout=self.timeout)

    def done_button(self):
        for node in self.nodes():
            if node.getRoleName() == "push button" and node.name == "Kész":
                return node
        raise AssertionError("no Kész button")

    def frames(self):
        return [n for n in self.nodes() if n.getRoleName() in ("frame", "dialog")]

    def dialog(self, caption):
        """The showing top-level window called `caption`, or None."""
        self.app.clear_cache()
        for i in range(self.app.childCount):
            w = self.app.getChildAtIndex(i)
            if w is not None and w.name == caption and showing(w):
                return w
        return None

    def drag(self, tile, target):
        drag(*centre(tile), *centre(target))

    def key(self, *keys, caption=MAIN):
        key_to(caption, *keys, timeout=self.timeout)

    def set_options(self, wanted):
        """Opens the settings (F3), sets the named check boxes and option
        buttons (True: checked), confirms with Enter."""
        self.key("F3")
        dialog = wait_for("the settings", lambda: self.dialog(SETTINGS), timeout=self.timeout)
        dialog.clear_cache()
        for node in walk(dialog):
            if node.getRoleName() in ("check box", "radio button") and node.name in wanted:
                if checked(node) != wanted[node.name]:
                    xdotool("mousemove", *centre(node), "click", 1)
        self.key("Return", caption=SETTINGS)
        wait_for("the settings to close", lambda: not window(SETTINGS), timeout=self.timeout)

    def close(self):
        if self.process.poll() is None:
            self.process.terminate()
        self.process.wait(timeout=10)
