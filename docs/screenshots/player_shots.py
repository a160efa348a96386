#!/usr/bin/env python3
"""The screens a new player sees most, with the simulated ads of the window (the banner, the
idle countdown, the interstitial, the win panel's offer and its More games tile): the game is
played through its automation port, headless with the window's demo ads, and each screen is
written as a PNG. Usage: player_shots.py SMILELINK LEVELS_JSON OUT_DIR (remote_config.json is read
beside LEVELS_JSON)."""
import json
import math
import os
import subprocess
import sys
import tempfile


class Game:
    def __init__(self, binary, data_dir, extra=()):
        self.p = subprocess.Popen([binary, "--headless", "--control", "--ads", "demo", "--data-dir", data_dir, *extra],
                                  stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

    def cmd(self, **c):
        self.p.stdin.write(json.dumps(c) + "\n")
        self.p.stdin.flush()
        reply = json.loads(self.p.stdout.readline())
        if not reply.get("ok"):
            sys.exit(f"{c}: {reply}")
        return reply

    def step(self, seconds):
        self.cmd(cmd="step", seconds=seconds)

    def active(self, path):
        self.p.stdin.write(json.dumps({"cmd": "get", "path": path}) + "\n")
        self.p.stdin.flush()
        reply = json.loads(self.p.stdout.readline())
        return reply.get("ok") and reply["object"]["active"]

    def slots(self):
        out = {}

        def walk(objects):
            for o in objects:
                if o.get("tag") == "Smile" and "sprite" in o:
                    out[o["sprite"]] = o["path"]
                walk(o["children"])
        walk(self.cmd(cmd="dump", path="Levels/fields")["objects"])
        return out

    def join(self, a, b):
        s = self.slots()
        self.cmd(cmd="drag", **{"from": s[a], "to": s[b], "seconds": 0.3})

    def screen(self, emoji):
        return self.cmd(cmd="get", path=self.slots()[emoji])["object"]["screen"]

    def stroke(self, points, release=True):
        """A finger along `points` (window pixels), a frame a point; lifted at the end or held."""
        self.cmd(cmd="down", x=points[0][0], y=points[0][1])
        for x, y in points[1:]:
            self.step(1 / 60)
            self.cmd(cmd="move", x=x, y=y)
        self.step(1 / 60)
        if release:
            self.cmd(cmd="up", x=points[-1][0], y=points[-1][1])
            self.step(1 / 60)

    def close_ad(self):
        """Waits out an interstitial that came between the levels, and closes it."""
        if self.active("SimulatedAds/interstitial"):
            self.step(3)
            self.cmd(cmd="tap", path="SimulatedAds/interstitial/closeButton")
            self.step(1)

    def win(self, columns):
        """Joins every pair, then leaves the win panel without its offer."""
        for a, b in zip(columns[0], columns[1]):
            self.join(a, b)
        self.step(3.5)
        self.cmd(cmd="tap", path="Canvas/noThanksAd" if self.active("Canvas/noThanksAd") else "Canvas/nextButton")
        self.step(1)
        self.close_ad()
        if self.active("Canvas/ratingPanel"):
            self.cmd(cmd="tap", path="Canvas/ratingPanel/card/closeButton")
            self.step(1)


def bonus_offer(binary, levels, remote_config, out):
    """A player of the old special-levels group is offered the fifth slot."""
    config = json.load(open(remote_config))
    config["Special-lvls-AB"] = 0
    with tempfile.TemporaryDirectory() as data:
        path = f"{data}/remote.json"
        json.dump(config, open(path, "w"))
        g = Game(binary, data, ["--remote-config", path])
        g.step(1)
        for level in levels[:4]:
            g.win(level["columns"])
        g.step(1)
        g.cmd(cmd="screenshot", file=f"{out}/player_bonus_offer.png")
        g.cmd(cmd="quit")


def lives(binary, levels, out):
    """--branch lives=1: the revive panel after a fail, then, every heart given up, the hearts
    panel that cannot be closed."""
    with tempfile.TemporaryDirectory() as data:
        g = Game(binary, data, ["--branch", "lives=1"])
        g.step(1.5)
        g.win(levels[0]["columns"])
        second = levels[1]["columns"]
        for hearts in range(5):
            for i, a in enumerate(second[0]):
                g.join(a, second[1][(i + 1) % len(second[1])])
            g.step(2.5)
            if hearts == 0:
                g.cmd(cmd="screenshot", file=f"{out}/revive_panel.png")
            g.cmd(cmd="tap", path="Canvas/revivePanel/failPanel/closeButton")
            g.step(1)
            g.close_ad()
        g.step(1)
        g.cmd(cmd="screenshot", file=f"{out}/hearts_panel.png")
        g.cmd(cmd="quit")


def grab(binary, out):
    """The daily minigame: its button and start panel, emojis burst mid-fall, the result."""
    with tempfile.TemporaryDirectory() as data:
        g = Game(binary, data)
        g.step(1.5)
        g.cmd(cmd="tap", path="Canvas/grabButton")
        g.step(0.5)
        g.cmd(cmd="screenshot", file=f"{out}/grab_start.png")
        g.cmd(cmd="tap", path="Canvas/grabSettings/panel/button")
        g.step(2)
        tapped = set()
        for _ in range(3):                  # the lowest emoji in view not burst yet
            balls = g.cmd(cmd="dump", path="Levels/fields/FallField")["objects"][0]["children"]
            ball = min((b for b in balls if b["active"] and b["path"] not in tapped and b["world"][1] < 6),
                       key=lambda b: b["world"][1])
            g.cmd(cmd="tap", path=ball["path"])
            tapped.add(ball["path"])
            g.step(0.5)
        g.cmd(cmd="screenshot", file=f"{out}/grab_falling.png")
        while not g.active("Canvas/grabCloseSettings"):
            g.step(0.25)
        g.step(0.5)
        g.cmd(cmd="screenshot", file=f"{out}/grab_result.png")
        g.cmd(cmd="quit")


def level_first(binary, levels_json, index, data):
    """A game whose first level is the shipped level `index`: a content folder of its own."""
    levels = json.load(open(levels_json))
    levels["levels"].insert(0, levels["levels"][index])
    shipped = os.path.dirname(os.path.abspath(levels_json))
    json.dump(levels, open(f"{data}/levels.json", "w"), ensure_ascii=False)
    for name in ("remote_config.json", "pictures"):
        os.symlink(f"{shipped}/{name}", f"{data}/{name}")
    os.mkdir(f"{data}/save")
    return Game(binary, f"{data}/save", ["--content-dir", data]), levels["levels"][0]["columns"]


def loop_round(a, b, radius, corners=8):
    """Half a circle round b, then half round a, back to the start."""
    heading = math.atan2(b[1] - a[1], b[0] - a[0])
    points = []
    for (cx, cy), start in ((b, heading - math.pi / 2), (a, heading + math.pi / 2)):
        for i in range(corners + 1):
            angle = start + math.pi * i / corners
            points.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    return points + [points[0]]


def line_levels(binary, levels_json, out):
    """The circle, painting and encircle levels, each as the first level of a game."""
    first_of = lambda kind, pairs: next(i for i, l in enumerate(json.load(open(levels_json))["levels"])
                                        if i % 5 != 4 and l["type"] == kind and len(l["columns"][0]) == pairs)
    with tempfile.TemporaryDirectory() as data:
        g, _ = level_first(binary, levels_json, first_of("LevelManagerCircle", 3), data)
        g.step(2)
        g.cmd(cmd="screenshot", file=f"{out}/level_circle_tutorial.png")
        g.cmd(cmd="quit")
    with tempfile.TemporaryDirectory() as data:
        g, (f, s) = level_first(binary, levels_json, first_of("LevelManagerCircle", 6), data)
        g.step(2)
        g.join(f[0], s[0])
        g.step(0.5)
        g.join(f[1], s[1])
        g.step(0.5)
        g.join(f[2], s[3])                  # a wrong one
        g.step(0.3)
        g.cmd(cmd="screenshot", file=f"{out}/level_circle_red_line.png")
        g.cmd(cmd="quit")
    with tempfile.TemporaryDirectory() as data:
        g, (f, s) = level_first(binary, levels_json, first_of("LevelManagerPainting", 6), data)
        g.step(2)
        g.join(f[0], s[0])
        g.step(0.5)
        g.join(f[1], s[1])
        g.step(0.5)
        (ax, ay), (bx, by) = g.screen(f[2]), g.screen(s[2])
        g.stroke([(ax + (bx - ax) * i / 20, ay + (by - ay) * i / 20) for i in range(13)], release=False)
        g.cmd(cmd="screenshot", file=f"{out}/level_painting.png")
        g.cmd(cmd="quit")
    with tempfile.TemporaryDirectory() as data:
        g, (f, s, _) = level_first(binary, levels_json, first_of("LevelManagerPaintingEncircle", 3), data)
        g.step(2)
        loop = loop_round(g.screen(f[0]), g.screen(s[0]), 40)
        g.stroke(loop[:14], release=False)
        g.cmd(cmd="screenshot", file=f"{out}/level_encircle_loop.png")
        g.stroke(loop[13:])
        g.step(0.6)
        g.cmd(cmd="screenshot", file=f"{out}/level_encircle_centre.png")
        g.cmd(cmd="quit")


def main(binary, levels_json, out):
    levels = json.load(open(levels_json))["levels"]
    with tempfile.TemporaryDirectory() as data:
        g = Game(binary, data)
        shot = lambda name: g.cmd(cmd="screenshot", file=f"{out}/{name}.png")
        g.step(1.5)
        shot("player_first_level")          # the banner under the first level and its finger
        g.step(5)
        shot("player_countdown")            # idle: the countdown plate under the title
        for _ in range(100):                # the interstitial it leads to
            if g.active("SimulatedAds/interstitial"):
                break
            g.step(0.1)
        g.step(1)
        shot("player_interstitial")
        g.step(2.5)
        g.cmd(cmd="tap", path="SimulatedAds/interstitial/closeButton")
        g.step(0.5)
        first = levels[0]["columns"]
        for a, b in zip(first[0], first[1]):
            g.join(a, b)
        g.step(2.4)
        shot("player_win_offer")            # confetti, the word, the offer, More games, the banner
        g.step(1.5)
        g.cmd(cmd="tap", path="Canvas/noThanksAd")
        g.step(1)
        g.close_ad()                        # an interstitial may come between the levels
        g.cmd(cmd="key", key="escape")
        g.step(0.3)
        shot("player_quit")                 # the back key on the plain level
        g.cmd(cmd="key", key="escape")
        second = levels[1]["columns"]
        for i, a in enumerate(second[0]):
            g.join(a, second[1][(i + 1) % len(second[1])])
        g.step(1.9)
        shot("player_fail")
        g.cmd(cmd="quit")
    bonus_offer(binary, levels, levels_json.replace("levels.json", "remote_config.json"), out)
    lives(binary, levels, out)
    grab(binary, out)
    line_levels(binary, levels_json, out)


if __name__ == "__main__":
    main(*sys.argv[1:4])
