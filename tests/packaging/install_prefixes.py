#!/usr/bin/env python3
"""Installs a build with several prefixes and checks that every file lands under the prefix (and
/etc for /usr, /etc/opt/NAME for /opt/NAME), whatever prefix the build was configured with.

Usage: install_prefixes.py BUILD_FOLDER
"""
import os
import subprocess
import sys
import tempfile
from pathlib import Path

AUTOSTART = "xdg/autostart/example.sentinax.Sentinax.desktop"


def install(build, prefix, destdir=None):
    env = dict(os.environ)
    env.pop("DESTDIR", None)
    if destdir:
        env["DESTDIR"] = str(destdir)
    subprocess.run(["cmake", "--install", str(build), "--prefix", str(prefix)], env=env,
                   check=True, stdout=subprocess.DEVNULL)


def staged_files(stage):
    return sorted("/" + str(p.relative_to(stage)) for p in stage.rglob("*") if not p.is_dir())


def check(name, files, allowed, autostart):
    print(f"{name}:")
    for f in files:
        print(f"  {f}")
    outside = [f for f in files if not any(f.startswith(root + "/") for root in allowed)]
    problems = [f"outside {', '.join(allowed)}: {f}" for f in outside]
    for needed in (autostart, allowed[0] + "/bin/sentinax"):
        if needed not in files:
            problems.append(f"missing: {needed}")
    for p in problems:
        print(f"  FAIL {p}")
    return not problems


def main():
    build = Path(sys.argv[1]).resolve()
    ok = True
    with tempfile.TemporaryDirectory() as temporary:
        temporary = Path(temporary)
        cases = [
            ("/usr", ["/usr", "/etc"], "/etc/" + AUTOSTART),
            ("/opt/sentinax", ["/opt/sentinax", "/etc/opt/sentinax"],
             "/etc/opt/sentinax/" + AUTOSTART),
        ]
        for number, (prefix, allowed, autostart) in enumerate(cases):
            stage = temporary / f"stage{number}"
            install(build, prefix, destdir=stage)
            ok &= check(f"DESTDIR={stage} --prefix {prefix}", staged_files(stage), allowed,
                        autostart)

        # A user's own prefix, no staging root: what the install wrote is in its manifest.
        home_prefix = temporary / "home/.local"
        install(build, home_prefix)
        manifest = (build / "install_manifest.txt").read_text().split()
        ok &= check(f"--prefix {home_prefix}", sorted(manifest), [str(home_prefix)],
                    f"{home_prefix}/etc/{AUTOSTART}")
    print("all files under their prefix" if ok else "files outside their prefix")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
