#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Starts Debian's Orca for a test:  orca_indito.py DEBUG_FILE PREFS_DIR

What /usr/bin/orca does, less three things a test cannot have: its process
is not named "orca" (Orca's start-up looks for other processes of that name
of the same user and refuses to run beside them, and its --replace kills
them, whoever started them), it starts no speech server (every utterance is
still written to the debug file as a SPEECH OUTPUT line), and the debug file
is line-buffered, so a test can read each utterance as soon as it is said.
"""
import sys

debug_file, prefs = sys.argv[1], sys.argv[2]
sys.argv = [sys.argv[0]]

from orca import debug  # noqa: E402

debug.debugLevel = debug.LEVEL_INFO
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(debug_file, "w", buffering=1, encoding="utf-8")

from orca import orca, speech  # noqa: E402


def no_server():
    debug.println(debug.LEVEL_INFO, "SPEECH: no speech server in this test", True)


speech.init = no_server

manager = orca.getSettingsManager()
manager.activate(prefs, {})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
