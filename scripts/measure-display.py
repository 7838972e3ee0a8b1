#!/usr/bin/env python3
"""Measures Nettlepane on an X server of its own (Xvfb): the time from the process's start to the
first paint of its window over a folder of 1,000 matching files, the process's peak memory then,
and the time from clicking a 20 MiB file's entry until the program shows the file, with the
peak memory after that. Prints the median of a few runs.

Usage: scripts/measure-display.py BINARY [RUNS]"""

import os
import random
import shutil
import statistics
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
import screen  # noqa: E402

BIG = "big_log.asb"  # listed first: the search orders names by their upper-cased form


def make_folder():
    folder = tempfile.mkdtemp(prefix="nettlepane-measure-")
    random.seed(1000)
    words = ("request served cache miss disk queue worker started stopped retry timeout "
             "user session opened closed bytes").split()
    # A log of lines as programs write them, 20 MiB in all.
    lines = []
    size = 0
    while size < 20 * 1024 * 1024:
        line = "2026-12-13 06:%02d:%02d.%03d %-5s %s\n" % (
            random.randrange(60), random.randrange(60), random.randrange(1000),
            random.choice(["INFO", "WARN", "DEBUG"]),
            " ".join(random.choice(words) for _ in range(random.randint(4, 14))))
        lines.append(line)
        size += len(line)
    with open(os.path.join(folder, BIG), "w") as f:
        f.write("".join(lines))
    for i in range(999):
        with open(os.path.join(folder, "note%04d.asn" % i), "w") as f:
            f.write("Note %d\n" % i)
    return folder, os.path.getsize(os.path.join(folder, BIG))


def peak_kib(pid):
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return 0


def one_run(binary, folder, big_size, display):
    started = time.time_ns()
    program = screen.Program(binary, folder, display=display,
                             extra_env={"NETTLEPANE_PAINT_STAMP": "1"})
    try:
        state = program.wait_for("1,000 entries", lambda s: len(
            screen.window(s, "list")["items"]) == 1000 and screen.window(s, "window")["visible"])
        deadline = time.monotonic() + 10
        stamp = None
        while stamp is None and time.monotonic() < deadline:
            for line in program.stderr_text().splitlines():
                if line.startswith("first-paint "):
                    stamp = int(line.split()[1])
                    processor_ms = float(line.split()[2]) * 1e3
            time.sleep(0.01)
        first_paint_ms = (stamp - started) / 1e6
        peak_start = peak_kib(program.process.pid)
        item = screen.window(state, "list")["items"][0]
        clicked = time.monotonic()
        program.click(item["x"], item["y"])
        program.wait_for("the big file", lambda s: screen.window(s, "richedit", 2004)["length"]
                         == big_size and screen.window(s, "static", 2003)["text"] == BIG,
                         timeout=60)
        shown_ms = (time.monotonic() - clicked) * 1e3
        peak_after = peak_kib(program.process.pid)
        return first_paint_ms, processor_ms, peak_start, shown_ms, peak_after
    finally:
        program.stop()


def main():
    binary = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    folder, big_size = make_folder()
    try:
        with screen.xvfb() as display:
            results = [one_run(binary, folder, big_size, display) for _ in range(runs)]
    finally:
        shutil.rmtree(folder)
    first, processor, peak, shown, peak_big = (statistics.median(r[i] for r in results)
                                               for i in range(5))
    print("runs: %d (medians); load average %.1f on %d cores" % (
        runs, os.getloadavg()[0], os.cpu_count()))
    print("start to first paint, 1,000 files: %.0f ms (%.0f ms of processor time)" % (
        first, processor))
    print("peak memory then: %.1f MB" % (peak / 1024))
    print("click to a %.1f MiB file shown: %.0f ms" % (big_size / 2**20, shown))
    print("peak memory after showing it: %.1f MB" % (peak_big / 1024))


if __name__ == "__main__":
    main()
