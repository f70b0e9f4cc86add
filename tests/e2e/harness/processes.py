"""Child processes, each in a process group of its own, so that stopping one also stops whatever
it started (a browser stand-in, a dbus helper)."""

import ctypes
import os
import signal
import subprocess
import time
from pathlib import Path

PR_SET_CHILD_SUBREAPER = 36


def adopt_orphans():
    """Makes this process the parent of every orphan below it, so that a daemon that one of our
    processes leaves behind is still found, and stopped, below this process."""
    libc = ctypes.CDLL(None, use_errno=True)
    if libc.prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) != 0:
        raise OSError(ctypes.get_errno(), "prctl(PR_SET_CHILD_SUBREAPER)")


def descendants():
    """(pid, command name) of every live process below this one."""
    children = {}
    for entry in Path("/proc").iterdir():
        if not entry.name.isdigit():
            continue
        try:
            stat = (entry / "stat").read_text()
        except OSError:
            continue
        name = stat[stat.index("(") + 1:stat.rindex(")")]
        state, parent = stat[stat.rindex(")") + 2:].split()[:2]
        if state != "Z":
            children.setdefault(int(parent), []).append((int(entry.name), name))
    found, parents = [], [os.getpid()]
    while parents:
        for child in children.get(parents.pop(), []):
            found.append(child)
            parents.append(child[0])
    return found


class Processes:
    def __init__(self):
        self._started = []

    def start(self, args, **popen_args):
        process = subprocess.Popen(args, start_new_session=True, **popen_args)
        self._started.append(process)
        return process

    def stop(self, process, grace=5.0):
        """SIGTERM to the whole group, SIGKILL when the leader outlives the grace time."""
        if process in self._started:
            self._started.remove(process)
        # Once reaped, its number may already belong to another process.
        if process.poll() is not None:
            return
        for sig in (signal.SIGTERM, signal.SIGKILL):
            try:
                os.killpg(process.pid, sig)
            except ProcessLookupError:
                pass
            try:
                process.wait(timeout=grace)
                return
            except subprocess.TimeoutExpired:
                continue
        process.wait()

    def stop_all(self, grace=5.0):
        while self._started:
            self.stop(self._started[-1])
        # What escaped its group (a daemon in a session of its own) and came to us as an orphan.
        for pid, _ in descendants():
            try:
                os.kill(pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        _reap_children(grace)


def _reap_children(grace):
    """Waits for the orphans this process adopted, SIGKILL after the grace time."""
    deadline = time.monotonic() + grace
    while True:
        try:
            pid, _ = os.waitpid(-1, os.WNOHANG)
        except ChildProcessError:
            return
        if pid:
            continue
        if time.monotonic() >= deadline:
            for child, _ in descendants():
                try:
                    os.kill(child, signal.SIGKILL)
                except ProcessLookupError:
                    pass
            deadline = float("inf")
        time.sleep(0.05)
