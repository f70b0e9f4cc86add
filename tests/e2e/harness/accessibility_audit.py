"""An accessibility audit of the client's windows as a keyboard and screen reader user meets them:
every control has a name and a role, Tab visits every enabled one and comes back, Escape closes
a box. Faults are gathered window by window and reported together, each faulty window with its
accessible tree as text."""

import os
from pathlib import Path

from harness.accessibility import tree_text
from harness.waiting import WaitTimeout, wait_for

# What a user operates: these roles, and whatever else takes the keyboard focus but an item of a
# list (which its list speaks for).
CONTROL_ROLES = ("PUSH_BUTTON", "TOGGLE_BUTTON", "CHECK_BOX", "RADIO_BUTTON", "TEXT",
                 "PASSWORD_TEXT", "ENTRY", "SPIN_BUTTON", "COMBO_BOX", "LIST", "LIST_BOX",
                 "PAGE_TAB", "LINK", "SLIDER")
ITEM_ROLES = ("LIST_ITEM", "TABLE_CELL", "TREE_ITEM", "MENU_ITEM")
# Roles that say nothing of what an object is.
NO_ROLES = ("INVALID", "UNKNOWN", "FILLER", "REDUNDANT_OBJECT")
# A text that is only shown, not typed into, is no field.
FIELD_ROLES = ("TEXT", "ENTRY")
FOCUS_SECONDS = 10
CLOSE_SECONDS = 10
READ_SECONDS = 10


def describe(node):
    return f"{node.role_name} {node.name!r} (child {node.place} of the window)"


class Audit:
    def __init__(self, session, reader, pid):
        self.reader = reader
        self._session = session
        self._pid = pid
        self._faults = []
        self._faulty_trees = {}
        self._roles = {name: reader.role_number(name)
                       for name in (*CONTROL_ROLES, *ITEM_ROLES, *NO_ROLES)}
        # For a look at them: SENTINAX_E2E_TREES names a folder that keeps each tree audited.
        self._keep = os.environ.get("SENTINAX_E2E_TREES")

    def _is(self, node, *roles):
        return node.role in {self._roles[name] for name in roles}

    def fault(self, label, text, tree):
        self._faults.append(f"{label}: {text}")
        if tree is not None:
            self._faulty_trees[label] = tree

    def expect(self, label, condition, text, tree):
        if not condition:
            self.fault(label, text, tree)

    def read(self, label, window):
        """The window's tree once published, its role and each control's name and role
        checked."""
        accessible = self.reader.wait_window(self._pid, window)
        tree = wait_for(lambda: self.reader.read(accessible), READ_SECONDS,
                        f"the tree of the {label}")
        if self._keep:
            folder = Path(self._keep)
            folder.mkdir(parents=True, exist_ok=True)
            name = "".join(c if c.isalnum() else "-" for c in label)
            (folder / f"{name}.txt").write_text(tree_text(tree) + "\n")
        if self._is(tree, *NO_ROLES):
            self.fault(label, f"the window's role says nothing of it: {tree.role_name}", tree)
        for node in self.controls(tree):
            if self._is(node, "COMBO_BOX"):
                # A combo box's name is the value it shows; its label says what it is.
                if not any(text.strip() for text in self.reader.labels(node)):
                    self.fault(label, f"no label: {describe(node)}", tree)
            elif not node.name.strip():
                self.fault(label, f"no name: {describe(node)}", tree)
            if self._is(node, *NO_ROLES):
                self.fault(label, f"no role: {describe(node)}", tree)
        return tree

    def controls(self, tree):
        """The controls shown in the window, in the tree's order."""
        return [node for node, _ in tree.walk()
                if node.shown and not self._is(node, *ITEM_ROLES)
                and not (self._is(node, *FIELD_ROLES) and "editable" not in node.states)
                and (self._is(node, *CONTROL_ROLES) or "focusable" in node.states)]

    def tab_cycle(self, label, window, tree, also=()):
        """Tab from the focused control, waiting for the focus to move after each press, until it
        comes back: every enabled control, and the objects `also` names, must be met on the way;
        of a group of radio buttons, one (Tab enters a group at its checked button, the arrows
        move within it)."""
        controls = [node for node in self.controls(tree) if "enabled" in node.states]
        if not any("focusable" in node.states for node in controls):
            if controls:
                self.fault(label, "no control takes the keyboard focus", tree)
            return
        self._session.screen.wait_focused(window)
        start = self.reader.focused(tree) or self._press_tab(label, tree, None)
        met = [start] if start else []
        stops = sum(node.shown and {"focusable", "enabled"} <= node.states
                    for node, _ in tree.walk())
        while start and stops > 1:
            # Each stop once, and one press more to come back.
            if len(met) > stops:
                self.fault(label, "Tab did not come back to where it started, after "
                           + ", ".join(self._describe(tree, path) for path in met), tree)
                break
            moved = self._press_tab(label, tree, met[-1])
            if moved is None or moved == start:
                break
            met.append(moved)
        parents = {child.path: node.path for node, _ in tree.walk() for child in node.children}
        radios_met = {parents[node.path] for node, _ in tree.walk()
                      if node.path in met and self._is(node, "RADIO_BUTTON")}
        for node in [*controls, *also]:
            if node.path not in met and not (
                    self._is(node, "RADIO_BUTTON") and parents[node.path] in radios_met):
                self.fault(label, f"not reached with Tab: {describe(node)}", tree)

    def _press_tab(self, label, tree, current):
        """The object the focus moves to with Tab; None when it stays."""
        self._session.screen.key("Tab")
        try:
            return wait_for(lambda: (lambda now: now if now and now != current else None)(
                self.reader.focused(tree)), FOCUS_SECONDS, "the focus moving with Tab")
        except WaitTimeout:
            self.fault(label, f"Tab did not move the focus from {self._describe(tree, current)}",
                       tree)
            return None

    @staticmethod
    def _describe(tree, path):
        if path is None:
            return "nothing"
        node = next((node for node, _ in tree.walk() if node.path == path), None)
        return describe(node) if node else f"an object not in the tree read ({path})"

    def escape_closes(self, label, window, tree, size):
        """Whether Escape on the box closed it; when not, the fault is noted."""
        self._session.screen.wait_focused(window)
        self._session.screen.key("Escape")
        try:
            self._session.screen.wait_closed(self._pid, window.title, size, CLOSE_SECONDS)
            return True
        except WaitTimeout:
            self.fault(label, "Escape did not close it", tree)
            return False

    def finish(self):
        if not self._faults:
            return
        report = ["Accessibility faults:", *(f"- {fault}" for fault in self._faults)]
        for label, tree in self._faulty_trees.items():
            report += [f"--- accessible tree of the {label}", tree_text(tree)]
        raise AssertionError("\n".join(report))
