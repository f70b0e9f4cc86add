"""What xdotool and xprop cannot do, asked of the X server through ctypes."""

import ctypes
import ctypes.util

# Xlib calls this on a protocol error; the default handler would end the process.
_ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
_NO_PIXMAP = 0


@_ERROR_HANDLER
def _ignore_error(display, event):
    return 0  # a window closed meanwhile: what the caller waits for says what happened


class XConnection:
    def __init__(self, display):
        self._x = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
        self._x.XOpenDisplay.restype = ctypes.c_void_p
        self._x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self._x.XInternAtom.restype = ctypes.c_ulong
        self._x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        self._x.XGetSelectionOwner.restype = ctypes.c_ulong
        self._x.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self._x.XSetWindowBackground.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong]
        self._x.XSetWindowBackgroundPixmap.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                                       ctypes.c_ulong]
        self._x.XClearArea.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int,
                                       ctypes.c_int, ctypes.c_uint, ctypes.c_uint, ctypes.c_int]
        self._x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self._x.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self._x.XSetErrorHandler(_ignore_error)
        self._display = self._x.XOpenDisplay(display.encode())
        if not self._display:
            raise RuntimeError(f"cannot open X display {display}")

    def selection_owned(self, selection):
        atom = self._x.XInternAtom(self._display, selection.encode(), 0)
        return self._x.XGetSelectionOwner(self._display, atom) != 0

    def expose_filled(self, window, pixel):
        """Fills the window with one pixel value and sends its client an Expose event for all of
        it, as when a window above it goes away; the window then gets back the background Qt
        gives its windows (none), so that nothing else ever shows that colour."""
        self._x.XSetWindowBackground(self._display, window, pixel)
        self._x.XClearArea(self._display, window, 0, 0, 0, 0, 1)
        self._x.XSetWindowBackgroundPixmap(self._display, window, _NO_PIXMAP)
        self._x.XSync(self._display, 0)

    def close(self):
        self._x.XCloseDisplay(self._display)
