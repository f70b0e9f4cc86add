"""One run: a scratch folder, a private desktop and every process started on it. On failure the
screen and the logs are kept; in every case every process is stopped and the folder removed."""

import os
import shutil
import sys
import tempfile
from pathlib import Path

from harness.bus import SessionBus
from harness.demo_service import DemoService
from harness.desktop import Desktop
from harness.keyring import Keyring
from harness.processes import Processes
from harness.tray import Tray
from harness.windows import Screen

BIN = Path(__file__).resolve().parent.parent / "bin"

# What could lead the client away from the private desktop: the user's display, session bus
# (a tray or notifications of the real desktop), browser and platform choices.
OUTSIDE_VARIABLES = ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "SNAP", "BROWSER",
                     "DEFAULT_BROWSER", "XDG_CURRENT_DESKTOP", "XDG_SESSION_TYPE",
                     "SESSION_MANAGER", "QT_QPA_PLATFORM", "SENTINAX_SERVICE_URL",
                     "SENTINAX_SETTINGS_DIR")


class Skipped(Exception):
    """The scenario cannot run here; the message says why."""


class Session:
    def __init__(self, name, client, demo_service, failures, settings=None, workdir=None,
                 build=None):
        self.name = name
        self.build = build
        self._client = client
        self._demo_service = demo_service
        self._failures = Path(failures)
        self._settings = settings
        self._workdir = workdir
        self._logs = []
        self._clients = 0
        self._bus = None

    def __enter__(self):
        self.folder = Path(tempfile.mkdtemp(prefix="sentinax-e2e-"))
        self.settings = Path(self._settings or self.folder / "settings")
        self.workdir = Path(self._workdir or self.folder / "workdir")
        self.opened_urls = self.folder / "opened-urls"
        home = self.folder / "home"
        for folder in (self.settings, self.workdir, home, home / "runtime"):
            folder.mkdir(parents=True, exist_ok=True)
        os.chmod(home / "runtime", 0o700)

        env = {k: v for k, v in os.environ.items() if k not in OUTSIDE_VARIABLES}
        env.update(HOME=str(home), XDG_CONFIG_HOME=str(home / ".config"),
                   XDG_DATA_HOME=str(home / ".local/share"), XDG_CACHE_HOME=str(home / ".cache"),
                   XDG_RUNTIME_DIR=str(home / "runtime"),
                   DBUS_SESSION_BUS_ADDRESS=f"unix:path={home}/no-session-bus")
        self.processes = Processes()
        self.desktop = Desktop(self.processes, env, self.log("desktop"))
        try:
            self.desktop.start()
        except BaseException:
            self.__exit__(*sys.exc_info())
            raise
        self.screen = Screen(self.desktop)
        self.tray = Tray(self.screen, self.desktop)
        return self

    def __exit__(self, kind, error, trace):
        try:
            if error and not isinstance(error, Skipped):
                self._keep_evidence()
        finally:
            self._clean_up()

    def log(self, name):
        handle = open(self.folder / f"{name}.log", "ab")
        self._logs.append(handle)
        return handle

    def start_demo(self, scenario=None):
        return DemoService(self.processes, self._demo_service, self.log("demo-service"), scenario)

    def bus(self):
        """The run's private session bus, started on first use."""
        if self._bus is None:
            self._bus = SessionBus(self.processes, self.desktop.env, self.folder,
                                   self.log("session-bus"))
        return self._bus

    def start_keyring(self):
        return Keyring(self.processes, self.bus(), self.log("keyring"))

    def start_client(self, service_url, unset=(), bus=None, args=()):
        """The client as a user starts it: own settings folder, the demo as its publisher, no
        office's settings of the machine, and web addresses recorded instead of opened (our
        xdg-open comes first on the PATH). The
        variables named in `unset` are left out of its environment; `bus` is the address of a
        session bus to give it; `args` go on its command line. Its output goes to the log
        client-N, N counting the clients started."""
        env = dict(self.desktop.env,
                   SENTINAX_SERVICE_URL=service_url, SENTINAX_SETTINGS_DIR=str(self.settings),
                   XDG_CONFIG_DIRS=str(self.folder / "no-system-config"),
                   SENTINAX_E2E_OPENED_URLS=str(self.opened_urls), QT_QPA_PLATFORM="xcb",
                   PATH=f"{BIN}{os.pathsep}{os.environ.get('PATH', '')}")
        if bus:
            env["DBUS_SESSION_BUS_ADDRESS"] = bus
        for name in unset:
            env.pop(name, None)
        self._clients += 1
        log = self.log(f"client-{self._clients}")
        return self.processes.start([str(self._client), *args], env=env, cwd=self.workdir,
                                    stdout=log, stderr=log)

    def opened(self):
        """The web addresses handed to the desktop so far."""
        if not self.opened_urls.exists():
            return []
        return self.opened_urls.read_text().splitlines()

    def _keep_evidence(self):
        self._failures.mkdir(parents=True, exist_ok=True)
        for old in self._failures.glob(f"{self.name}[.-]*"):
            old.unlink()
        screenshot = self._failures / f"{self.name}.png"
        try:
            self.desktop.screenshot(screenshot)
            print(f"Screen at the failure: {screenshot}")
        except Exception as problem:  # the desktop itself may be what failed
            print(f"No screenshot of the failure: {problem}")
        for handle in self._logs:
            handle.flush()
            log = Path(handle.name)
            if log.stat().st_size:
                shutil.copy(log, self._failures / f"{self.name}-{log.name}")
                print(f"--- {log.name} (last lines)")
                print("\n".join(log.read_text(errors="replace").splitlines()[-15:]))

    def _clean_up(self):
        self.processes.stop_all()
        for handle in self._logs:
            handle.close()
        shutil.rmtree(self.folder, ignore_errors=True)
