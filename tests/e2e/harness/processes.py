"""Child processes, each in a process group of its own, so that stopping one also stops whatever
it started (a browser stand-in, a dbus helper)."""

import os
import signal
import subprocess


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

    def stop_all(self):
        while self._started:
            self.stop(self._started[-1])
