#!/usr/bin/env python3
"""Checks that the source folders include one another only downwards, as the layers say.

The layers come from the build: each line of LAYERS_FILE (layers.txt, written by CMake) names a
folder, its rank (lower is lower) and, where it holds widgets, the word "widgets". Every quoted
include of a file under one of those folders is an edge from the including file's folder to the
included file's folder. An edge must go to the same layer or a lower one; a folder without
widgets never reaches one with widgets; a ui/ folder reaches another ui/ folder only along an
edge listed in UI_EDGES; no ui/ folder includes a header of VIEW_FORBIDDEN (views show and ask:
the settings file, the keyring and the service are reached through app/); only settings/ opens
the settings file itself (the rest goes through the store the client owns); and the edges between
folders form no cycle. Prints the folder graph; exits 1 on any violation.
Usage: check_includes.py LAYERS_FILE [source root]
"""
import pathlib
import re
import sys

UI_EDGES = set()
VIEW_FORBIDDEN = {
    "settings/IniFile.h",
    "settings/ArquivoConfiguracoes.h",
    "settings/SettingsPath.h",
    "settings/SenhaArmazenada.h",
    "settings/ConfiguracaoSistema.h",
    "settings/Camadas.h",
    "platform/Keyring.h",
    "platform/KeyringKey.h",
    "service/ServicoQuarix.h",
    "service/FabricaServico.h",
}

SETTINGS_ONLY = "settings/IniFile.h"

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def read_layers(path):
    """{folder: rank} and the set of folders that hold widgets."""
    ranks, widgets = {}, set()
    for line in pathlib.Path(path).read_text(encoding="utf-8").splitlines():
        if not line.strip():
            continue
        folder, rank, *flags = line.split()
        ranks[folder] = int(rank)
        if "widgets" in flags:
            widgets.add(folder)
    return ranks, widgets


def folder_of(path, layers):
    parent = str(pathlib.PurePosixPath(path).parent)
    return parent if parent in layers else None


def edges(root, layers):
    """The folder edges with example includes, and the includes that reach what they may not."""
    found, forbidden = {}, []
    for source in sorted(root.rglob("*")):
        if source.suffix not in (".h", ".cpp") or "build" in source.relative_to(root).parts[:1]:
            continue
        relative = source.relative_to(root).as_posix()
        origin = folder_of(relative, layers)
        if origin is None:
            continue
        for included in INCLUDE.findall(source.read_text(encoding="utf-8")):
            if origin.endswith("/ui") and included in VIEW_FORBIDDEN:
                forbidden.append(f"{relative} -> {included}: a view reaches the settings file, "
                                 "the keyring or the service")
            elif included == SETTINGS_ONLY and origin != "settings":
                forbidden.append(f"{relative} -> {included}: the settings file is opened outside "
                                 "settings/")
            target = folder_of(included, layers)
            if target is not None and target != origin:
                found.setdefault((origin, target), []).append(f"{relative} -> {included}")
    return found, forbidden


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
    layers, widgets = read_layers(sys.argv[1])
    root = pathlib.Path(sys.argv[2] if len(sys.argv) > 2 else ".").resolve()
    found, forbidden = edges(root, layers)
    problems = []
    graph = {}
    for (origin, target), examples in sorted(found.items()):
        graph.setdefault(origin, set()).add(target)
        print(f"{origin} -> {target} ({len(examples)})")
        why = None
        if layers[target] > layers[origin]:
            why = "includes a higher layer"
        elif origin not in widgets and target in widgets:
            why = "a folder without widgets includes widgets"
        elif origin.endswith("/ui") and target.endswith("/ui") and (origin, target) not in UI_EDGES:
            why = "a ui folder includes another ui folder"
        elif target == "app":
            why = "includes app/"
        if why:
            problems.append(f"{origin} -> {target}: {why}, e.g. {examples[0]}")
    problems += forbidden
    for cycle in cycles(graph):
        problems.append("cycle: " + " -> ".join(cycle))
    for problem in problems:
        print("VIOLATION " + problem)
    print(f"{len(found)} folder edges, {len(problems)} violations")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
