#!/usr/bin/env python3
"""Runs a command on a private X desktop of its own, the one the end-to-end tests use (Xvfb,
openbox, trayer with its 40-pixel panel), and stops the desktop when the command ends. The
command finds DISPLAY and SENTINAX_PRIVATE_DESKTOP set to that display. When the desktop cannot
start, exits 1 saying why: what the command measures needs that desktop and no other.

  private_desktop.py COMMAND [ARGS...]
"""

import os
import signal
import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from harness.desktop import Desktop  # noqa: E402
from harness.processes import Processes  # noqa: E402
from harness.session import OUTSIDE_VARIABLES  # noqa: E402


def on_termination(signum, frame):
    raise SystemExit(128 + signum)


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    signal.signal(signal.SIGTERM, on_termination)
    signal.signal(signal.SIGHUP, on_termination)
    env = {k: v for k, v in os.environ.items() if k not in OUTSIDE_VARIABLES}
    processes = Processes()
    with tempfile.TemporaryFile() as log:
        try:
            desktop = Desktop(processes, env, log).start()
        except Exception as problem:
            processes.stop_all()
            log.seek(0)
            sys.stderr.write(log.read().decode(errors="replace")[-2000:])
            sys.exit(f"The private desktop did not start: {problem}")
        try:
            command_env = dict(desktop.env, SENTINAX_PRIVATE_DESKTOP=desktop.display)
            return subprocess.run(sys.argv[1:], env=command_env).returncode
        finally:
            processes.stop_all()


if __name__ == "__main__":
    sys.exit(main())
