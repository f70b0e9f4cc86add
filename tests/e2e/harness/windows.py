"""What a user sees on the desktop, read and driven through xdotool and xprop."""

import time
from dataclasses import dataclass

from harness.waiting import wait_for

WINDOW_SECONDS = 30
PAINT_SECONDS = 20


@dataclass(frozen=True)
class Window:
    id: str
    title: str
    x: int
    y: int
    width: int
    height: int

    @property
    def size(self):
        return (self.width, self.height)

    @property
    def position(self):
        return (self.x, self.y)


class Screen:
    def __init__(self, desktop):
        self._desktop = desktop

    def _xdotool(self, *args):
        return self._desktop.run(["xdotool", *args])

    def _act(self, *args):
        result = self._xdotool(*args)
        if result.returncode != 0:
            raise RuntimeError(f"xdotool {' '.join(args)}: {result.stderr.decode().strip()}")

    def _describe(self, window_id):
        geometry = self._xdotool("getwindowgeometry", "--shell", window_id)
        name = self._xdotool("getwindowname", window_id)
        if geometry.returncode != 0 or name.returncode != 0:
            return None  # closed meanwhile
        values = dict(line.split("=", 1) for line in geometry.stdout.decode().split())
        return Window(window_id, name.stdout.decode("utf-8", "replace").rstrip("\n"),
                      int(values["X"]), int(values["Y"]),
                      int(values["WIDTH"]), int(values["HEIGHT"]))

    def windows(self, pid):
        """The windows of a process that are shown on the screen."""
        found = self._xdotool("search", "--onlyvisible", "--pid", str(pid))
        described = (self._describe(line) for line in found.stdout.decode().split())
        return [window for window in described if window]

    def is_popup(self, window):
        """An override-redirect window that is not a tooltip: a menu."""
        info = self._desktop.run(["xwininfo", "-id", window.id]).stdout.decode()
        kind = self._desktop.run(["xprop", "-id", window.id, "_NET_WM_WINDOW_TYPE"]).stdout
        return "Override Redirect State: yes" in info and b"TOOLTIP" not in kind

    def find(self, pid, title=None, size=None):
        for window in self.windows(pid):
            if (title is None or window.title == title) and (size is None or window.size == size):
                return window
        return None

    def wait_window(self, pid, title=None, size=None, seconds=WINDOW_SECONDS):
        what = f"window {title!r}" if title else f"window of {size[0]}x{size[1]}"
        return wait_for(lambda: self.find(pid, title, size), seconds, what)

    def wait_closed(self, pid, title=None, size=None, seconds=WINDOW_SECONDS):
        what = f"window {title!r}" if title else f"window of {size[0]}x{size[1]}"
        wait_for(lambda: self.find(pid, title, size) is None, seconds, f"{what} closing")

    def wait_painted(self, window):
        """Waits until the window's picture holds still: an animation or a repaint has ended."""
        region = (window.x, window.y, window.width, window.height)

        def still():
            before = self._desktop.pixels(region)
            time.sleep(0.3)
            return before == self._desktop.pixels(region)

        wait_for(still, PAINT_SECONDS, f"window {window.title!r} holding still")

    def wait_focused(self, window):
        """Waits until the window takes the keyboard: keys typed before would go astray."""
        wait_for(lambda: self._xdotool("getwindowfocus").stdout.decode().strip() == window.id,
                 WINDOW_SECONDS, f"window {window.title!r} taking the keyboard")

    def click(self, window, x, y, button=1):
        """A click at a point given relative to the window's top left corner."""
        self._act("mousemove", "--window", window.id, str(x), str(y), "click", str(button))

    def key(self, *names):
        self._act("key", "--delay", "60", *names)

    def type(self, text):
        self._act("type", "--delay", "60", text)
