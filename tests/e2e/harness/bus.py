"""A private session bus that starts no service on demand: with GNOME Keyring installed, the first
keyring request would otherwise open its password prompt over the test desktop. Whatever a
scenario needs on the bus (the keyring, a notification service) it starts itself."""

import subprocess

CONFIG = """<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=/tmp</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
"""


class SessionBus:
    def __init__(self, processes, env, folder, log):
        config = folder / "session-bus.conf"
        config.write_text(CONFIG)
        daemon = processes.start(["dbus-daemon", f"--config-file={config}", "--nofork",
                                  "--print-address=1"],
                                 env=env, stdout=subprocess.PIPE, stderr=log)
        self.address = daemon.stdout.readline().decode().strip()
        assert self.address, "the session bus gave no address"
        self.env = dict(env, DBUS_SESSION_BUS_ADDRESS=self.address)
