#!/usr/bin/env python3
"""Prints the accessible tree of a running program's windows as a screen reader reads it, one
object a line, indented: role, name, description (in parentheses) and states.

  accessible_tree.py PID [TITLE]

Only the windows named TITLE when it is given. The tree is read from the accessibility bus that
AT_SPI_BUS_ADDRESS names, or else the desktop's. A Qt program publishes its tree while a screen
reader runs, or when it was started with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1.
"""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from harness.accessibility import Reader, tree_text  # noqa: E402
from harness.session import Skipped  # noqa: E402


def main():
    if len(sys.argv) not in (2, 3) or not sys.argv[1].isdigit():
        sys.exit(__doc__)
    try:
        reader = Reader()
    except Skipped as missing:
        sys.exit(str(missing))
    trees = [reader.read(window) for window in reader.windows(int(sys.argv[1]))]
    shown = [tree for tree in trees if tree and sys.argv[2:] in ([], [tree.name])]
    if not shown:
        sys.exit("No such window on the accessibility bus")
    print("\n".join(tree_text(tree) for tree in shown))
    return 0


if __name__ == "__main__":
    sys.exit(main())
