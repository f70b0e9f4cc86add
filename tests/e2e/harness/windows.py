"""What a user sees on the desktop, read and driven through xdotool and xprop."""

import re
from dataclasses import dataclass

from harness.waiting import wait_for
from harness.xlib import XConnection

WINDOW_SECONDS = 30
PAINT_SECONDS = 20
OPEN_SECONDS = 20
OPACITY = "_NET_WM_WINDOW_OPACITY"
OPAQUE = 0xFFFFFFFF
# Colours for wait_drawn, one of which a window's picture surely lacks.
SENTINELS = ((255, 0, 255), (1, 254, 3), (2, 3, 253), (254, 1, 127))


def has_pixel(rgb, colour):
    """Whether 8-bit RGB pixel data holds a pixel of this colour."""
    pattern = bytes(colour)
    found = rgb.find(pattern)
    while found != -1:
        if found % 3 == 0:
            return True
        found = rgb.find(pattern, found + 1)
    return False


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

    def _depth(self, window):
        info = self._desktop.run(["xwininfo", "-id", window.id]).stdout.decode()
        found = re.search(r"Depth: (\d+)", info)
        return int(found.group(1)) if found else 24

    def is_popup(self, window):
        """An override-redirect window that is not a tooltip: a menu."""
        info = self._desktop.run(["xwininfo", "-id", window.id]).stdout.decode()
        kind = self._desktop.run(["xprop", "-id", window.id, "_NET_WM_WINDOW_TYPE"]).stdout
        return "Override Redirect State: yes" in info and b"TOOLTIP" not in kind

    def asks_to_start_minimised(self, pid):
        """Whether a window of the process, shown or not, tells the window manager to take it in
        minimised when it is next mapped (the ICCCM initial state Iconic)."""
        found = self._xdotool("search", "--pid", str(pid)).stdout.decode().split()
        return any(b"Initial state is Iconic" in
                   self._desktop.run(["xprop", "-id", window, "WM_HINTS"]).stdout
                   for window in found)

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

    def wait_opened(self, window):
        """Waits until the window's opening animation has ended: no part of it is masked off and
        it is fully opaque, which the client sets as the animation's last step."""
        def opened():
            shape = self._desktop.run(["xwininfo", "-shape", "-id", window.id]).stdout.decode()
            opacity = self._desktop.run(["xprop", "-id", window.id, OPACITY]).stdout.decode()
            extents = re.search(r"Window shape extents:\s+(\d+)x(\d+)\+(\d+)\+(\d+)", shape)
            whole = "No window shape defined" in shape or bool(extents) and \
                tuple(int(v) for v in extents.groups()) == (*window.size, 0, 0)
            return whole and ("not found" in opacity or opacity.rstrip().endswith(f"= {OPAQUE}"))

        wait_for(opened, OPEN_SECONDS, f"window {window.title!r} done opening")

    def wait_drawn(self, window):
        """Waits until the client has drawn the window anew after everything sent to it so far
        (clicks, keys): the window is filled with a colour its picture lacks and exposed, and the
        client, which handles events in order, covers that colour with its own drawing."""
        region = (window.x, window.y, window.width, window.height)
        before = self._desktop.pixels(region)
        colour = next(c for c in SENTINELS if not has_pixel(before, c))
        red, green, blue = colour
        pixel = red << 16 | green << 8 | blue
        if self._depth(window) == 32:
            pixel |= 0xFF000000
        connection = XConnection(self._desktop.display)
        try:
            connection.expose_filled(int(window.id), pixel)
        finally:
            connection.close()
        wait_for(lambda: not has_pixel(self._desktop.pixels(region), colour), PAINT_SECONDS,
                 f"window {window.title!r} drawn")

    def wait_focused(self, window):
        """Waits until the window takes the keyboard: keys typed before would go astray."""
        wait_for(lambda: self._xdotool("getwindowfocus").stdout.decode().strip() == window.id,
                 WINDOW_SECONDS, f"window {window.title!r} taking the keyboard")

    def move(self, window, x, y):
        """Asks the window manager to move the window's top left corner to x, y; waits until it
        is there and returns the window as it then is."""
        self._act("windowmove", window.id, str(x), str(y))
        return wait_for(lambda: (lambda moved: moved if moved and moved.position == (x, y)
                                 else None)(self._describe(window.id)),
                        WINDOW_SECONDS, f"window {window.title!r} moving to {x},{y}")

    def click(self, window, x, y, button=1):
        """A click at a point given relative to the window's top left corner."""
        self._act("mousemove", "--window", window.id, str(x), str(y), "click", str(button))

    def hover(self, window, x, y):
        """The pointer put at a point given relative to the window's top left corner."""
        self._act("mousemove", "--window", window.id, str(x), str(y))

    def key(self, *names):
        self._act("key", "--delay", "60", *names)

    def type(self, text):
        self._act("type", "--delay", "60", text)
