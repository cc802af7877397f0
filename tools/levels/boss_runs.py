#!/usr/bin/env python3
"""Plays the boss levels' fights the way a player would and writes their finishing runs,
tests/app/scripts/levels/level_5.json, level_6.json, level_9.json and level_10.json. A fight depends
on the run's random numbers (the bosses' decisions, and anything else in the level that draws from
them, such as drifting clouds), so a change to a boss level or to what its objects draw makes the
committed run miss:
play it again with this tool and commit the new run.

It replays the run so far headless at every decision, reads where the hero and the boss are from
the report, and adds the next touches: walk into reach, swipe the silk at the boss, step or hop
aside from what it throws. Only keys, swipes and button presses go into the run.

    python3 tools/levels/boss_runs.py [build/test/silkline [carnival|swamp|dunes|rooftops ...]]
    python3 tools/levels/boss_runs.py build/test/silkline dunes 11 23 42

The second form plays the Dunes fight under other seeds to see that it holds, and writes nothing.
"""
import json
import math
import os
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
BIN = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build", "test", "silkline")
WORK = tempfile.mkdtemp(prefix="boss_runs_")


def run(scene, boss, events, t_end):
    script = {"format": "silkline-script/1", "scene": scene, "seed": 7, "duration": round(t_end + 0.02, 3),
              "watch": ["PlayerManager", boss, "GameLevelManager"],
              "events": sorted(events, key=lambda e: e["t"]) + [{"t": round(t_end, 3), "type": "snapshot", "label": "now"}]}
    path, report = os.path.join(WORK, "script.json"), os.path.join(WORK, "report.json")
    with open(path, "w") as f:
        json.dump(script, f)
    subprocess.run([BIN, "--headless", "--script", path, "--report", report], check=True)
    with open(report) as f:
        r = json.load(f)
    return [x for x in r["snapshots"] if x["label"] == "now"][-1]


def state(s, boss_type):
    o = s["objects"]
    rig = o["/Player"]["position"]
    ch = o["/Player/Character"]["position"]
    hero = (rig[0] + ch[0], rig[1] + ch[1])
    pm = o["/Player"]["components"]["PlayerManager"]["playerState"]
    boss = None
    for v in o.values():
        if boss_type in v.get("components", {}):
            b = v["components"][boss_type]
            boss = dict(active=v["active"], pos=tuple(v["position"][:2]), state=b["bossState"], hp=b["hP"])
    return hero, pm, boss


def key(events, t, k, dur):
    events.append({"t": round(t, 3), "type": "key", "key": k, "action": "down"})
    events.append({"t": round(t + dur, 3), "type": "key", "key": k, "action": "up"})


def tap(events, t):
    key(events, t, "Space", 0.05)


def swipe(events, t, d):
    n = math.hypot(*d)
    x, y = round(640 + d[0] / n * 120, 1), round(300 + d[1] / n * 120, 1)
    events.append({"t": round(t, 3), "type": "down", "pointer": 1, "x": 640, "y": 300})
    events.append({"t": round(t + 0.03, 3), "type": "move", "pointer": 1, "x": x, "y": y})
    events.append({"t": round(t + 0.06, 3), "type": "up", "pointer": 1, "x": x, "y": y})


def jester_fight(events, t):
    """Stay under the jester, swipe up at it, then step aside from what it drops."""
    side = -1
    while t < 120:
        hero, pm, boss = state(run("Level 5", "BossJoker", events, t), "BossJoker")
        if boss["state"] == "Die":
            return t
        if pm in ("HangSilk", "Jump", "JumpRun"):
            t += 0.1
            continue
        if not (boss["active"] and boss["state"] in ("Idle", "Move", "Attack")):
            if boss["active"]:
                t += 0.2
            else:
                key(events, t, "Right", 0.5)  # on to the next trigger
                t += 0.6
            continue
        dx = boss["pos"][0] - hero[0]
        if abs(dx) > 3.5:
            d = min(abs(dx) - 2.0, 3.0)
            key(events, t, "Right" if dx > 0 else "Left", d / 6.0)
            t += d / 6.0 + 0.1
            continue
        swipe(events, t, (dx, boss["pos"][1] - hero[1]))
        t += 0.7
        side = -side
        key(events, t, "Right" if side > 0 else "Left", 0.35)
        t += 0.5
    raise SystemExit("the jester outlasted the run")


def lizard_fight(events, t):
    """Keep out of its claw's reach, swipe level at it, hop over the spit that answers."""
    while t < 150:
        hero, pm, boss = state(run("Level 6", "BossLizardman", events, t), "BossLizardman")
        if boss["state"] == "Die":
            return t
        if pm in ("HangSilk", "Jump", "JumpRun", "Died"):
            t += 0.1
            continue
        if not (boss["active"] and boss["state"] in ("Idle", "Move", "Attack")):
            if boss["active"]:
                t += 0.2
            else:
                key(events, t, "Right", 0.5)
                t += 0.6
            continue
        bx, by = boss["pos"]
        dx = bx - hero[0]
        if abs(dx) > 6.5:
            d = abs(dx) - 4.5
            key(events, t, "Right" if dx > 0 else "Left", d / 6.0)
            t += d / 6.0 + 0.05
            continue
        if abs(dx) < 2.6:
            away = "Left" if dx > 0 else "Right"
            if (hero[0] < 71.5 and away == "Left") or (hero[0] > 88.5 and away == "Right"):
                tap(events, t)  # cornered: over its head
                key(events, t + 0.05, "Right" if away == "Left" else "Left", 0.7)
                t += 0.9
            else:
                key(events, t, away, 0.35)
                t += 0.4
            continue
        swipe(events, t, (dx, by - hero[1] + 0.2))
        t += 0.45
        tap(events, t)
        t += 0.9
    raise SystemExit("the lizard outlasted the run")


ROOF_GAPS = ((68, 72), (90, 94), (112, 116), (136, 140))  # Rooftops: the gaps between the roofs of the imp's run


def goblin_state(s):
    o = s["objects"]
    rig, ch = o["/Player"]["position"], o["/Player/Character"]["position"]
    hero = (rig[0] + ch[0], rig[1] + ch[1])
    pm = o["/Player"]["components"]["PlayerManager"]["playerState"]
    v = o["/Level/Arena/Goblin"]
    b = v["components"]["BossGoblin"]
    return hero, pm, dict(active=v["active"], pos=tuple(v["position"][:2]), state=b["bossState"], hp=b["Hp"])


def roof_walk(events, t, hero_x, dx):
    """Runs dx along the roofs (a running jump over a gap in the way); the time it takes."""
    goal = hero_x + dx
    for left, right in ROOF_GAPS:
        if dx > 0 and hero_x < left and goal > left - 1.5:
            run_up = max(0.0, left - 1.4 - hero_x) / 6.0
            key(events, t, "Right", run_up + 1.0)
            tap(events, t + run_up)
            return run_up + 1.1
        if dx < 0 and hero_x > right and goal < right + 1.5:
            dx = right + 1.0 - hero_x  # never back into a gap
    if abs(dx) < 0.2:
        return 0.1
    key(events, t, "Right" if dx > 0 else "Left", abs(dx) / 6.0)
    return abs(dx) / 6.0 + 0.05


def goblin_fight(events, t):
    """Go on over the roofs while the imp is away; when it pops up, get within reach, swipe the
    silk at it, and step aside from the tile it throws."""
    side = -1
    thrown = False
    while t < 150:
        hero, pm, boss = goblin_state(run("Level 10", "BossGoblin", events, t))
        if boss["state"] == "Die":
            return t
        if pm in ("HangSilk", "Jump", "JumpRun", "Died"):
            t += 0.1
            continue
        out = boss["active"] and boss["state"] in ("Appear", "Idle", "Attack")
        if not out:
            thrown = False
            if boss["active"]:
                t += 0.2  # it is vanishing: the next trigger would be spent for nothing
            else:
                t += roof_walk(events, t, hero[0], 1.5)
            continue
        if boss["state"] == "Attack" and not thrown:
            # The tile flies at where the hero stands: one step aside.
            thrown = True
            side = -side
            t += roof_walk(events, t, hero[0], side * 1.2) + 0.05
            continue
        if boss["state"] != "Attack":
            thrown = False
        gx, gy = boss["pos"]
        dx = gx - hero[0]
        if abs(dx) > 6.5:
            t += roof_walk(events, t, hero[0], dx - (4.0 if dx > 0 else -4.0))
            continue
        swipe(events, t, (dx, gy - hero[1]))
        t += 0.45
    raise SystemExit("the imp outlasted the run")


def roof_finish(events, t, finish_x):
    """On over the last roofs, jumping the gaps, to the finish gate."""
    while t < 200:
        hero, pm, _ = goblin_state(run("Level 10", "BossGoblin", events, t))
        if hero[0] > finish_x:
            return t
        if pm == "Died":
            raise SystemExit("the hero fell on the way to the finish")
        if pm in ("HangSilk", "Jump", "JumpRun"):
            t += 0.1
            continue
        t += roof_walk(events, t, hero[0], 3.0)
    raise SystemExit("the finish was never reached")


def closing_story(end):
    """The last level closes with a story before its finish panel: a look at it, then its GO ON."""
    return [{"t": round(end, 2), "type": "snapshot", "label": "ending-story"},
            {"t": round(end + 1.0, 2), "type": "press", "button": "DisplayStorylineHelpHuman.HideDisplayStoryLine"},
            {"t": round(end + 3.0, 2), "type": "snapshot", "label": "finish-panel"}]


def write(scene, name, events, walk_from, walk_for, story=False):
    """Walks on to the finish gate and writes the run (closing the level's story, if it tells one)."""
    key(events, walk_from, "Right", walk_for)
    events.sort(key=lambda e: e["t"])
    end = round(walk_from + walk_for + 3.0, 2)
    events.append({"t": round(end - 0.5, 2), "type": "snapshot", "label": "finish"})
    if story:
        events += closing_story(end)
        end = round(end + 3.5, 2)
    path = os.path.join(ROOT, "tests", "app", "scripts", "levels", name)
    with open(path, "w") as f:
        f.write('{ "format": "silkline-script/1", "scene": "%s", "seed": 7, "duration": %s,\n' % (scene, end))
        f.write('  "watch": ["PlayerManager", "GameLevelManager", "GameResultGameFinish"],\n  "events": [\n')
        f.write(",\n".join("    " + json.dumps(e) for e in events))
        f.write("\n  ] }\n")
    print("wrote", path)


def carnival():
    ev = []
    key(ev, 2.2, "Right", 7.05)  # over two clown boxes and up the step
    for t in (4.1, 6.4, 7.8):
        tap(ev, t)
    swipe(ev, 9.3, (1, 1))  # the silk to the awning over the spikes
    key(ev, 9.65, "Right", 5.35)  # and on to the arena, past the boss lesson
    ev.append({"t": 13.9, "type": "press", "target": "/Canvas/TutorialBoss/Panel/Button"})
    t = jester_fight(ev, 15.3)
    write("Level 5", "level_5.json", ev, t + 0.2, 6.0)


def swamp():
    ev = []
    key(ev, 2.2, "Right", 2.72)
    swipe(ev, 4.95, (1, 1))  # the silk to the branch over the bog pit
    key(ev, 5.3, "Right", 9.3)
    t = lizard_fight(ev, 14.9)
    write("Level 6", "level_6.json", ev, t + 0.3, 6.0)


def dunes_state(s):
    """The hero, the warden and the saws still gliding or standing up, from a Dunes snapshot."""
    o = s["objects"]
    rig, ch = o["/Player"]["position"], o["/Player/Character"]["position"]
    hero = (rig[0] + ch[0], rig[1] + ch[1])
    pm = o["/Player"]["components"]["PlayerManager"]["playerState"]
    boss, saws = None, []
    for v in o.values():
        c = v.get("components", {})
        if "BossSand" in c:
            boss = dict(active=v["active"], pos=tuple(v["position"][:2]), state=c["BossSand"]["bossState"],
                        hp=c["BossSand"]["Hp"])
        if "TrapSandSaw" in c and v["active"]:
            saw = c["TrapSandSaw"]
            saws.append(saw["localTarget"][0] if saw["isMove"] else v["position"][0])
    return hero, pm, boss, saws


def dunes_run(events, t, seed):
    script = {"format": "silkline-script/1", "scene": "Level 9", "seed": seed, "duration": round(t + 0.02, 3),
              "watch": ["PlayerManager", "BossSand", "TrapSandSaw", "GameLevelManager", "GameResultGameFinish"],
              "events": sorted(events, key=lambda e: e["t"]) + [{"t": round(t, 3), "type": "snapshot", "label": "now"}]}
    path, report = os.path.join(WORK, "dunes.json"), os.path.join(WORK, "dunes.report.json")
    with open(path, "w") as f:
        json.dump(script, f)
    subprocess.run([BIN, "--headless", "--script", path, "--report", report], check=True)
    with open(report) as f:
        return [x for x in json.load(f)["snapshots"] if x["label"] == "now"][-1]


def warden_fight(events, t, seed):
    """Stand beyond the reach of its wheels, swipe at it, and step between two spots a saw's width
    apart whenever a saw is on its way to the one the hero stands on."""
    while t < 140:
        hero, pm, boss, saws = dunes_state(dunes_run(events, t, seed))
        if boss["state"] == "Die":
            return t
        if pm in ("HangSilk", "Jump", "JumpRun", "Died"):
            t += 0.1
            continue
        if not (boss["active"] and boss["state"] in ("Idle", "Attack")):
            if boss["active"]:
                t += 0.2
            else:
                key(events, t, "Right", 0.3)  # on to the next trigger
                t += 0.4
            continue
        bx, by = boss["pos"]
        side = -1 if hero[0] < bx else 1
        spots = [bx + side * 8.7, bx + side * 10.5]
        near = min(spots, key=lambda x: abs(x - hero[0]))
        threatened = [x for x in spots if any(abs(x - s) < 1.3 for s in saws)]
        goal = near
        if near in threatened:
            goal = spots[1] if near == spots[0] else spots[0]
            if goal in threatened:
                goal = near  # both under way: stay put and take it
        dx = goal - hero[0]
        if abs(dx) > 0.25:
            key(events, t, "Right" if dx > 0 else "Left", abs(dx) / 6.0)
            t += abs(dx) / 6.0 + 0.05
            continue
        swipe(events, t, (bx - hero[0], by - hero[1] + 0.1))
        t += 0.45
    raise SystemExit("the warden outlasted the run")


def dunes(seeds=(7,)):
    def hero_at(ev, t, seed):
        return dunes_state(dunes_run(ev, t, seed))[0]

    def walk_to(ev, t, x, seed):
        d = x - hero_at(ev, t, seed)[0]
        key(ev, t, "Right" if d > 0 else "Left", abs(d) / 6.0)
        return t + abs(d) / 6.0 + 0.15

    def shoot_at(ev, t, target, seed):
        hx, hy = hero_at(ev, t, seed)
        swipe(ev, t, (target[0] - hx, target[1] - hy))
        return t + 0.5

    for seed in seeds:
        ev = []
        key(ev, 2.2, "Right", 0.7)  # into the silk lesson
        ev.append({"t": 3.2, "type": "press", "button": "DisplayTutorial.HideDisplayTutorial"})
        t = shoot_at(ev, 3.4, (11.7, 0.6), seed)  # the thornback takes two silk shots
        t = shoot_at(ev, t, (11.5, 0.6), seed)
        t = walk_to(ev, t, 16.4, seed) - 0.12
        swipe(ev, t, (1, 1))  # the silk to the arch over the spiked pit, and let go over the bank
        key(ev, t + 0.35, "Right", 1.6)
        t += 0.5
        t = walk_to(ev, t + 1.6, 27.8, seed)
        t = shoot_at(ev, t, (32.5, 8.7), seed)  # up to the ledge over the mesa's face
        key(ev, t + 0.1, "Right", 1.0)
        t = walk_to(ev, t + 1.3, 36.5, seed)
        t = shoot_at(ev, t, (44.5, 5.55), seed)  # the spitpod on the mesa
        t = shoot_at(ev, t, (44.5, 5.55), seed)
        t = walk_to(ev, t, 56.3, seed)
        snapper = dunes_run(ev, t, seed)["objects"]["/Level/Enemies/Snapper"]["position"]
        t = shoot_at(ev, t, (snapper[0], 0.5), seed)  # the snapper before the arena
        t = walk_to(ev, t, 72.4, seed) + 0.2  # into the warden's lesson
        ev.append({"t": round(t, 3), "type": "press", "target": "/Canvas/TutorialBoss/Panel/Button"})
        t = warden_fight(ev, t + 0.2, seed)
        print("seed", seed, "warden beaten at", round(t, 2))
        if seed == 7:
            write("Level 9", "level_9.json", ev, t + 0.3, 5.0)

def rooftops():
    ev = []
    key(ev, 2.2, "Right", 3.6)
    swipe(ev, 6.2, (0.56, 0.83))  # the silk to the beam over the first gap, up onto the high roof
    key(ev, 6.8, "Right", 0.8)
    key(ev, 7.9, "Right", 2.1)  # over the high roof, onto the snapper at its end
    swipe(ev, 10.4, (0.92, 0.38))  # the silk to the beam over the pit
    key(ev, 10.8, "Right", 1.5)
    t = goblin_fight(ev, 12.5)
    t = roof_finish(ev, t + 0.2, 159.0)
    write("Level 10", "level_10.json", ev, t, 0.5, story=True)


if __name__ == "__main__":
    FIGHTS = {"carnival": carnival, "swamp": swamp, "dunes": dunes, "rooftops": rooftops}
    for name in [a for a in sys.argv[2:] if not a.isdigit()] or list(FIGHTS):
        if name == "dunes" and any(a.isdigit() for a in sys.argv[2:]):
            dunes([int(a) for a in sys.argv[2:] if a.isdigit()])  # try the fight under other seeds
        else:
            FIGHTS[name]()
