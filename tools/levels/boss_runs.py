#!/usr/bin/env python3
"""Plays the boss levels' fights the way a player would and writes their finishing runs,
tests/app/scripts/levels/level_5.json and level_6.json. A fight depends on the run's random numbers
(the bosses' decisions, and anything else in the level that draws from them, such as drifting
clouds), so a change to a boss level or to what its objects draw makes the committed run miss:
play it again with this tool and commit the new run.

It replays the run so far headless at every decision, reads where the hero and the boss are from
the report, and adds the next touches: walk into reach, swipe the silk at the boss, step or hop
aside from what it throws. Only keys, swipes and button presses go into the run.

    python3 tools/levels/boss_runs.py [build/test/silkline]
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


def write(scene, name, events, walk_from, walk_for):
    """Walks on to the finish gate and writes the run."""
    key(events, walk_from, "Right", walk_for)
    events.sort(key=lambda e: e["t"])
    end = round(walk_from + walk_for + 3.0, 2)
    events.append({"t": round(end - 0.5, 2), "type": "snapshot", "label": "finish"})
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


if __name__ == "__main__":
    carnival()
    swamp()
