#!/usr/bin/env python3
"""Starts one tray program and waits until it idles with its icon docked.

Idle: no thread of the program has run, or waited for a CPU, for QUIET seconds. Docked: a small
window carrying the program's _NET_WM_PID is viewable, which on this desktop only happens once
the tray host has embedded it. The X server is asked only after a quiet period: each look forks
xdotool, which under load would take the program's CPU. Embedding wakes the program (the icon's
first paint), so its last run comes after the docking.

Prints seven figures: seconds from exec to that last run, peak resident memory then (VmHWM, kB),
CPU milliseconds spent so far, and from /proc/PID/smaps_rollup at that idle moment, in kB: the
private dirty memory (the heap and every other page only this process wrote, which nothing shares
and only swap can take back), the proportional set size (each shared page divided among the
processes mapping it), the unique set size (private pages, clean and dirty) and the anonymous
memory (the heap, the stacks and other mappings of no file: what the program itself allocated,
without the libraries' relocated data that private dirty counts as well).

Usage: startup_probe.py WORKDIR PROGRAM [ARGS...]
"""
import os
import signal
import subprocess
import sys
import time

POLL = 0.005
QUIET = 0.2
TIMEOUT = 60
ICON_MAX = 64


def activity(pid):
    """CPU nanoseconds of the live threads, and whether one of them waits for a CPU."""
    total, runnable = 0, False
    for tid in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{tid}/schedstat") as f:
                total += int(f.read().split()[0])
            with open(f"/proc/{pid}/task/{tid}/stat") as f:
                runnable |= f.read().rsplit(")", 1)[1].split()[0] == "R"
        except OSError:
            pass  # the thread ended between the listing and the read
    return total, runnable


def xdotool(*args):
    return subprocess.run(("xdotool",) + args, capture_output=True, text=True).stdout


def docked(pid):
    """Whether the icon is docked; a normal start shows no other window (an error box would)."""
    icon = False
    for window in xdotool("search", "--onlyvisible", "--pid", str(pid)).split():
        shape = dict(line.split("=", 1) for line in
                     xdotool("getwindowgeometry", "--shell", window).split())
        if not shape:
            continue  # gone meanwhile
        if int(shape["WIDTH"]) > ICON_MAX or int(shape["HEIGHT"]) > ICON_MAX:
            sys.exit(f"pid {pid} shows a window: {xdotool('getwindowname', window).strip()}")
        icon = True
    return icon


def peak_kb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    raise RuntimeError("no VmHWM")


def idle_memory_kb(pid):
    """Private_Dirty, Pss, Private_Clean + Private_Dirty (USS) and Anonymous of the whole
    process."""
    fields = {}
    with open(f"/proc/{pid}/smaps_rollup") as f:
        for line in f:
            name, _, rest = line.partition(":")
            if rest.strip().endswith("kB"):
                fields[name] = int(rest.split()[0])
    return (fields["Private_Dirty"], fields["Pss"],
            fields["Private_Clean"] + fields["Private_Dirty"], fields["Anonymous"])


def main():
    workdir, command = sys.argv[1], sys.argv[2:]
    start = time.monotonic()
    child = subprocess.Popen(command, cwd=workdir, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)
    try:
        last_cpu, last_run, last_look = 0, start, start
        while True:
            time.sleep(POLL)
            if child.poll() is not None:
                sys.exit(f"{command[0]} ended during start-up")
            now = time.monotonic()
            if now - start > TIMEOUT:
                sys.exit(f"{command[0]}: not idle in the tray after {TIMEOUT} s")
            cpu, runnable = activity(child.pid)
            if cpu != last_cpu or runnable:
                last_cpu, last_run = cpu, now
            elif now - max(last_run, last_look) >= QUIET:
                last_look = now
                if docked(child.pid) and activity(child.pid) == (last_cpu, False):
                    break
        dirty, pss, uss, anonymous = idle_memory_kb(child.pid)
        print(f"{last_run - start:.4f} {peak_kb(child.pid)} {last_cpu / 1e6:.1f}",
              dirty, pss, uss, anonymous)
    finally:
        child.send_signal(signal.SIGTERM)
        child.wait()


if __name__ == "__main__":
    main()
