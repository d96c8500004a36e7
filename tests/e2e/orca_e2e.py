#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The game as a blind child hears it: Debian's Orca, in Hungarian, reads the
real trainer on a private X server, and every assertion is on what Orca says
(the SPEECH OUTPUT lines of its debug file), not on the accessibility tree.

    orca_e2e.py PROGRAM

Runs inside xvfb_munkamenet.sh (a private X server, session bus and
accessibility bus). The tree is read only to know which tile is the answer.
"""
import os
import re
import subprocess
import sys
import tempfile

import pyatspi

from zimzom_e2e import MAIN, SETTINGS, Trainer, answer_of, centre, checked, showing, wait_for, walk, window, xdotool

HERE = os.path.dirname(os.path.abspath(__file__))
TIMEOUT = 30.0
PRAISES = ["Te vagy a legjobb!", "Szép munka!", "Ügyes vagy!", "Nagyon büszke vagyok rád!", "Jól dolgoztál!",
           "Gratulálok!", "Ez igen, nagyszerű!", "Hurrá! Győztél!", "Minden elismerésem a Tiéd!",
           "Dobogós helyezés!"]
WORDS = {"·": "szorozva", ":": "osztva", "=": "egyenlő", "": "hiányzik"}
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)' ?(\{.*\})?$")
BRAILLE = re.compile(r"BRAILLE LINE: +'(.*)'$")
PADDING = re.compile(r"\S {2,}")


def sentence(task):
    """The task row as Orca must say it: "7 szorozva 8 egyenlő hiányzik"."""
    return " ".join(WORDS.get(e, e) for e in task)


class Speech:
    """What Orca has said, read from its line-buffered debug file as it grows."""

    def __init__(self, path):
        self.path = path
        self.lines = []
        self.braille = []
        self.offset = 0

    def read(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as f:
                f.seek(self.offset)
                text = f.read()
        except FileNotFoundError:
            return self.lines
        # A line still being written waits for its end.
        end = text.rfind("\n") + 1
        self.offset += len(text[:end].encode("utf-8"))
        for line in text[:end].splitlines():
            match = SPEECH.search(line)
            if match:
                self.lines.append(match.group(1))
                print("  orca:", match.group(1))
            match = BRAILLE.search(line)
            if match:
                self.braille.append(match.group(1))
        return self.lines

    def mark(self):
        return len(self.read())

    def since(self, mark):
        return self.read()[mark:]

    def wait(self, what, mark, check, timeout=TIMEOUT):
        """The first utterance after `mark` for which check() holds."""
        def found():
            for said in self.since(mark):
                if check(said):
                    return said
            return None
        try:
            return wait_for(what, found, timeout)
        except AssertionError:
            raise AssertionError("Orca did not say %s; it said: %r" % (what, self.since(mark)))

    def wait_text(self, text, mark, timeout=TIMEOUT):
        return self.wait('"%s"' % text, mark, lambda said: text in said, timeout)

    def caught_up(self, text, mark):
        """Waits until Orca has said `text` before the next key; a program
        that never makes it say so is caught by the checks, not here."""
        try:
            self.wait_text(text, mark)
        except AssertionError as e:
            print("  (not in step:", e, ")")


def hungarian_locale(work):
    """hu_HU.UTF-8 generated into a private folder: the machine may have none."""
    folder = os.path.join(work, "locale")
    os.makedirs(folder, exist_ok=True)
    subprocess.run(["localedef", "-i", "hu_HU", "-f", "UTF-8", os.path.join(folder, "hu_HU.UTF-8")],
                   check=True, stdout=subprocess.DEVNULL)
    return {"LOCPATH": folder, "LANG": "hu_HU.UTF-8", "LANGUAGE": "hu", "LC_ALL": "hu_HU.UTF-8"}


def focused(trainer):
    for node in trainer.nodes():
        if node.getState().contains(pyatspi.STATE_FOCUSED):
            return node
    return None


def counters(trainer):
    """Solved and mistakes, as the statistics line shows them."""
    match = re.match(r"Megoldva: (\d+),? +Hiba: (\d+)", trainer.statistics() or "")
    return (int(match.group(1)), int(match.group(2))) if match else None


def wait_counters(trainer, solved, mistakes):
    wait_for("Megoldva: %d, Hiba: %d" % (solved, mistakes), lambda: counters(trainer) == (solved, mistakes))


def go_to_tile(trainer, name):
    """Home, then Right until the tile called `name` has the focus."""
    xdotool("key", "Home")
    wait_for("the first tile focused", lambda: (focused(trainer) is not None
                                                 and focused(trainer).name == trainer.tiles()[min(trainer.tiles())].name))
    for _ in range(7):
        if focused(trainer).name == name:
            return
        before = focused(trainer).name
        xdotool("key", "Right")
        wait_for("the focus to move", lambda: focused(trainer) is not None and focused(trainer).name != before)
    raise AssertionError("no tile " + name)


def main_window():
    xdotool("windowfocus", "--sync", wait_for("the main window", lambda: window(MAIN)))


def play(trainer, speech, failures):
    def check(name, step):
        """A named assertion; the run goes on so every failing one is listed."""
        try:
            step()
            print("PASS", name)
        except AssertionError as e:
            print("FAIL", name, "--", e)
            failures.append(name)

    main_window()
    task = trainer.task()
    answer = answer_of(task)
    gap = task.index("")

    check("the task at start", lambda: speech.wait_text(sentence(task), 0))
    mark = speech.mark()

    wrong = [t.name for t in trainer.tiles().values() if t.name != answer][-1]
    go_to_tile(trainer, wrong)
    mark = speech.mark()
    xdotool("key", "space")
    wait_for("the gap to show " + wrong, lambda: trainer.task()[gap] == wrong)
    filled = list(task)
    filled[gap] = wrong
    check("Space: the row with the placed number", lambda: speech.wait_text(sentence(filled), mark))

    mark = speech.mark()
    xdotool("key", "Return")
    wait_counters(trainer, 0, 1)
    check("Return is echoed", lambda: speech.wait("the echo of Enter", mark, lambda s: s.strip() == "enter"))
    check("a wrong answer after Enter", lambda: speech.wait(
        "Nem jó with the counters", mark, lambda s: "Nem jó, próbáld újra!" in s and "Hiba: 1" in s))

    mark = speech.mark()
    xdotool("key", "BackSpace")
    wait_for("the gap empty", lambda: trainer.task()[gap] == "")
    check("Backspace: the number came back", lambda: speech.wait(
        "the tile back in the row", mark, lambda s: wrong in s and "visszakerült" in s))

    # Keypad Enter is Orca's "where am I": it tells where the focus is and
    # checks nothing.
    go_to_tile(trainer, wrong)
    mark = speech.mark()
    xdotool("key", "space")
    wait_for("the gap to show " + wrong, lambda: trainer.task()[gap] == wrong)
    # "Where am I" tells what Orca stands on: it must have moved on first.
    speech.caught_up(sentence(filled), mark)
    mark = speech.mark()
    xdotool("key", "KP_Enter")

    def where_am_i():
        # Only "where am I" tells a button's key, the tile's Space.
        speech.wait("where am I (the focused tile and its key)", mark, lambda s: s.strip() == "Space")
        assert counters(trainer) == (0, 1), trainer.statistics()
    check("keypad Enter reaches Orca", where_am_i)
    mark = speech.mark()
    xdotool("key", "BackSpace")
    wait_for("the gap empty", lambda: trainer.task()[gap] == "")
    speech.caught_up("visszakerült", mark)

    go_to_tile(trainer, answer)
    xdotool("key", "space")
    wait_for("the gap to show " + answer, lambda: trainer.task()[gap] == answer)
    solved, mistakes = counters(trainer)[0] + 1, counters(trainer)[1]
    mark = speech.mark()
    xdotool("key", "Return")
    wait_counters(trainer, solved, mistakes)
    next_task = wait_for("the next task", lambda: "" in trainer.task() and trainer.task())
    check("a right answer after Enter, with the next task", lambda: speech.wait(
        "Jó válasz with the counters and the next task", mark,
        lambda s: "Jó válasz!" in s and "Megoldva: %d" % solved in s and sentence(next_task) in s))

    # F2 with the focus already on the first tile: no focus change to tell it.
    xdotool("key", "Home")
    wait_for("the first tile focused", lambda: focused(trainer) is not None
             and focused(trainer).name == trainer.tiles()[0].name)
    mark = speech.mark()
    xdotool("key", "F2")
    check("F2 is echoed", lambda: speech.wait("the echo of F2", mark, lambda s: s.strip() == "F2"))
    check("F2 on the first tile: the new task", lambda: speech.wait(
        "the new task", mark, lambda s: sentence(trainer.task()) in s and "Új feladat" in s))

    # The settings: each list's caption and value, the new value on Down;
    # congratulations and the automatic check switched on by keys.
    mark = speech.mark()
    xdotool("key", "F3")
    wait_for("the settings", lambda: window(SETTINGS))
    xdotool("windowfocus", "--sync", window(SETTINGS))
    # Orca skips focus changes in a window it has not taken for the active
    # one yet: the keys wait until it has said so.
    speech.caught_up("Dialog Caption", mark)
    seen = set()

    def dialog_focus():
        dialog = trainer.dialog(SETTINGS)
        if dialog is None:
            return None
        dialog.clear_cache()
        for node in walk(dialog):
            if node.getState().contains(pyatspi.STATE_FOCUSED):
                return node
        return None

    for _ in range(20):
        before = dialog_focus()
        m = speech.mark()
        xdotool("key", "Tab")
        node = wait_for("the focus to move in the settings", lambda: dialog_focus() not in (None, before)
                        and dialog_focus())
        print("  settings focus:", node.getRoleName(), node.name)
        # The first list Tab reaches is the maximum's (the table's is off
        # while random practice is chosen); a list is named by its value.
        if node.getRoleName() == "combo box" and node.name == "10" and "max" not in seen:
            seen.add("max")
            check("a settings list: caption and value", lambda: speech.wait(
                "the list's caption and value", m, lambda s: "maximális értéke" in s and re.search(r"\b10\b", s)))
            m = speech.mark()
            xdotool("key", "Down")
            check("a settings list: the new value", lambda: speech.wait(
                "the new value 11", m, lambda s: re.search(r"\b11\b", s)))
        elif node.getRoleName() == "check box" and node.name in ("Gratuláció megjelenítése",
                                                                    "Kész gomb automatikus megnyomása elem ledobásakor"):
            if node.name not in seen:
                seen.add(node.name)
                xdotool("key", "space")
                wait_for("the box checked", lambda: checked(node))
        if len(seen) == 3:
            break
    assert len(seen) == 3, seen
    mark = speech.mark()
    xdotool("key", "Return")
    wait_for("the settings closed", lambda: not window(SETTINGS))
    main_window()
    after = wait_for("the task after OK", lambda: "" in trainer.task() and trainer.task())

    def no_old_news():
        speech.wait("the new task after the settings", mark, lambda s: sentence(after) in s)
        old = [s for s in speech.since(mark) if "Jó válasz" in s or "Nem jó" in s]
        assert not old, old
    check("old news not spoken again after the settings", no_old_news)

    # The automatic check: wrong, then right, told without a key; the
    # congratulation window's praise, whatever its length.
    task = after
    answer, gap = answer_of(task), task.index("")
    wrong = [t.name for t in trainer.tiles().values() if t.name != answer][0]
    go_to_tile(trainer, wrong)
    mark = speech.mark()
    xdotool("key", "space")
    check("a wrong answer after the automatic check", lambda: speech.wait(
        "Nem jó with the counters", mark, lambda s: "Nem jó, próbáld újra!" in s and "Hiba: %d" % (mistakes + 1) in s))
    wait_counters(trainer, solved, mistakes + 1)
    xdotool("key", "BackSpace")
    wait_for("the gap empty", lambda: trainer.task()[gap] == "")
    go_to_tile(trainer, answer)
    mark = speech.mark()
    xdotool("key", "space")
    check("the praise of the congratulation window", lambda: speech.wait(
        "one of the praises", mark, lambda s: any(p in s for p in PRAISES)))
    wait_counters(trainer, solved + 1, mistakes + 1)
    # The settings dialog stays in the tree, hidden, once it was made.
    wait_for("the congratulation window gone", lambda: not [
        f for f in trainer.frames() if f.getRoleName() == "dialog" and showing(f)])
    main_window()
    check("a right answer after the automatic check", lambda: speech.wait(
        "Jó válasz with the counters", mark, lambda s: "Jó válasz!" in s and "Megoldva: %d" % (solved + 1) in s))

    # "Mégsem" makes no new task: back in the main window the focused tile
    # reads plain, not with the news told before the dialog.
    mark = speech.mark()
    xdotool("key", "F3")
    wait_for("the settings", lambda: window(SETTINGS))
    xdotool("windowfocus", "--sync", window(SETTINGS))
    speech.caught_up("Dialog Caption", mark)
    xdotool("key", "Escape")
    wait_for("the settings closed", lambda: not window(SETTINGS))
    mark = speech.mark()
    main_window()

    def no_news_again():
        speech.wait("the focused tile", mark, lambda s: "válaszlehetőség" in s)
        old = [s for s in speech.since(mark) if "Jó válasz" in s or "Nem jó" in s]
        assert not old, old
    check("old news not spoken again after Mégsem", no_news_again)

    # The menus: read without their widening blanks. Opened by the pointer:
    # with a screen reader Qt 6.4 hands Alt over late, and the menu bar can
    # take a late Alt release for a second press that closes the menu.
    main_window()
    menu = wait_for("the File menu", lambda: [n for n in trainer.nodes()
                                               if n.getRoleName() == "menu item" and n.name == "Fájl"])[0]
    xdotool("mousemove", "--sync", *centre(menu), "click", 1)
    mark = speech.mark()
    xdotool("key", "Down")
    check("a menu item", lambda: speech.wait_text("Új játék", mark))
    xdotool("key", "Escape")

    def no_padding():
        padded = [s for s in speech.read() + speech.braille if PADDING.search(s)]
        assert not padded, padded
    check("no runs of padding blanks in anything spoken or brailled", no_padding)


def main():
    program = sys.argv[1]
    work = tempfile.mkdtemp(prefix="orca-e2e-")
    env = dict(os.environ, **hungarian_locale(work), GSETTINGS_BACKEND="memory")
    # Congratulations and the automatic check off; the test switches them on
    # through the settings dialog.
    folder = os.path.join(os.environ["XDG_CONFIG_HOME"], "Zimzom")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, os.path.basename(program) + ".ini"), "w", encoding="utf-8") as f:
        f.write("[opt]\ngratula=0\nautokesz=0\n")

    log = os.path.join(work, "orca.log")
    prefs = os.path.join(work, "orca-prefs")
    os.makedirs(prefs)
    os.environ.update(env)
    trainer = Trainer(program)
    orca = subprocess.Popen(["/usr/bin/python3", os.path.join(HERE, "orca_indito.py"), log, prefs], env=env)
    speech = Speech(log)
    failures = []
    try:
        speech.wait_text("A képernyőolvasó bekapcsolva", 0, timeout=60)
        play(trainer, speech, failures)
        assert trainer.process.poll() is None, "the trainer ended"
    finally:
        # Only the Orca this test started.
        orca.terminate()
        try:
            orca.wait(timeout=15)
        except subprocess.TimeoutExpired:
            orca.kill()
            orca.wait()
        trainer.close()
    if failures:
        print("failed:", ", ".join(failures))
        sys.exit(1)
    print("end to end with Orca: passed")


if __name__ == "__main__":
    main()
