#!/usr/bin/env python3
"""Runs one end-to-end scenario, or the walk-through that saves screenshots, on a private
X desktop.

  run_e2e.py scenario NAME --client BIN --demo-service BIN --build DIR --failures DIR
  run_e2e.py walkthrough --client BIN --demo-service BIN --workdir DIR --screenshots DIR
"""

import argparse
import shutil
import signal
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import accessibility  # noqa: E402
import scenarios  # noqa: E402
import walkthrough  # noqa: E402
from harness.session import Session, Skipped  # noqa: E402

TOOLS = ("Xvfb", "openbox", "trayer", "xdotool", "xprop", "xwininfo", "import")
SKIPPED = 77  # ctest's SKIP_RETURN_CODE
# Below ctest's timeout, so that a stuck run still leaves its screenshot and stops its processes.
# A scenario that repeats its steps sets a longer limit of its own (a `seconds` attribute).
RUN_SECONDS = 110
# Each module's test_* functions are scenarios.
SCENARIO_MODULES = (scenarios, accessibility)


def absolute(path):
    return Path(path).resolve()


class RunTimeout(Exception):
    pass


def on_alarm(signum, frame):
    raise RunTimeout("the run took longer than its limit")


def on_termination(signum, frame):
    raise SystemExit(128 + signum)


def main():
    if not __debug__:
        sys.exit("run without -O: the checks are assert statements")
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    modes = parser.add_subparsers(dest="mode", required=True)
    found = {name[len("test_"):]: getattr(module, name)
             for module in SCENARIO_MODULES for name in dir(module) if name.startswith("test_")}
    scenario = modes.add_parser("scenario")
    scenario.add_argument("name", choices=sorted(found))
    scenario.add_argument("--failures", required=True, type=absolute)
    scenario.add_argument("--build", required=True, type=absolute,
                          help="the build folder, which some scenarios install from")
    tour = modes.add_parser("walkthrough")
    tour.add_argument("--workdir", required=True, type=absolute)
    tour.add_argument("--screenshots", required=True, type=absolute)
    for mode in (scenario, tour):
        mode.add_argument("--client", required=True, type=absolute)
        mode.add_argument("--demo-service", required=True, type=absolute)
    args = parser.parse_args()

    missing = [tool for tool in TOOLS if not shutil.which(tool)]
    if missing:
        print(f"Skipped: missing {', '.join(missing)} (scripts/install-deps.sh installs them)")
        return SKIPPED

    signal.signal(signal.SIGTERM, on_termination)
    signal.signal(signal.SIGHUP, on_termination)
    if args.mode == "scenario":
        scenario = found[args.name]
        signal.signal(signal.SIGALRM, on_alarm)
        signal.alarm(getattr(scenario, "seconds", RUN_SECONDS))
        try:
            with Session(args.name, args.client, args.demo_service, args.failures,
                         build=args.build) as session:
                scenario(session)
        except Skipped as reason:
            print(f"Skipped: {reason}")
            return SKIPPED
        print(f"{args.name}: passed")
    else:
        walkthrough.run(args)
    return 0


if __name__ == "__main__":
    sys.exit(main())
