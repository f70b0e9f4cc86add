"""A desktop notification service (org.freedesktop.Notifications) on the run's private bus: it
records every Notify call to a file, one JSON object a line, answers Inhibited as told, and emits
ActionInvoked when the test asks. Run as its own process (python3-dbus over a GLib main loop); the
test talks to it through NotificationService, and to its control interface with gdbus."""

import argparse
import json
import subprocess

NAME = "org.freedesktop.Notifications"
PATH = "/org/freedesktop/Notifications"
# The tests' own interface on the same object: how a scenario makes the user click an action.
CONTROL = "example.sentinax.TestNotifications"
RECORD_SECONDS = 15
CALL_SECONDS = 30
# Debian's python3-dbus and python3-gi import in Debian's own interpreter, whichever python3 runs
# the tests.
DEBIAN_PYTHON = "/usr/bin/python3"


class NotificationService:
    def __init__(self, processes, bus, folder, log, inhibited=False):
        self.record = folder / "notifications.jsonl"
        self._env = bus.env
        daemon = processes.start([DEBIAN_PYTHON, __file__, "--record", str(self.record),
                                  *(["--inhibited"] if inhibited else [])],
                                 env=bus.env, stdout=subprocess.PIPE, stderr=log)
        assert daemon.stdout.readline().strip() == b"ready", "the notification service did not start"

    def calls(self):
        """Every Notify call so far, in order."""
        if not self.record.exists():
            return []
        return [json.loads(line) for line in self.record.read_text().splitlines()]

    def wait_call(self, count=1):
        """The count-th Notify call, once made."""
        from harness.waiting import wait_for  # this file also runs as the service's own program

        return wait_for(lambda: len(self.calls()) >= count and self.calls()[count - 1],
                        RECORD_SECONDS, f"notification {count} sent to the desktop")

    def invoke_action(self, notification_id, key):
        """The user chose the action `key` of that notification."""
        subprocess.run(["gdbus", "call", "--session", "--dest", NAME, "--object-path", PATH,
                        "--method", f"{CONTROL}.InvokeAction", str(notification_id), key],
                       env=self._env, check=True, stdout=subprocess.DEVNULL,
                       timeout=CALL_SECONDS)


def plain(value):
    """A D-Bus value as JSON: an image's pixels by their count only."""
    import dbus

    if isinstance(value, (dbus.ByteArray, bytes)):
        return {"bytes": len(value)}
    if isinstance(value, dbus.Array) and value.signature == "y":
        return {"bytes": len(value)}
    if isinstance(value, (dbus.Array, dbus.Struct, list, tuple)):
        return [plain(item) for item in value]
    if isinstance(value, dbus.Dictionary):
        return {str(key): plain(item) for key, item in value.items()}
    if isinstance(value, dbus.Boolean):
        return bool(value)
    if isinstance(value, (dbus.String, dbus.ObjectPath)):
        return str(value)
    if isinstance(value, (dbus.Byte, dbus.Int16, dbus.Int32, dbus.Int64, dbus.UInt16,
                          dbus.UInt32, dbus.UInt64)):
        return int(value)
    return value


def serve(record, inhibited):
    import dbus
    import dbus.service
    from dbus.mainloop.glib import DBusGMainLoop
    from gi.repository import GLib

    class Service(dbus.service.Object):
        def __init__(self, bus):
            super().__init__(bus, PATH)
            self.last_id = 0

        @dbus.service.method(NAME, in_signature="susssasa{sv}i", out_signature="u")
        def Notify(self, app_name, replaces_id, app_icon, summary, body, actions, hints,
                   expire_timeout):
            self.last_id += 1
            call = {"id": self.last_id, "app_name": str(app_name),
                    "replaces_id": int(replaces_id), "app_icon": str(app_icon),
                    "summary": str(summary), "body": str(body), "actions": plain(actions),
                    "hints": plain(hints), "expire_timeout": int(expire_timeout)}
            with open(record, "a") as handle:
                handle.write(json.dumps(call) + "\n")
            return self.last_id

        @dbus.service.method(NAME, out_signature="as")
        def GetCapabilities(self):
            return ["actions", "body", "body-markup", "icon-static", "persistence"]

        @dbus.service.method(NAME, out_signature="ssss")
        def GetServerInformation(self):
            return ["sentinax-e2e", "example", "1.0", "1.2"]

        @dbus.service.method(NAME, in_signature="u")
        def CloseNotification(self, notification_id):
            self.NotificationClosed(notification_id, 3)

        @dbus.service.signal(NAME, signature="uu")
        def NotificationClosed(self, notification_id, reason):
            pass

        @dbus.service.signal(NAME, signature="us")
        def ActionInvoked(self, notification_id, action_key):
            pass

        @dbus.service.method(dbus.PROPERTIES_IFACE, in_signature="ss", out_signature="v")
        def Get(self, interface, name):
            return self.GetAll(interface)[name]

        @dbus.service.method(dbus.PROPERTIES_IFACE, in_signature="s", out_signature="a{sv}")
        def GetAll(self, interface):
            if interface != NAME:
                raise dbus.exceptions.DBusException(
                    f"no interface {interface}",
                    name="org.freedesktop.DBus.Error.UnknownInterface")
            return {"Inhibited": dbus.Boolean(inhibited)}

        @dbus.service.method(CONTROL, in_signature="us")
        def InvokeAction(self, notification_id, action_key):
            self.ActionInvoked(notification_id, action_key)

    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    service = Service(bus)
    name = dbus.service.BusName(NAME, bus, do_not_queue=True)
    print("ready", flush=True)
    GLib.MainLoop().run()
    del service, name


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--record", required=True)
    parser.add_argument("--inhibited", action="store_true")
    arguments = parser.parse_args()
    serve(arguments.record, arguments.inhibited)
