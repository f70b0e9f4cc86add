#!/usr/bin/env python3
"""Checks that the source folders include one another only downwards, as the layers say.

Every quoted include of a file under one of the folders below is an edge from the including
file's folder to the included file's folder. An edge must go to the same layer or a lower one;
a ui/ folder reaches another ui/ folder only along an edge listed in UI_EDGES; and the edges
between folders form no cycle. Prints the folder graph; exits 1 on any violation.
Usage: check_includes.py [source root]
"""
import pathlib
import re
import sys

# Lower number, lower layer.
LAYERS = {
    "platform": 0,
    "platform/widgets": 1,
    "settings": 2,
    "service": 2,
    "account": 3,
    "appearance": 3,
    "check": 3,
    "schedule": 3,
    "update": 3,
    "account/ui": 4,
    "appearance/ui": 4,
    "check/ui": 4,
    "schedule/ui": 4,
    "app/ui": 5,
    "app": 6,
}
# Folders that may not be reached from these layers whatever their rank: logic and everything
# below it builds without Qt Widgets.
WIDGET_FOLDERS = {"platform/widgets"} | {f for f in LAYERS if f.endswith("/ui")} | {"app"}
WIDGET_FREE = {f for f, rank in LAYERS.items() if rank <= 3 and f != "platform/widgets"}
UI_EDGES = set()

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def folder_of(path):
    parent = str(pathlib.PurePosixPath(path).parent)
    return parent if parent in LAYERS else None


def edges(root):
    found = {}
    for source in sorted(root.rglob("*")):
        if source.suffix not in (".h", ".cpp") or "build" in source.relative_to(root).parts[:1]:
            continue
        relative = source.relative_to(root).as_posix()
        origin = folder_of(relative)
        if origin is None:
            continue
        for included in INCLUDE.findall(source.read_text(encoding="utf-8")):
            target = folder_of(included)
            if target is not None and target != origin:
                found.setdefault((origin, target), []).append(f"{relative} -> {included}")
    return found


def cycles(graph):
    """Every folder that lies on a cycle, with one cycle through it."""
    found = []
    state = {}

    def visit(node, path):
        state[node] = "open"
        for nxt in sorted(graph.get(node, ())):
            if state.get(nxt) == "open":
                found.append(path[path.index(nxt):] + [nxt])
            elif nxt not in state:
                visit(nxt, path + [nxt])
        state[node] = "done"

    for node in sorted(graph):
        if node not in state:
            visit(node, [node])
    return found


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    found = edges(root)
    problems = []
    graph = {}
    for (origin, target), examples in sorted(found.items()):
        graph.setdefault(origin, set()).add(target)
        print(f"{origin} -> {target} ({len(examples)})")
        why = None
        if LAYERS[target] > LAYERS[origin]:
            why = "includes a higher layer"
        elif origin in WIDGET_FREE and target in WIDGET_FOLDERS:
            why = "a folder without widgets includes widgets"
        elif origin.endswith("/ui") and target.endswith("/ui") and (origin, target) not in UI_EDGES:
            why = "a ui folder includes another ui folder"
        elif target == "app":
            why = "includes app/"
        if why:
            problems.append(f"{origin} -> {target}: {why}, e.g. {examples[0]}")
    for cycle in cycles(graph):
        problems.append("cycle: " + " -> ".join(cycle))
    for problem in problems:
        print("VIOLATION " + problem)
    print(f"{len(found)} folder edges, {len(problems)} violations")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
