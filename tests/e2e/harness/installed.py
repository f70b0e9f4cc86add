"""The client installed as a package lays it out (`cmake --install` of the build into a staging
root, DESTDIR), started by a user from a terminal in a folder of that user's own, with a home of
its own and no settings folder given: where it keeps its files is its own decision."""

import os
import subprocess
from pathlib import Path

from harness.session import BIN

# An unprivileged account every Debian system has.
NOBODY = 65534
# A call of the publisher on 127.0.0.1, within its own deadline.
DIAG_SECONDS = 120


class InstalledCopy:
    def __init__(self, session, build):
        self._session = session
        self.root = session.folder / "staging"
        subprocess.run(["cmake", "--install", str(build)],
                       env=dict(os.environ, DESTDIR=str(self.root)), check=True,
                       capture_output=True, timeout=60)
        self.client = next(self.root.glob("**/bin/sentinax"))
        # Another user must reach the installed files, as under /usr.
        session.folder.chmod(0o755)

    def files(self):
        """Every path under the staging root with its type, size and modification time."""
        return {str(path.relative_to(self.root)): (stat.st_mode, stat.st_size, stat.st_mtime_ns)
                for path in self.root.rglob("*") for stat in [path.lstat()]}

    def start(self, service_url=None, uid=None, config_dirs=None):
        """The installed client run by this process's user, or by the account uid (needs
        root), with `service_url` as SENTINAX_SERVICE_URL (none when None) and `config_dirs` as
        the system's configuration folders (XDG_CONFIG_DIRS; an empty folder of the run's own
        when None). Returns the process, the user's home and the terminal's current directory."""
        uid = os.geteuid() if uid is None else uid
        home = self._session.folder / f"home-{uid}"
        terminal = home / "terminal"
        for folder in (home / ".config", home / ".local/share", home / ".cache",
                       home / "runtime", terminal):
            folder.mkdir(parents=True, exist_ok=True)
        (home / "runtime").chmod(0o700)
        for path in [home, *home.rglob("*")]:
            os.chown(path, uid, uid)
        command = [str(self.client)]
        if uid != os.geteuid():
            command = ["setpriv", f"--reuid={uid}", f"--regid={uid}", "--clear-groups", *command]
        log = self._session.log(f"installed-{uid}")
        process = self._session.processes.start(
            command, env=self.environment(home, service_url, config_dirs), cwd=terminal,
            stdout=log, stderr=log)
        return process, home, terminal

    def environment(self, home, service_url=None, config_dirs=None):
        """What the installed programs are started with by the user whose home this is: the
        private desktop, the user's folders, web addresses recorded instead of opened."""
        env = dict(self._session.desktop.env,
                   HOME=str(home), XDG_CONFIG_HOME=str(home / ".config"),
                   XDG_DATA_HOME=str(home / ".local/share"), XDG_CACHE_HOME=str(home / ".cache"),
                   XDG_RUNTIME_DIR=str(home / "runtime"),
                   XDG_CONFIG_DIRS=str(config_dirs or self._session.folder / "no-system-config"),
                   SENTINAX_E2E_OPENED_URLS=str(self._session.opened_urls), QT_QPA_PLATFORM="xcb",
                   PATH=f"{BIN}{os.pathsep}{os.environ.get('PATH', '')}")
        if service_url is not None:
            env["SENTINAX_SERVICE_URL"] = service_url
        env.pop("SENTINAX_SETTINGS_DIR", None)
        return env

    def diag(self, home, *args, config_dirs=None):
        """The installed sentinax-diag run with the arguments as the user whose home this is,
        without SENTINAX_SERVICE_URL."""
        return subprocess.run([str(self.client.with_name("sentinax-diag")), *args],
                              env=self.environment(home, None, config_dirs), capture_output=True,
                              timeout=DIAG_SECONDS, check=False)
