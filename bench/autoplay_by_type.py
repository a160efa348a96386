#!/usr/bin/env python3
"""Levels per wall second by level type, from one autoplay run.

Reads the game's log lines on stdin ("autoplay: level K started: <path>"), stamps each as it
arrives, and charges the time to the next start to the type of the level started
(levels.json names each level's type; the path ends with its list and index).
    smilelink --headless --autoplay N 2>&1 >/dev/null | autoplay_by_type.py data/levels.json
"""
import collections
import json
import re
import sys
import time

lists = json.load(open(sys.argv[1]))
started = re.compile(r"autoplay: level \d+ started: .*?(\w+)/(\d+)\s*$")
seconds = collections.defaultdict(float)
count = collections.Counter()
last = None
for line in iter(sys.stdin.readline, ""):
    now = time.monotonic()
    m = started.search(line)
    if not m:
        continue
    if last:
        seconds[last[0]] += now - last[1]
        count[last[0]] += 1
    name, index = m.group(1), int(m.group(2))
    entries = lists.get(name, [])
    kind = entries[index].get("type", "?") if index < len(entries) else "?"
    last = (kind, now)
for kind in sorted(count):
    print(f"{kind},{count[kind]},{seconds[kind]:.4f}")
