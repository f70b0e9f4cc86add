"""The desktop's keyring as a logged-in user has it: GNOME Keyring on the session's private bus, the
login keyring unlocked with a test password."""

import subprocess

TEST_PASSWORD = "senha-do-chaveiro"
KEY_ATTRIBUTES = ["server", "Sentinax", "user", "chave"]


class Keyring:
    def __init__(self, processes, bus, log):
        # Unlocking is done here; a prompt must never appear on the test desktop.
        self.env = {k: v for k, v in bus.env.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
        self.address = bus.address
        daemon = processes.start(
            ["gnome-keyring-daemon", "--foreground", "--unlock", "--components=secrets"],
            env=self.env, stdin=subprocess.PIPE, stdout=log, stderr=log)
        daemon.stdin.write(TEST_PASSWORD.encode())
        daemon.stdin.close()
        subprocess.run(["gdbus", "wait", "--session", "--timeout", "30", "org.freedesktop.secrets"],
                       env=self.env, check=True, timeout=40)

    def search_key(self):
        """secret-tool's listing of the client's key (it writes the attributes to standard error):
        empty when there is none."""
        return subprocess.run(["secret-tool", "search", *KEY_ATTRIBUTES], env=self.env,
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                              timeout=10).stdout
