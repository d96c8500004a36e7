#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Windows under a real window manager: openbox on the private X server, the
real programs, every window measured with its frame as the user sees it.

    ablakok_e2e.py trainer PROGRAM    main, settings, help, About, congratulation
    ablakok_e2e.py viewer PROGRAM     the page viewer opens maximised
"""
import re
import subprocess
import sys
import time

from zimzom_e2e import Trainer, answer_of, wait_for, xdotool

TOLERANCE = 1  # pixels


def run(*args):
    return subprocess.run(list(map(str, args)), check=True, capture_output=True, text=True).stdout


def screen_size():
    m = re.search(r"dimensions:\s+(\d+)x(\d+) pixels", run("xdpyinfo"))
    return int(m.group(1)), int(m.group(2))


def start_window_manager():
    wm = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def managed():
        if wm.poll() is not None:
            raise AssertionError("openbox ended with status %d" % wm.returncode)
        return "window id #" in run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK")
    wait_for("openbox to manage the screen", managed)
    return wm


def clients():
    out = run("xprop", "-root", "_NET_CLIENT_LIST")
    return [int(w, 16) for w in re.findall(r"0x[0-9a-f]+", out)]


class Rect:
    def __init__(self, x, y, w, h):
        self.x, self.y, self.w, self.h = x, y, w, h

    def __repr__(self):
        return "%dx%d+%d+%d" % (self.w, self.h, self.x, self.y)


def client_rect(wid):
    out = run("xwininfo", "-id", wid)
    num = {k: int(re.search(k + r":\s+(-?\d+)", out).group(1))
           for k in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")}
    return Rect(num["Absolute upper-left X"], num["Absolute upper-left Y"], num["Width"], num["Height"])


def outer_rect(wid):
    """The client rectangle grown by the frame the window manager announced."""
    c = client_rect(wid)
    m = re.search(r"= (\d+), (\d+), (\d+), (\d+)", run("xprop", "-id", wid, "_NET_FRAME_EXTENTS"))
    if not m:
        return None
    left, right, top, bottom = map(int, m.groups())
    return Rect(c.x - left, c.y - top, c.w + left + right, c.h + top + bottom)


def off_centre(r, screen):
    """How far the rectangle's centre lies right of and below the screen's."""
    return (r.x + r.w / 2 - screen[0] / 2, r.y + r.h / 2 - screen[1] / 2)


def settle(what, wid, check, timeout=10.0):
    """Waits until check(outer) holds; the window manager and the program may
    move the window a few times after it appears. Fails with the last
    measurement."""
    last = [None]

    def ok():
        try:
            last[0] = outer_rect(wid)
        except subprocess.CalledProcessError:
            return False
        return last[0] is not None and check(last[0])
    try:
        wait_for(what, ok, timeout)
    except AssertionError:
        raise AssertionError("%s: the window is %r" % (what, last[0]))
    return last[0]


def centred(screen):
    return lambda r: all(abs(d) <= TOLERANCE for d in off_centre(r, screen))


def new_window(before, timeout=20.0):
    def found():
        new = [w for w in clients() if w not in before]
        return new[-1] if new else None
    return wait_for("a new window", found, timeout)


def trainer(program):
    screen = screen_size()
    t = Trainer(program)
    try:
        main = wait_for("the main window", lambda: next(iter(clients()), None))
        width = round(0.9 * screen[0])
        r = settle("main window: outer width %d, centred" % width, main,
                   lambda r: abs(r.w - width) <= TOLERANCE and centred(screen)(r))
        print("main window", r, "off centre", off_centre(r, screen))

        # The help window ignores Escape: the window manager closes it.
        for name, key, close in (("settings", "F3", "Escape"), ("help", "F1", "alt+F4")):
            before = clients()
            xdotool("key", key)
            wid = new_window(before)
            r = settle(name + " centred", wid, centred(screen))
            print(name, r, "off centre", off_centre(r, screen))
            xdotool("key", close)
            wait_for(name + " closed", lambda: wid not in clients())

        # The About window's client area stands where it was designed,
        # 2340 and 1935 twips from the screen's corner.
        before = clients()
        xdotool("key", "alt+s")
        time.sleep(0.3)
        xdotool("key", "n")
        wid = new_window(before)
        wait_for("About at its designed place",
                 lambda: (abs(client_rect(wid).x - 156) <= TOLERANCE
                          and abs(client_rect(wid).y - 129) <= TOLERANCE))
        print("About client area", client_rect(wid))
        xdotool("key", "Escape")
        wait_for("About closed", lambda: wid not in clients())

        # The congratulation window after a right answer; it closes itself
        # after 1.5 s, so it is measured while it is there.
        task = t.task()
        gap = task.index("")
        answer = answer_of(task)
        right = [tile for tile in t.tiles().values() if tile.name == answer][0]
        t.drag(right, t.boxes()[gap])
        wait_for("the gap to show " + answer, lambda: t.boxes()[gap].name == answer)
        before = clients()
        xdotool("key", "Return")
        wid = new_window(before)
        r = settle("congratulation centred", wid, centred(screen), timeout=1.4)
        print("congratulation", r, "off centre", off_centre(r, screen))
        assert t.process.poll() is None, "the trainer ended"
    finally:
        t.close()


def viewer(program):
    screen = screen_size()
    process = subprocess.Popen([program])

    def current():
        """The viewer's window now: the web view makes Qt replace the first
        one, so an id is never kept across waits."""
        if process.poll() is not None:
            raise AssertionError("the viewer ended with status %d" % process.returncode)
        return next(iter(clients()), None)

    def ask(what, wid):
        try:
            return run("xprop", "-id", wid, what)
        except subprocess.CalledProcessError:  # the window went meanwhile
            return ""

    def maximised():
        wid = current()
        state = ask("_NET_WM_STATE", wid) if wid else ""
        return wid if "_NET_WM_STATE_MAXIMIZED_VERT" in state and "_NET_WM_STATE_MAXIMIZED_HORZ" in state \
            else None

    try:
        wait_for("the viewer's window", current, timeout=60)
        # By the time the start page has a title the web view is in place.
        wait_for("the start page's title",
                 lambda: re.search(r'_NET_WM_NAME\(UTF8_STRING\) = "(?!Working\.\.\.")[^"]+"',
                                   ask("_NET_WM_NAME", current() or 0)), timeout=60)
        wid = wait_for("the viewer maximised in _NET_WM_STATE", maximised, timeout=20)
        print("viewer maximised:", ask("_NET_WM_STATE", wid).strip(), outer_rect(wid))

        # Restored, as a user does it with a double click on the title bar:
        # 90 % of the screen, centred, frame and all.
        r = outer_rect(wid)
        xdotool("mousemove", "--sync", r.x + r.w // 2, r.y + 5)
        xdotool("click", "--repeat", 2, "--delay", 80, 1)
        wait_for("the viewer restored", lambda: "MAXIMIZED" not in ask("_NET_WM_STATE", wid))
        size = (round(0.9 * screen[0]), round(0.9 * screen[1]))
        r = settle("restored viewer: outer size %dx%d, centred" % size, wid,
                   lambda r: (abs(r.w - size[0]) <= TOLERANCE and abs(r.h - size[1]) <= TOLERANCE
                              and centred(screen)(r)))
        print("viewer restored", r, "off centre", off_centre(r, screen))
        assert process.poll() is None, "the viewer ended"
    finally:
        process.terminate()
        process.wait(timeout=20)


def main():
    which, program = sys.argv[1], sys.argv[2]
    wm = start_window_manager()
    try:
        {"trainer": trainer, "viewer": viewer}[which](program)
    finally:
        wm.terminate()
        wm.wait(timeout=10)
    print("windows under a window manager: %s passed" % which)


if __name__ == "__main__":
    main()
