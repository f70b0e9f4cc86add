"""The client's windows as a screen reader reads them: at-spi's accessibility bus on a run's private
session bus, and the accessible tree read through AT-SPI (names, roles, states, the focus)."""

import os
import subprocess
from dataclasses import dataclass, field

from harness.session import Skipped
from harness.waiting import wait_for

# at-spi2-core installs its daemons here, off the PATH.
LIBEXEC = "/usr/libexec"
REGISTRY = "org.a11y.atspi.Registry"
BUS_SECONDS = 30
# From the window's showing to its tree published on the bus.
TREE_SECONDS = 30
CALL_SECONDS = 20


def _gdbus(env, *args):
    return subprocess.run(["gdbus", "call", *args], env=env, capture_output=True, text=True,
                          timeout=CALL_SECONDS)


class AccessibilityBus:
    """at-spi's bus launcher on the run's session bus, telling its clients that a screen reader
    runs: Qt then publishes every window's tree. The registry is started here rather than on
    demand by the accessibility bus, whose activation would leave it outside this run's processes;
    it ends with the bus."""

    def __init__(self, processes, bus, log):
        # No dconf service to be started for the launcher's settings: they stay in memory.
        env = dict(bus.env, GSETTINGS_BACKEND="memory")
        processes.start([f"{LIBEXEC}/at-spi-bus-launcher", "--launch-immediately", "--a11y=1",
                         "--screen-reader=1"], env=env, stdout=log, stderr=log)
        self.address = wait_for(lambda: self._ask_address(env), BUS_SECONDS,
                                "the accessibility bus")
        env["AT_SPI_BUS_ADDRESS"] = self.address
        processes.start([f"{LIBEXEC}/at-spi2-registryd"], env=env, stdout=log, stderr=log)
        wait_for(lambda: "true" in _gdbus(
            env, "--address", self.address, "--dest", "org.freedesktop.DBus", "--object-path",
            "/org/freedesktop/DBus", "--method", "org.freedesktop.DBus.NameHasOwner",
            REGISTRY).stdout, BUS_SECONDS, "the accessibility registry")

    @staticmethod
    def _ask_address(env):
        answer = _gdbus(env, "--session", "--dest", "org.a11y.Bus", "--object-path",
                        "/org/a11y/bus", "--method", "org.a11y.Bus.GetAddress")
        # ('unix:path=...',)
        return answer.stdout.strip()[2:-3] if answer.returncode == 0 else None

    def reader(self):
        """This process's view of the bus; AT-SPI is set up once per process."""
        os.environ["AT_SPI_BUS_ADDRESS"] = self.address
        return Reader()


def _atspi():
    """AT-SPI's module, and the error its calls raise when an object or program is gone."""
    try:
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi, GLib
    except (ImportError, ValueError) as missing:
        raise Skipped(f"no AT-SPI for Python ({missing}): scripts/install-deps.sh installs "
                      "python3-gi and gir1.2-atspi-2.0") from None
    return Atspi, GLib.Error


@dataclass
class Node:
    """One accessible object as read at one moment, with its children."""
    accessible: object = field(repr=False)
    path: str
    place: str
    role: int
    role_name: str
    name: str
    description: str
    states: frozenset
    # Showing, and so is everything above it (Qt says so of items in a closed list too).
    shown: bool
    children: list = field(default_factory=list)

    def walk(self, parent=None):
        """(node, its parent) for this node and everything below it, depth first."""
        yield self, parent
        for child in self.children:
            yield from child.walk(self)


class Reader:
    def __init__(self):
        self.atspi, self._gone = _atspi()
        self.atspi.init()

    def application(self, pid):
        """The client's application object, found by its process id, or None."""
        desktop = self.atspi.get_desktop(0)
        for index in range(desktop.get_child_count()):
            application = desktop.get_child_at_index(index)
            try:
                if application is not None and application.get_process_id() == pid:
                    # Events are not followed here: read every value from the client itself.
                    application.set_cache_mask(self.atspi.Cache.NONE)
                    return application
            except self._gone:
                continue
        return None

    def windows(self, pid):
        application = self.application(pid)
        if application is None:
            return []
        found = (self._child(application, index) for index in range(self._count(application)))
        return [window for window in found if window is not None]

    def find_window(self, pid, window):
        """The top-level accessible of the process shown where the X window `window` lies: the
        one named with its title when windows lie on top of each other (a box over the window
        that opened it); None while it is not published."""
        placed = []
        for accessible in self.windows(pid):
            try:
                box = accessible.get_extents(self.atspi.CoordType.SCREEN)
                if (box.x, box.y, box.width, box.height) == (
                        window.x, window.y, window.width, window.height):
                    placed.append((accessible.get_name(), accessible))
            except self._gone:
                continue
        titled = [accessible for name, accessible in placed if name == window.title]
        if len(titled) == 1:
            return titled[0]
        return placed[0][1] if len(placed) == 1 else None

    def wait_window(self, pid, window):
        return wait_for(lambda: self.find_window(pid, window), TREE_SECONDS,
                        f"window {window.title!r} in the accessible tree")

    def read(self, accessible, place="0", parent_shown=True):
        """The object and everything below it as Nodes, `place` its position (child indexes
        from the top, joined by dots); None when it is gone."""
        try:
            states = self.states(accessible)
            node = Node(accessible, accessible.path, place, int(accessible.get_role()),
                        accessible.get_role_name(), accessible.get_name() or "",
                        accessible.get_description() or "", states,
                        parent_shown and "showing" in states)
        except self._gone:
            return None
        for index in range(self._count(accessible)):
            child = self._child(accessible, index)
            read = self.read(child, f"{place}.{index}", node.shown) if child else None
            if read is not None:
                node.children.append(read)
        return node

    def toggle(self, node):
        """A check box's first action, as a screen reader user triggers it; returns once the box
        has changed (Qt presses a button a moment after it is asked)."""
        was_checked = "checked" in node.states
        node.accessible.get_action_iface().do_action(0)
        wait_for(lambda: ("checked" in self.states(node.accessible)) != was_checked,
                 CALL_SECONDS, f"{node.name!r} toggled")

    def labels(self, node):
        """The texts of the labels that say what the object is (its labelled-by relations)."""
        labelled_by = self.atspi.RelationType.LABELLED_BY
        try:
            return [relation.get_target(index).get_name()
                    for relation in node.accessible.get_relation_set()
                    if relation.get_relation_type() == labelled_by
                    for index in range(relation.get_n_targets())]
        except self._gone:
            return []

    def states(self, accessible):
        return frozenset(state.value_nick
                         for state in accessible.get_state_set().get_states())

    def focused(self, tree):
        """The path of the object that holds the keyboard focus now, read afresh; None when
        nothing in the tree does. The tree's own objects are asked first."""
        for node, _ in tree.walk():
            try:
                if node.shown and "focused" in self.states(node.accessible):
                    return node.path
            except self._gone:
                continue
        fresh = self.read(tree.accessible)
        if fresh is None:
            return None
        return next((node.path for node, _ in fresh.walk()
                     if node.shown and "focused" in node.states), None)

    def role_number(self, name):
        return int(getattr(self.atspi.Role, name))

    def _count(self, accessible):
        try:
            return accessible.get_child_count()
        except self._gone:
            return 0

    def _child(self, accessible, index):
        try:
            return accessible.get_child_at_index(index)
        except self._gone:
            return None


def tree_text(node, depth=0):
    """The tree as text, one object a line, indented by depth: role, name, description and
    states, the way an accessibility explorer lists them."""
    line = f"{'  ' * depth}[{node.role_name}] {node.name!r}"
    if node.description:
        line += f" ({node.description!r})"
    line += f"  {' '.join(sorted(node.states))}"
    return "\n".join([line, *(tree_text(child, depth + 1) for child in node.children)])
