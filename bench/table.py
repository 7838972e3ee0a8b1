#!/usr/bin/env python3
"""Turns Google Benchmark JSON reports into one Markdown table: a row per (routine, peer) pair
measured in the same run, speedup = peer time / our time."""
import json
import re
import sys


def rows(report):
    times = {}
    order = []
    for b in report.get("benchmarks", []):
        if b.get("run_type") == "aggregate" and b.get("aggregate_name") != "median":
            continue
        name = b.get("run_name", b["name"])
        # Options such as a fixed iteration count or UseManualTime add suffixes to the name;
        # the row is the same.
        name = re.sub(r"(/(iterations:\d+|manual_time|real_time))+$", "", name)
        if "|" not in name:
            continue
        row, impl = name.rsplit("|", 1)
        # Per-iteration real time in nanoseconds; with repetitions the median wins.
        unit = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}[b.get("time_unit", "ns")]
        if row not in times:
            times[row] = {}
            order.append(row)
        times[row][impl] = b["real_time"] * unit
    for row in order:
        ours = times[row].get("~ours")
        for impl, t in times[row].items():
            if impl == "~ours" or ours is None:
                continue
            yield row, impl, ours, t


def fmt(ns):
    for unit, scale in (("s", 1e9), ("ms", 1e6), ("us", 1e3)):
        if ns >= scale:
            return f"{ns / scale:.3g} {unit}"
    return f"{ns:.3g} ns"


def main(paths):
    print("| routine | peer | our time | peer time | speedup |")
    print("|---|---|---|---|---|")
    for path in paths:
        # A program whose benchmarks the filter left out writes an empty report.
        try:
            with open(path) as f:
                report = json.load(f)
        except (OSError, ValueError):
            continue
        for row, impl, ours, peer in rows(report):
            print(f"| {row} | {impl} | {fmt(ours)} | {fmt(peer)} | {peer / ours:.2f} |")


if __name__ == "__main__":
    main(sys.argv[1:])
