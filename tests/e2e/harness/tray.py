"""The client's icon in trayer's panel and the menu it opens."""

from harness.desktop import HEIGHT, PANEL_HEIGHT
from harness.waiting import wait_for

TRAY_SECONDS = 30
MENU_SECONDS = 10


def pixels_of(rgb):
    return (rgb[i:i + 3] for i in range(0, len(rgb), 3))


class Tray:
    def __init__(self, screen, desktop):
        self._screen = screen
        self._desktop = desktop

    def icon(self, pid):
        """The process's window docked in the panel, or None."""
        for window in self._screen.windows(pid):
            if window.y >= HEIGHT - PANEL_HEIGHT:
                return window
        return None

    def wait_icon(self, pid):
        """The icon once docked and drawn: its picture holds more than the panel's one colour."""
        def drawn():
            icon = self.icon(pid)
            return icon if icon and len(set(pixels_of(self.image(icon)))) > 1 else None

        return wait_for(drawn, TRAY_SECONDS, "the tray icon")

    def image(self, icon):
        return self._desktop.pixels((icon.x, icon.y, icon.width, icon.height))

    def choose(self, pid, mnemonic):
        """Opens the icon's menu with a right click and picks an item by its underlined letter."""
        self._screen.click(self.wait_icon(pid), 4, 4, button=3)
        wait_for(lambda: self._menu(pid), MENU_SECONDS, "the tray menu")
        self._screen.key(mnemonic)
        wait_for(lambda: not self._menu(pid), MENU_SECONDS, "the tray menu closing")

    def press_in_menu(self, pid, mnemonic):
        """Opens the icon's menu, presses an item's underlined letter whether or not the item is
        enabled, and closes the menu with Escape when the key left it open."""
        self._screen.click(self.wait_icon(pid), 4, 4, button=3)
        wait_for(lambda: self._menu(pid), MENU_SECONDS, "the tray menu")
        self._screen.key(mnemonic)
        if self._menu(pid):
            self._screen.key("Escape")
        wait_for(lambda: not self._menu(pid), MENU_SECONDS, "the tray menu closing")

    def _menu(self, pid):
        return any(window.y < HEIGHT - PANEL_HEIGHT and self._screen.is_popup(window)
                   for window in self._screen.windows(pid))
