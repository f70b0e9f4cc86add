"""A private X desktop: Xvfb at 1920x1080, the openbox window manager and trayer as the
notification area, a 40-pixel panel at the bottom right."""

import os
import re
import select
import subprocess

from harness.waiting import WaitTimeout, wait_for
from harness.xlib import XConnection

WIDTH, HEIGHT = 1920, 1080
PANEL_HEIGHT = 40
START_SECONDS = 30
# Ready within a second or two when it works at all.
TRAY_SECONDS = 10
START_ATTEMPTS = 3

TRAYER = ["trayer", "--edge", "bottom", "--align", "right", "--widthtype", "request",
          "--height", str(PANEL_HEIGHT), "--SetDockType", "true", "--SetPartialStrut", "true",
          "--expand", "true", "--transparent", "false"]


class Desktop:
    def __init__(self, processes, env, log):
        self._processes = processes
        self._log = log
        self.env = dict(env)
        self.display = None
        self._own = []

    def start(self):
        # Now and then trayer never maps its panel on a fresh display; a new display mends that.
        for attempt in range(1, START_ATTEMPTS + 1):
            try:
                return self._start_once()
            except WaitTimeout:
                if attempt == START_ATTEMPTS:
                    raise
                print(f"Desktop not ready on {self.display}, starting another one")
                while self._own:
                    self._processes.stop(self._own.pop())

    def _start_once(self):
        self.display = self._start_xvfb()
        self.env["DISPLAY"] = self.display
        # The panel first: openbox takes it in as it starts, whereas a panel mapped while
        # openbox is starting up is more often left alone.
        self._start(TRAYER)
        self._start(["openbox"])
        wait_for(self._window_manager_running, START_SECONDS, "openbox managing the display")
        # The client looks for the tray when it starts; its alert sits above the panel's strut.
        wait_for(self._tray_ready, TRAY_SECONDS, "trayer's panel and notification area")
        return self

    def run(self, args, **kwargs):
        """A short X client command (xdotool, xprop, import) on this display."""
        return subprocess.run(args, env=self.env, capture_output=True, timeout=20, **kwargs)

    def screenshot(self, path, region=None):
        args = ["import", "-window", "root"]
        if region:
            x, y, w, h = region
            args += ["-crop", f"{w}x{h}+{x}+{y}", "+repage"]
        self.run(args + [str(path)], check=True)

    def pixels(self, region):
        """The region's picture as 8-bit RGB triples, row by row."""
        x, y, w, h = region
        return self.run(["import", "-window", "root", "-crop", f"{w}x{h}+{x}+{y}", "-depth", "8",
                         "rgb:-"], check=True).stdout

    def _start(self, args, **kwargs):
        process = self._processes.start(args, env=self.env, stdout=self._log, stderr=self._log,
                                        **kwargs)
        self._own.append(process)
        return process

    def _start_xvfb(self):
        # Xvfb picks a free display number itself and writes it to the pipe: parallel runs
        # never race for the same number. Without -noreset, the server resets whenever its last
        # client leaves, which can happen between our short xprop calls while openbox connects.
        reading, writing = os.pipe()
        try:
            self._start(["Xvfb", "-displayfd", str(writing), "-screen", "0",
                         f"{WIDTH}x{HEIGHT}x24", "-nolisten", "tcp", "-noreset"],
                        pass_fds=(writing,))
        finally:
            os.close(writing)
        with os.fdopen(reading) as pipe:
            ready, _, _ = select.select([pipe], [], [], START_SECONDS)
            number = pipe.readline().strip() if ready else ""
        if not number.isdigit():
            raise RuntimeError("Xvfb did not report its display number")
        return f":{number}"

    def _root_property(self, name):
        result = self.run(["xprop", "-root", name])
        return result.stdout.decode() if result.returncode == 0 else ""

    def _window_manager_running(self):
        return "window id" in self._root_property("_NET_SUPPORTING_WM_CHECK")

    def _tray_ready(self):
        area = re.findall(r"\d+", self._root_property("_NET_WORKAREA").split("=")[-1])
        if area[:4] != ["0", "0", str(WIDTH), str(HEIGHT - PANEL_HEIGHT)]:
            return False
        connection = XConnection(self.display)
        try:
            return connection.selection_owned("_NET_SYSTEM_TRAY_S0")
        finally:
            connection.close()
