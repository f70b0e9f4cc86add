#!/usr/bin/env python3
"""Builds the .deb from a build folder with cpack, as the README does, and runs Debian's checks on
it: the AppStream metadata, the desktop entries, the manual pages and lintian. Also checks what
those tools cannot know: that the installed copy is recognised by a file the package holds, and
that the changelog, the metadata and the manual pages name the package's version. Any complaint
fails.

Usage: check_package.py BUILD_FOLDER INSTALLED_MARKER
(INSTALLED_MARKER: the file, relative to the programs' folder, by which an installed copy knows it
is one.)
"""
import gzip
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
from pathlib import Path


def run(command, **kwargs):
    """The command's exit status and its output (standard output and error together)."""
    result = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                            **kwargs)
    return result.returncode, result.stdout.strip()


def build_package(build, folder):
    status, output = run(["cpack", "--config", str(build / "CPackConfig.cmake"), "-B", str(folder)])
    packages = list(folder.glob("*.deb"))
    if status != 0 or len(packages) != 1:
        sys.exit(f"cpack failed:\n{output}")
    return packages[0]


def check_appstream(root):
    status, output = run(["appstreamcli", "validate-tree", "--no-net", str(root)])
    return [] if status == 0 else [f"appstreamcli validate-tree:\n{output}"]


def check_desktop_entries(root):
    entries = sorted([*root.glob("usr/share/applications/*.desktop"),
                      *root.glob("etc/xdg/autostart/*.desktop")])
    if len(entries) != 2:
        return [f"expected a menu entry and an autostart entry, found {entries}"]
    status, output = run(["desktop-file-validate", *map(str, entries)])
    return [] if status == 0 and not output else [f"desktop-file-validate:\n{output}"]


def check_manual_pages(root):
    problems = []
    pages = sorted(root.glob("usr/share/man/man1/*.1.gz"))
    if [p.name for p in pages] != ["sentinax-diag.1.gz", "sentinax.1.gz"]:
        problems.append(f"expected sentinax.1.gz and sentinax-diag.1.gz, found {pages}")
    # As lintian reads them, with warnings on; the page itself goes nowhere.
    env = dict(os.environ, LC_ALL="C.UTF-8", MANROFFSEQ="", MANWIDTH="80")
    for page in pages:
        result = subprocess.run(["man", "--warnings", "-E", "UTF-8", "-l", "-Tutf8", "-Z",
                                 str(page)], env=env, stdout=subprocess.DEVNULL,
                                stderr=subprocess.PIPE, text=True)
        if result.returncode != 0 or result.stderr.strip():
            problems.append(f"man --warnings {page.name}:\n{result.stderr.strip()}")
    return problems


def check_lintian(package):
    # Every tag counts, down to pedantic ones: the package has none.
    status, output = run(["lintian", "--fail-on", "error,warning,info,pedantic", "--display-info",
                          "--pedantic", str(package)])
    tags = [line for line in output.splitlines() if re.match(r"[EWIPXO]: ", line)]
    return [] if status == 0 and not tags else [f"lintian:\n{output}"]


def check_installed_marker(root, marker):
    found = (root / "usr/bin" / marker).resolve()
    return [] if found.is_file() else [f"no {marker} from usr/bin: an installed copy would "
                                       "take itself for a portable one"]


def check_versions(root, package):
    version = run(["dpkg-deb", "--field", str(package), "Version"])[1]
    problems = []
    changelog = gzip.decompress((root / "usr/share/doc/sentinax/changelog.gz").read_bytes())
    first = changelog.decode().splitlines()[0]
    if not first.startswith(f"sentinax ({version}) "):
        problems.append(f"the changelog starts with {first!r}, not version {version}")
    for page in sorted(root.glob("usr/share/man/man1/*.1.gz")):
        title = gzip.decompress(page.read_bytes()).decode().splitlines()[0]
        if f'"Sentinax {version}"' not in title:
            problems.append(f"{page.name} is titled {title!r}, not for version {version}")
    metainfo = next(root.glob("usr/share/metainfo/*.metainfo.xml"))
    releases = ElementTree.parse(metainfo).getroot().findall("releases/release")
    newest = releases[0].get("version") if releases else None
    if newest != version:
        problems.append(f"the newest release in {metainfo.name} is {newest}, not {version}")
    return problems


def main():
    build = Path(sys.argv[1]).resolve()
    marker = sys.argv[2]
    with tempfile.TemporaryDirectory() as temporary:
        temporary = Path(temporary)
        package = build_package(build, temporary / "out")
        root = temporary / "root"
        subprocess.run(["dpkg-deb", "--extract", str(package), str(root)], check=True)
        print(f"{package.name}:")
        print(run(["dpkg-deb", "--contents", str(package)])[1])
        problems = [*check_appstream(root), *check_desktop_entries(root),
                    *check_manual_pages(root), *check_lintian(package),
                    *check_installed_marker(root, marker), *check_versions(root, package)]
    for problem in problems:
        print(f"FAIL {problem}")
    print("the package passes its checks" if not problems else "the package fails its checks")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
