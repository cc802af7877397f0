#!/usr/bin/env python3
"""The hostages of Silkline, their props, the story backdrops and the tutorial pictures, drawn as
plain SVG shapes in the game's style (flat fills, a soft highlight, a dark navy outline).

    python3 tools/art/draw_rescue.py     # writes assets/sprites/rescue, story and tutorial

Hostage art faces left, as the game's convention for hostages and enemies wants. Frames of one
figure share its size and keep the feet on the same line, so swapping frames never slides it.
"""

import math
import os

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
N = "#1d3447"  # the outline
SKIN = "#ffd8b5"
SKIN_OLD = "#f1c7a2"
GREY = "#9aa4b1"


def svg(w, h, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            + (f"<defs>{defs}</defs>" if defs else "") + body + "</svg>")


def write(folder, name, text):
    path = os.path.join(ROOT, "assets", "sprites", folder)
    os.makedirs(path, exist_ok=True)
    with open(os.path.join(path, name + ".svg"), "w") as f:
        f.write(text + "\n")


def shadow(cx, cy, rx):
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="3" fill="#000000" opacity="0.15"/>'


def limb(points, colour, width):
    pts = " ".join(f"{x},{y}" for x, y in points)
    return (f'<polyline points="{pts}" fill="none" stroke="{N}" stroke-width="{width + 3}" '
            f'stroke-linecap="round" stroke-linejoin="round"/>'
            f'<polyline points="{pts}" fill="none" stroke="{colour}" stroke-width="{width}" '
            f'stroke-linecap="round" stroke-linejoin="round"/>')


def hand(x, y, skin, r=4):
    return f'<circle cx="{x}" cy="{y}" r="{r}" fill="{skin}" stroke="{N}" stroke-width="2"/>'


def face(cx, cy, r, mood, skin, hair=None, beard=None, hat=None, cheeks=True):
    """A round head looking left. mood: calm, worried, shout, cry, out (eyes shut), joy."""
    out = [f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{skin}" stroke="{N}" stroke-width="2.2"/>']
    if hair:
        out.append(f'<path d="M{cx - r},{cy - 2} Q{cx - r + 2},{cy - r - 4} {cx + 2},{cy - r} '
                   f'Q{cx + r + 3},{cy - r + 2} {cx + r},{cy + 4} Q{cx + r - 6},{cy - r / 2} {cx - r},{cy - 2} Z" '
                   f'fill="{hair}" stroke="{N}" stroke-width="1.6"/>')
    ex1, ex2, ey = cx - r * 0.55, cx - r * 0.05, cy - r * 0.05
    if mood == "out":
        for ex in (ex1, ex2):
            out.append(f'<path d="M{ex - 3},{ey} Q{ex},{ey + 3} {ex + 3},{ey}" fill="none" stroke="{N}" '
                       f'stroke-width="1.8" stroke-linecap="round"/>')
    elif mood == "joy":
        for ex in (ex1, ex2):
            out.append(f'<path d="M{ex - 3},{ey + 1} Q{ex},{ey - 3} {ex + 3},{ey + 1}" fill="none" stroke="{N}" '
                       f'stroke-width="2" stroke-linecap="round"/>')
    else:
        for ex in (ex1, ex2):
            out.append(f'<ellipse cx="{ex}" cy="{ey}" rx="2.6" ry="3.6" fill="{N}"/>'
                       f'<circle cx="{ex - 0.8}" cy="{ey - 1.4}" r="1" fill="#ffffff"/>')
        if mood in ("worried", "shout", "cry"):
            for ex, tilt in ((ex1, -1), (ex2, 1)):
                out.append(f'<path d="M{ex - 3},{ey - 5 + tilt} L{ex + 3},{ey - 5 - tilt}" stroke="{N}" '
                           f'stroke-width="1.6" stroke-linecap="round"/>')
    mx, my = cx - r * 0.35, cy + r * 0.45
    if mood in ("shout", "cry"):
        out.append(f'<ellipse cx="{mx}" cy="{my}" rx="3.4" ry="4.2" fill="#7a2b3a" stroke="{N}" stroke-width="1.5"/>')
    elif mood == "joy":
        out.append(f'<path d="M{mx - 5},{my - 1} Q{mx},{my + 6} {mx + 5},{my - 1} Z" fill="#7a2b3a" '
                   f'stroke="{N}" stroke-width="1.5" stroke-linejoin="round"/>')
    elif mood == "worried":
        out.append(f'<path d="M{mx - 3},{my + 1} Q{mx},{my - 2} {mx + 3},{my + 1}" fill="none" stroke="{N}" '
                   f'stroke-width="1.6" stroke-linecap="round"/>')
    elif mood == "out":
        out.append(f'<path d="M{mx - 3},{my} L{mx + 3},{my}" stroke="{N}" stroke-width="1.6" stroke-linecap="round"/>')
    else:
        out.append(f'<path d="M{mx - 3},{my} Q{mx},{my + 2.5} {mx + 3},{my}" fill="none" stroke="{N}" '
                   f'stroke-width="1.6" stroke-linecap="round"/>')
    if cheeks and mood != "out":
        out.append(f'<ellipse cx="{cx - r * 0.7}" cy="{cy + r * 0.3}" rx="2.6" ry="1.7" fill="#ff8f8f" opacity="0.5"/>')
    if mood == "cry":
        out.append(f'<path d="M{ex1},{ey + 4} q-2,5 0,8 q2,-3 0,-8 Z" fill="#7fd3ff" stroke="{N}" stroke-width="1"/>')
    if beard:
        out.append(f'<path d="M{cx - r + 1},{cy + 3} Q{cx - r + 2},{cy + r + 9} {cx - 2},{cy + r + 6} '
                   f'Q{cx + r * 0.6},{cy + r} {cx + r * 0.4},{cy + 4} Q{cx - 2},{cy + r * 0.9} {cx - r + 1},{cy + 3} Z" '
                   f'fill="{beard}" stroke="{N}" stroke-width="1.6"/>')
        if mood in ("shout", "cry"):
            out.append(f'<ellipse cx="{mx}" cy="{my + 1}" rx="3" ry="3.4" fill="#7a2b3a" stroke="{N}" stroke-width="1.2"/>')
    if hat:
        out.append(f'<path d="M{cx - r - 4},{cy - r * 0.35} Q{cx},{cy - r * 0.6} {cx + r + 1},{cy - r * 0.3} '
                   f'Q{cx + r},{cy - r - 6} {cx},{cy - r - 4} Q{cx - r + 2},{cy - r - 3} {cx - r},{cy - r * 0.4} Z" '
                   f'fill="{hat}" stroke="{N}" stroke-width="2" stroke-linejoin="round"/>')
    return "".join(out)


def shout_mark(x, y, size=1.0, colour="#ff6b5b"):
    s = size
    return (f'<g transform="translate({x} {y}) scale({s})"><path d="M-9,-14 L9,-14 L5,8 L-5,8 Z" fill="#ffffff" '
            f'stroke="{N}" stroke-width="2" stroke-linejoin="round"/>'
            f'<path d="M-2.5,-10 L2.5,-10 L1.5,1 L-1.5,1 Z" fill="{colour}"/><circle cx="0" cy="4.5" r="1.8" fill="{colour}"/></g>')


def hearts(points, colour="#ff6b8a"):
    out = []
    for x, y, s in points:
        out.append(f'<path transform="translate({x} {y}) scale({s})" d="M0,6 C-8,0 -8,-7 -3,-7 C-1,-7 0,-5 0,-4 '
                   f'C0,-5 1,-7 3,-7 C8,-7 8,0 0,6 Z" fill="{colour}" stroke="{N}" stroke-width="1.4"/>')
    return "".join(out)


def sparkles(points):
    return "".join(f'<path transform="translate({x} {y}) scale({s})" d="M0,-6 L1.5,-1.5 L6,0 L1.5,1.5 L0,6 '
                   f'L-1.5,1.5 L-6,0 L-1.5,-1.5 Z" fill="#ffe27a" stroke="{N}" stroke-width="1"/>'
                   for x, y, s in points)


def grey(colour):
    """The same colour, washed out: a hostage whose time ran out."""
    r, g, b = int(colour[1:3], 16), int(colour[3:5], 16), int(colour[5:7], 16)
    m = (r + g + b) // 3
    mix = lambda c: int(c * 0.35 + m * 0.65 * 0.85)
    return f"#{mix(r):02x}{mix(g):02x}{mix(b):02x}"


# ---------------------------------------------------------------- a standing person

def person(w, h, pal, mood, arms, lean=0, feet=None, extra_back="", extra_front="", lost=False):
    """A figure standing with its feet at the bottom, facing left. arms: down, tied, up, wave, cane."""
    c = {k: (grey(v) if lost and v.startswith("#") else v) for k, v in pal.items()}
    skin = c["skin"]
    cx = w / 2
    base = h - 4
    hip = base - 26
    neck = hip - 30
    out = [shadow(cx, h - 2, 22), extra_back, f'<g transform="rotate({lean} {cx} {base})">']
    fl = feet or ((cx - 6, base), (cx + 6, base))
    out.append(limb([(cx - 5, hip), fl[0]], c["legs"], 8))
    out.append(limb([(cx + 5, hip), fl[1]], c["legs"], 8))
    for fx, fy in fl:
        out.append(f'<ellipse cx="{fx - 2}" cy="{fy}" rx="7" ry="4" fill="{c["shoes"]}" stroke="{N}" stroke-width="2"/>')
    # Arms behind the body first (the far arm).
    sh = (cx - 9, neck + 6), (cx + 9, neck + 6)
    poses = {
        "down": [(sh[0], (cx - 13, neck + 20), (cx - 12, neck + 32)), (sh[1], (cx + 13, neck + 20), (cx + 12, neck + 32))],
        "tied": [(sh[0], (cx - 4, neck + 22), (cx + 4, neck + 30)), (sh[1], (cx + 6, neck + 22), (cx + 4, neck + 30))],
        "up": [(sh[0], (cx - 20, neck - 6), (cx - 22, neck - 20)), (sh[1], (cx + 20, neck - 6), (cx + 22, neck - 20))],
        "wave": [(sh[0], (cx - 22, neck - 2), (cx - 26, neck - 16)), (sh[1], (cx + 13, neck + 20), (cx + 12, neck + 32))],
        "cane": [(sh[0], (cx - 18, neck + 12), (cx - 22, neck + 24)), (sh[1], (cx + 13, neck + 20), (cx + 12, neck + 32))],
        "held": [(sh[0], (cx - 13, neck + 20), (cx - 12, neck + 32)), (sh[1], (cx + 16, neck + 8), (cx + 26, neck + 6))],
    }[arms]
    far, near = poses[1], poses[0]
    out.append(limb(list(far), c["sleeve"], 7) + hand(*far[-1], skin))
    out.append(f'<path d="M{cx - 13},{neck + 2} Q{cx - 16},{hip} {cx - 15},{hip + 4} L{cx + 15},{hip + 4} '
               f'Q{cx + 16},{hip} {cx + 13},{neck + 2} Q{cx},{neck - 3} {cx - 13},{neck + 2} Z" fill="{c["coat"]}" '
               f'stroke="{N}" stroke-width="2.2" stroke-linejoin="round"/>')
    out.append(f'<path d="M{cx - 10},{neck + 5} Q{cx - 12},{hip - 4} {cx - 10},{hip + 1} L{cx - 5},{hip + 1} '
               f'Q{cx - 7},{hip - 8} {cx - 6},{neck + 4} Z" fill="#ffffff" opacity="0.25"/>')
    if c.get("scarf"):
        out.append(f'<path d="M{cx - 12},{neck + 1} Q{cx},{neck + 7} {cx + 12},{neck + 1} L{cx + 10},{neck - 3} '
                   f'Q{cx},{neck + 2} {cx - 10},{neck - 3} Z" fill="{c["scarf"]}" stroke="{N}" stroke-width="1.6"/>'
                   f'<path d="M{cx + 6},{neck + 3} L{cx + 10},{neck + 16} L{cx + 3},{neck + 15} Z" fill="{c["scarf"]}" '
                   f'stroke="{N}" stroke-width="1.4"/>')
    out.append(extra_front)
    head_y = neck - 16
    out.append(face(cx - 2, head_y, 15, mood, skin, c.get("hair"), c.get("beard"), c.get("hat")))
    out.append(limb(list(near), c["sleeve"], 7) + hand(*near[-1], skin))
    if arms == "cane":
        out.append(f'<path d="M{near[-1][0]},{near[-1][1]} L{near[-1][0] - 4},{base}" stroke="{N}" stroke-width="5" '
                   f'stroke-linecap="round"/><path d="M{near[-1][0]},{near[-1][1]} L{near[-1][0] - 4},{base}" '
                   f'stroke="#a0703f" stroke-width="3" stroke-linecap="round"/>')
    out.append("</g>")
    return "".join(out)


def rope_coils(cx, y0, n=3):
    out = []
    for i in range(n):
        y = y0 + i * 7
        out.append(f'<path d="M{cx - 17},{y} Q{cx},{y + 5} {cx + 17},{y}" fill="none" stroke="{N}" stroke-width="5" '
                   f'stroke-linecap="round"/><path d="M{cx - 17},{y} Q{cx},{y + 5} {cx + 17},{y}" fill="none" '
                   f'stroke="#d8b878" stroke-width="3" stroke-linecap="round"/>')
    return "".join(out)


def mooring_post(cx, top, base):
    return (f'<rect x="{cx - 8}" y="{top}" width="16" height="{base - top}" rx="4" fill="#8a5a33" stroke="{N}" '
            f'stroke-width="2.2"/><rect x="{cx - 10}" y="{top - 4}" width="20" height="8" rx="3" fill="#6b4226" '
            f'stroke="{N}" stroke-width="2"/><path d="M{cx - 4},{top + 8} L{cx - 4},{base - 6}" stroke="#a97848" stroke-width="2"/>')


# ---------------------------------------------------------------- the hostages

FISHER = {"skin": SKIN, "coat": "#ffc93c", "sleeve": "#f2b416", "legs": "#34507a", "shoes": "#5b3a22",
          "hair": "#6b4226", "hat": "#ffc93c"}
OLDMAN_A = {"skin": SKIN_OLD, "coat": "#5f86b8", "sleeve": "#4f76a8", "legs": "#6a5a4a", "shoes": "#4a3322",
            "beard": "#f4f6f8", "hat": "#2f5d8c"}
OLDMAN_B = {"skin": SKIN_OLD, "coat": "#8fae6a", "sleeve": "#7d9c58", "legs": "#59504a", "shoes": "#4a3322",
            "beard": "#eef0f2", "scarf": "#2f8f6f"}
GIRL = {"skin": SKIN, "coat": "#9b6bd6", "sleeve": "#8a5ac5", "legs": "#f0f0f4", "shoes": "#c04a6a",
        "hair": "#7a4a2a"}
RANGER = {"skin": "#e9b58c", "coat": "#4f8a3c", "sleeve": "#3f7a2c", "legs": "#6b5a3a", "shoes": "#4a3322",
          "hair": "#3a2a1a", "hat": "#a0703f", "scarf": "#e0a030"}
CAPTOR = {"skin": "#e8b48e", "coat": "#ffffff", "sleeve": "#2a3e5c", "legs": "#2a2f3a", "shoes": "#2b2b2b",
          "hat": "#c8323c"}


def tied_person(mood, frame, lost=False):
    w, h = 96, 128
    post = mooring_post(w / 2 + 6, 12, h - 6)
    coils = rope_coils(w / 2, 62, 3)
    dy = 1 if frame else 0
    body = person(w, h, FISHER, mood, "tied", lean=(-3 if mood == "shout" and frame else 0), extra_back=post,
                  extra_front=coils, lost=lost)
    if dy:
        body = f'<g transform="translate(0 {dy})">{body}</g>'
    if mood == "shout":
        body += shout_mark(14, 22 if frame else 26, 1.1 if frame else 0.9)
    return svg(w, h, body)


def free_person(pal, extra="", arms="up"):
    w, h = 96, 128
    body = person(w, h, pal, "joy", arms) + extra
    body += hearts([(14, 18, 1.1), (82, 26, 0.8)]) + sparkles([(24, 40, 0.8), (76, 50, 0.7)])
    return svg(w, h, body)


def lying_oldman(mood, frame, lost=False):
    """Face down under the stones, head raised to the left."""
    c = {k: (grey(v) if lost else v) for k, v in OLDMAN_A.items()}
    w, h = 128, 64
    base = h - 6
    out = [shadow(64, h - 3, 52)]
    out.append(limb([(70, base - 8), (100, base - 6), (118, base - 4)], c["legs"], 9))
    out.append(f'<ellipse cx="120" cy="{base - 4}" rx="5" ry="6" fill="{c["shoes"]}" stroke="{N}" stroke-width="2"/>')
    out.append(f'<path d="M32,{base - 16} Q50,{base - 24} 76,{base - 18} Q80,{base - 4} 72,{base} L34,{base} '
               f'Q28,{base - 6} 32,{base - 16} Z" fill="{c["coat"]}" stroke="{N}" stroke-width="2.2"/>')
    lift = -6 if mood == "shout" else (0 if mood != "out" else 4)
    hy = base - 18 + lift + (1 if frame else 0)
    if mood == "shout":
        out.append(limb([(36, base - 12), (22, base - 30 - (4 if frame else 0)), (18, base - 42 - (4 if frame else 0))],
                        c["sleeve"], 7) + hand(18, base - 42 - (4 if frame else 0), c["skin"]))
    else:
        out.append(limb([(36, base - 10), (22, base - 4), (10, base - 2)], c["sleeve"], 7) + hand(10, base - 2, c["skin"]))
    out.append(face(24, hy, 13, mood, c["skin"], beard=c["beard"], hat=c["hat"]))
    if mood == "shout":
        out.append(shout_mark(8, 12 if frame else 14, 0.8))
    return svg(w, h, "".join(out))


def stone(kind):
    w, h = 56, 48
    shapes = {
        1: "M6,40 Q2,26 12,16 Q22,6 36,9 Q50,12 52,28 Q54,42 42,44 L12,45 Q7,44 6,40 Z",
        2: "M4,42 Q6,24 18,14 Q28,4 40,14 Q54,24 50,40 Q48,46 38,45 L10,45 Q4,45 4,42 Z",
    }
    d = shapes[kind]
    body = (f'{shadow(28, 46, 22)}<path d="{d}" fill="#8d96a3" stroke="{N}" stroke-width="2.4" stroke-linejoin="round"/>'
            f'<path d="M14,20 Q24,11 36,13 Q28,16 22,24 Z" fill="#c4cbd4" opacity="0.8"/>'
            f'<path d="M30,30 L36,36 M20,34 L24,30" stroke="#5e6673" stroke-width="2" stroke-linecap="round"/>')
    return svg(w, h, body)


def kids(mood, frame, lost=False):
    """Two children side by side: a boy in a red cap and a girl with pigtails."""
    w, h = 96, 80
    boy = {"skin": SKIN, "coat": "#4f8fe0", "sleeve": "#3f7fd0", "legs": "#34507a", "shoes": "#5b3a22",
           "hat": "#e04848", "hair": "#5a3a22"}
    girl = {"skin": SKIN, "coat": "#52b36a", "sleeve": "#42a35a", "legs": "#f0f0f4", "shoes": "#c04a6a",
            "hair": "#a0602a"}
    out = [shadow(48, h - 3, 40)]
    for ox, pal, f in ((4, boy, frame), (44, girl, 1 - frame)):
        c = {k: (grey(v) if lost else v) for k, v in pal.items()}
        arms = "up" if mood in ("shout", "cry") else ("up" if mood == "joy" else "down")
        hop = -4 if (mood == "joy" and f) else 0
        small = person(48, 100, c, mood, arms)
        out.append(f'<g transform="translate({ox} {h - 100 * 0.8 + hop}) scale(0.8)">{small}</g>')
    if mood == "shout":
        out.append(shout_mark(48, 14 if frame else 16, 0.8))
    return svg(w, h, "".join(out))


def cage():
    w, h = 112, 112
    out = [f'<rect x="6" y="10" width="100" height="10" rx="4" fill="#5e6673" stroke="{N}" stroke-width="2.4"/>',
           f'<rect x="6" y="96" width="100" height="12" rx="4" fill="#5e6673" stroke="{N}" stroke-width="2.4"/>']
    for x in range(12, 104, 14):
        out.append(f'<rect x="{x}" y="18" width="6" height="80" rx="3" fill="#8d96a3" stroke="{N}" stroke-width="1.8"/>')
    out.append(f'<path d="M50,4 Q56,-2 62,4 L62,12 L50,12 Z" fill="#5e6673" stroke="{N}" stroke-width="2"/>')
    out.append(f'<rect x="44" y="56" width="24" height="22" rx="4" fill="#ffcc3d" stroke="{N}" stroke-width="2.2"/>'
               f'<path d="M49,56 L49,49 Q56,40 63,49 L63,56" fill="none" stroke="{N}" stroke-width="3"/>'
               f'<circle cx="56" cy="66" r="3" fill="{N}"/><rect x="55" y="66" width="2" height="6" fill="{N}"/>')
    return svg(w, h, "".join(out))


def captor(frame, walking):
    w, h = 128, 128
    stripes = "".join(f'<path d="M{46},{60 + i * 8} L{84},{60 + i * 8}" stroke="#2a3e5c" stroke-width="3"/>'
                      for i in range(5))
    feet = None
    if walking:
        feet = ((56, 124), (74, 124)) if frame else ((64, 124), (66, 124))
    body = person(w, h, CAPTOR, "calm", "held", feet=feet, extra_front=stripes)
    # The grumpy brow and mask of a dock bandit.
    body += (f'<path d="M44,32 Q56,26 70,32 L70,40 Q56,35 44,40 Z" fill="#1d2b3c" opacity="0.9"/>'
             f'<path d="M46,30 L58,33" stroke="{N}" stroke-width="2.5" stroke-linecap="round"/>')
    return svg(w, h, f'<g transform="translate(0 {1 if (walking and frame) else 0})">{body}</g>')


def sitting_girl(mood, frame, lost=False):
    w, h = 96, 96
    c = {k: (grey(v) if lost else v) for k, v in GIRL.items()}
    base = h - 6
    out = [shadow(48, h - 3, 34)]
    if mood == "out":
        # Lying down, eyes shut.
        out.append(f'<path d="M24,{base - 16} Q46,{base - 24} 70,{base - 16} Q74,{base - 4} 66,{base} L28,{base} '
                   f'Q20,{base - 6} 24,{base - 16} Z" fill="{c["coat"]}" stroke="{N}" stroke-width="2.2"/>')
        out.append(limb([(66, base - 8), (90, base - 6)], c["legs"], 8))
        out.append(f'<rect x="76" y="{base - 12}" width="10" height="10" rx="3" fill="#ffffff" stroke="{N}" stroke-width="1.6"/>')
        out.append(face(16, base - 14, 13, "out", c["skin"], c["hair"]))
        return svg(w, h, "".join(out))
    out.append(limb([(50, base - 8), (72, base - 8), (86, base - 4)], c["legs"], 8))
    out.append(f'<rect x="66" y="{base - 14}" width="12" height="12" rx="3" fill="#ffffff" stroke="{N}" stroke-width="1.6"/>'
               f'<path d="M68,{base - 10} L76,{base - 6} M68,{base - 6} L76,{base - 10}" stroke="#e05a5a" stroke-width="1.6"/>')
    out.append(f'<ellipse cx="88" cy="{base - 4}" rx="6" ry="4" fill="{c["shoes"]}" stroke="{N}" stroke-width="2"/>')
    out.append(f'<path d="M34,{base - 40} Q30,{base - 10} 32,{base} L58,{base} Q62,{base - 12} 56,{base - 40} '
               f'Q45,{base - 45} 34,{base - 40} Z" fill="{c["coat"]}" stroke="{N}" stroke-width="2.2"/>')
    hy = base - 54 + (1 if frame else 0)
    f_mood = {"calm": "worried", "shout": "cry", "joy": "joy"}[mood]
    out.append(face(44, hy, 14, f_mood, c["skin"], c["hair"]))
    out.append(f'<path d="M56,{hy - 6} Q68,{hy - 2} 64,{hy + 12}" fill="none" stroke="{N}" stroke-width="6" '
               f'stroke-linecap="round"/><path d="M56,{hy - 6} Q68,{hy - 2} 64,{hy + 12}" fill="none" '
               f'stroke="{c["hair"]}" stroke-width="3.5" stroke-linecap="round"/>')
    if mood == "shout":
        up = 4 if frame else 0
        out.append(limb([(36, base - 36), (24, base - 50 - up), (20, base - 62 - up)], c["sleeve"], 7)
                   + hand(20, base - 62 - up, c["skin"]))
        out.append(shout_mark(10, 18 if frame else 20, 0.8))
    else:
        out.append(limb([(36, base - 36), (30, base - 22), (40, base - 12)], c["sleeve"], 7) + hand(40, base - 12, c["skin"]))
    return svg(w, h, "".join(out))


def crate(broken):
    w, h = 64, 64
    if not broken:
        body = (f'{shadow(32, 61, 26)}<rect x="6" y="10" width="52" height="50" rx="4" fill="#c58a4e" stroke="{N}" '
                f'stroke-width="2.4"/><path d="M8,22 L56,22 M8,48 L56,48" stroke="#8a5a33" stroke-width="3"/>'
                f'<rect x="22" y="25" width="20" height="20" rx="3" fill="#ffffff" stroke="{N}" stroke-width="1.8"/>'
                f'<path d="M32,28 L32,42 M25,35 L39,35" stroke="#e04848" stroke-width="5" stroke-linecap="round"/>')
    else:
        body = (f'{shadow(32, 61, 28)}<path d="M4,60 L12,40 L20,44 L16,60 Z" fill="#c58a4e" stroke="{N}" stroke-width="2"/>'
                f'<path d="M24,60 L30,46 L40,48 L38,60 Z" fill="#b57a3e" stroke="{N}" stroke-width="2"/>'
                f'<path d="M44,60 L48,36 L58,38 L60,60 Z" fill="#c58a4e" stroke="{N}" stroke-width="2"/>'
                f'<path d="M10,34 L26,30 L28,36 L12,40 Z" fill="#8a5a33" stroke="{N}" stroke-width="1.8"/>'
                + sparkles([(36, 24, 0.7), (18, 18, 0.5)]))
    return svg(w, h, body)


def health_pack():
    w, h = 40, 40
    body = (f'<rect x="4" y="8" width="32" height="26" rx="6" fill="#ffffff" stroke="{N}" stroke-width="2.2"/>'
            f'<path d="M14,8 Q14,3 20,3 Q26,3 26,8" fill="none" stroke="{N}" stroke-width="2.2"/>'
            f'<path d="M20,13 L20,29 M12,21 L28,21" stroke="#e04848" stroke-width="5" stroke-linecap="round"/>'
            f'<path d="M8,12 Q10,10 14,10" stroke="#ffffff" stroke-width="2" opacity="0.8"/>')
    return svg(w, h, body)


def time_bar():
    w, h = 64, 10
    return svg(w, h, f'<rect x="0" y="0" width="64" height="10" rx="5" fill="#ffffff"/>')


def time_bar_back():
    w, h = 72, 18
    return svg(w, h, f'<rect x="1" y="1" width="70" height="16" rx="8" fill="#1d3447" opacity="0.85"/>'
                     f'<circle cx="9" cy="9" r="5" fill="#ffffff" stroke="{N}" stroke-width="1"/>'
                     f'<path d="M9,6 L9,9 L11,10" stroke="{N}" stroke-width="1.4" fill="none"/>')


# ---------------------------------------------------------------- story and tutorial pictures

def backdrop():
    w, h = 300, 300
    defs = ('<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#8fd3ff"/>'
            '<stop offset="1" stop-color="#dff3ff"/></linearGradient>')
    body = (f'<rect x="3" y="3" width="294" height="294" fill="url(#sky)"/>'
            f'<circle cx="236" cy="74" r="26" fill="#fff3b0"/>'
            f'<path d="M3,200 Q75,190 150,200 T297,200 L297,232 L3,232 Z" fill="#3f8fc8"/>'
            f'<path d="M3,214 Q75,204 150,214 T297,214" fill="none" stroke="#ffffff" stroke-width="3" opacity="0.5"/>'
            f'<rect x="3" y="230" width="294" height="67" fill="#a97848"/>'
            f'<path d="M3,236 L297,236 M3,262 L297,262" stroke="#8a5a33" stroke-width="3"/>'
            f'<rect x="3" y="3" width="294" height="294" fill="none" stroke="{N}" stroke-width="6"/>')
    return svg(w, h, body, defs)


def backdrop_canopy():
    w, h = 300, 300
    defs = ('<linearGradient id="leaf" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#bfe8a8"/>'
            '<stop offset="1" stop-color="#e8f7da"/></linearGradient>')
    body = (f'<rect x="3" y="3" width="294" height="294" fill="url(#leaf)"/>'
            f'<rect x="30" y="3" width="26" height="294" fill="#8a6a48" opacity="0.55"/>'
            f'<rect x="236" y="3" width="34" height="294" fill="#7a5a38" opacity="0.6"/>'
            f'<path d="M3,3 L297,3 L297,60 Q260,90 220,64 Q180,96 140,66 Q100,94 60,62 Q30,86 3,66 Z" fill="#4f9a3c"/>'
            f'<path d="M3,3 L297,3 L297,34 Q250,56 200,36 Q150,58 100,36 Q50,56 3,38 Z" fill="#3f8a2c"/>'
            f'<path d="M120,66 Q124,130 116,190" fill="none" stroke="#2f6a2c" stroke-width="5"/>'
            f'<rect x="3" y="232" width="294" height="65" fill="#8a5a33"/>'
            f'<rect x="3" y="226" width="294" height="12" fill="#6cc04a"/>'
            f'<path d="M3,226 L297,226" stroke="{N}" stroke-width="3"/>'
            f'<rect x="3" y="3" width="294" height="294" fill="none" stroke="{N}" stroke-width="6"/>')
    return svg(w, h, body, defs)


def mini_hero(x, y, s=1.0, pose="stand", facing=1):
    """A small courier for the tutorial pictures: teal hood, cream face, satchel."""
    legs = {"stand": ((-5, 20), (5, 20)), "run": ((-10, 18), (9, 16)), "jump": ((-8, 14), (6, 18)),
            "hang": ((-3, 22), (4, 20))}[pose]
    arm = {"stand": (12, 6), "run": (14, 0), "jump": (14, -10), "hang": (4, -22)}[pose]
    g = [f'<g transform="translate({x} {y}) scale({s * facing} {s})">']
    for lx, ly in legs:
        g.append(limb([(lx * 0.4, 6), (lx, ly)], "#2f3f5c", 6))
    g.append(f'<path d="M-11,-6 Q-13,8 -12,10 L12,10 Q13,8 11,-6 Q0,-10 -11,-6 Z" fill="#22b8aa" stroke="{N}" stroke-width="2"/>')
    g.append(limb([(6, -4), arm], "#15847f", 5) + hand(arm[0], arm[1], SKIN, 3))
    g.append(f'<circle cx="0" cy="-20" r="13" fill="#3fd1c1" stroke="{N}" stroke-width="2"/>'
             f'<ellipse cx="3" cy="-18" rx="9" ry="8.5" fill="{SKIN}"/>'
             f'<ellipse cx="3" cy="-18" rx="1.6" ry="2.4" fill="{N}"/><ellipse cx="8" cy="-18" rx="1.4" ry="2.2" fill="{N}"/>')
    g.append("</g>")
    return "".join(g)


def tutorial_scene(kind):
    w, h = 360, 240
    defs = ('<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#9bd8ff"/>'
            '<stop offset="1" stop-color="#e4f5ff"/></linearGradient>')
    out = [f'<rect x="2" y="2" width="356" height="236" fill="url(#sky)"/>']
    ground = lambda x0, x1, top: (f'<rect x="{x0}" y="{top}" width="{x1 - x0}" height="{236 - top}" fill="#8a5a33"/>'
                                  f'<rect x="{x0}" y="{top}" width="{x1 - x0}" height="12" fill="#6cc04a"/>'
                                  f'<path d="M{x0},{top} L{x1},{top}" stroke="{N}" stroke-width="3"/>')
    arrow = lambda pts, col="#ffcc3d": (f'<polyline points="{pts}" fill="none" stroke="{N}" stroke-width="9" '
                                         f'stroke-linecap="round" stroke-linejoin="round" stroke-dasharray="1 16"/>'
                                         f'<polyline points="{pts}" fill="none" stroke="{col}" stroke-width="5" '
                                         f'stroke-linecap="round" stroke-linejoin="round" stroke-dasharray="1 16"/>')
    silk = lambda x0, y0, x1, y1: (f'<path d="M{x0},{y0} L{x1},{y1}" stroke="#1d2b3c" stroke-width="5"/>'
                                   f'<path d="M{x0},{y0} L{x1},{y1}" stroke="#f6f9fc" stroke-width="2.6"/>')
    ceiling = (f'<path d="M100,2 L330,2 L330,44 Q300,56 270,44 Q240,58 210,44 Q180,56 150,44 Q125,54 100,44 Z" '
               f'fill="#5e6673" stroke="{N}" stroke-width="3"/>')
    if kind == "run":
        out += [ground(2, 358, 180), mini_hero(90, 150, 1.6, "run"), arrow("150,140 220,140 300,140"),
                f'<path d="M300,126 L322,140 L300,154 Z" fill="#ffcc3d" stroke="{N}" stroke-width="3"/>']
    elif kind == "jump":
        out += [ground(2, 150, 180), ground(230, 358, 180), mini_hero(100, 150, 1.5, "stand"),
                arrow("110,110 170,60 230,80 270,130"),
                f'<path d="M150,180 L230,180 L230,236 L150,236 Z" fill="#3f8fc8"/>']
    elif kind == "silk":
        out += [ceiling, ground(2, 130, 180), ground(250, 358, 180), mini_hero(80, 150, 1.5, "stand"),
                silk(98, 128, 210, 46), f'<circle cx="210" cy="46" r="7" fill="#c9d3df" stroke="{N}" stroke-width="2.5"/>',
                f'<path d="M130,180 L250,180 L250,236 L130,236 Z" fill="#3f8fc8"/>']
    elif kind == "letgo":
        out += [ceiling, ground(2, 358, 200), silk(180, 46, 180, 118), mini_hero(180, 140, 1.5, "hang"),
                arrow("180,175 180,195", "#7fe6d6")]
    elif kind == "wall":
        out += [ground(2, 358, 200), f'<rect x="250" y="30" width="70" height="172" fill="#8d96a3" stroke="{N}" stroke-width="3"/>',
                f'<path d="M262,60 L276,60 M290,100 L304,100 M262,140 L276,140" stroke="#5e6673" stroke-width="4"/>',
                silk(150, 140, 250, 70), f'<circle cx="250" cy="70" r="7" fill="#c9d3df" stroke="{N}" stroke-width="2.5"/>',
                mini_hero(140, 160, 1.5, "jump"), arrow("170,80 200,50", "#7fe6d6")]
    elif kind == "boss":
        out += [ground(2, 358, 190),
                f'<path d="M220,190 Q214,110 250,84 Q286,60 318,92 Q344,124 334,190 Z" fill="#6b4f8f" stroke="{N}" stroke-width="3.5"/>',
                f'<circle cx="262" cy="112" r="9" fill="#ffffff" stroke="{N}" stroke-width="2.5"/><circle cx="259" cy="113" r="4" fill="{N}"/>',
                f'<circle cx="298" cy="108" r="9" fill="#ffffff" stroke="{N}" stroke-width="2.5"/><circle cx="295" cy="109" r="4" fill="{N}"/>',
                f'<path d="M258,140 Q280,130 304,140" fill="none" stroke="{N}" stroke-width="3"/>',
                mini_hero(80, 160, 1.5, "stand"), silk(98, 140, 232, 128),
                sparkles([(236, 126, 1.6), (250, 150, 0.9)]),
                f'<circle cx="236" cy="126" r="20" fill="none" stroke="#ff6b5b" stroke-width="4" stroke-dasharray="6 5"/>']
    out.append(f'<rect x="2" y="2" width="356" height="236" fill="none" stroke="{N}" stroke-width="4"/>')
    return svg(w, h, "".join(out), defs)


def finger():
    w, h = 96, 128
    body = (f'<path d="M40,16 Q40,6 48,6 Q56,6 56,16 L56,58 Q62,52 68,56 Q74,54 78,60 Q84,58 88,64 L88,92 '
            f'Q88,120 62,122 L48,122 Q28,120 22,100 L14,80 Q10,70 18,66 Q26,64 32,74 L40,84 Z" fill="{SKIN}" '
            f'stroke="{N}" stroke-width="3" stroke-linejoin="round"/>'
            f'<path d="M44,12 Q48,9 52,12 L52,22 Q48,24 44,22 Z" fill="#ffffff" opacity="0.7"/>'
            f'<path d="M56,58 L56,72 M68,56 L68,72 M78,60 L78,74" stroke="{N}" stroke-width="2" stroke-linecap="round" opacity="0.5"/>'
            f'<path d="M30,104 Q46,112 70,108 L72,124 L34,124 Z" fill="#22b8aa" stroke="{N}" stroke-width="3"/>')
    return svg(w, h, body)


def touch_ring():
    w, h = 64, 64
    return svg(w, h, f'<circle cx="32" cy="32" r="26" fill="#ffffff" opacity="0.35"/>'
                     f'<circle cx="32" cy="32" r="26" fill="none" stroke="#ffffff" stroke-width="5"/>'
                     f'<circle cx="32" cy="32" r="29" fill="none" stroke="{N}" stroke-width="2" opacity="0.6"/>')


# ---------------------------------------------------------------- the harbour

def pier():
    """The pier's top row: planks with a rail of light, the first posts going down into shade."""
    # The water is the fill row's colour, and the cross-braces between the posts meet the next
    # tile's at the same height, so a run of pier reads as one piece with no joins.
    out = ['<rect x="0" y="0" width="64" height="64" fill="#2a5472"/>',
           '<path d="M22,24 L42,44 M22,44 L42,24 M54,24 L74,44 M54,44 L74,24 M-10,24 L10,44 M-10,44 L10,24" '
           'stroke="#6b4226" stroke-width="4"/>',
           '<rect x="0" y="0" width="64" height="18" fill="#b98a55"/>',
           '<rect x="0" y="0" width="64" height="4" fill="#d7aa6e"/>',
           '<path d="M0,18 L64,18" stroke="#1d3447" stroke-width="3"/>',
           '<path d="M21,4 L21,17 M53,4 L53,17" stroke="#8a5a33" stroke-width="2"/>',
           '<circle cx="6" cy="10" r="1.4" fill="#6b4226"/><circle cx="38" cy="10" r="1.4" fill="#6b4226"/>',
           '<rect x="10" y="19" width="12" height="45" fill="#7a4e2c"/><rect x="42" y="19" width="12" height="45" fill="#7a4e2c"/>',
           '<rect x="10" y="19" width="3" height="45" fill="#9a6a40"/><rect x="42" y="19" width="3" height="45" fill="#9a6a40"/>']
    return svg(64, 64, "".join(out))


def pier_fill():
    """Below the top row: posts standing in the dark water under the pier. The water is one colour
    from edge to edge: a darker band in the tile would stripe a deep pier at every row."""
    out = ['<rect x="0" y="0" width="64" height="64" fill="#2a5472"/>',
           '<path d="M26,20 Q30,18 34,20" stroke="#5d8fb3" stroke-width="1.5" fill="none" opacity="0.7"/>',
           '<rect x="10" y="0" width="12" height="64" fill="#7a4e2c"/><rect x="42" y="0" width="12" height="64" fill="#7a4e2c"/>',
           '<rect x="10" y="0" width="3" height="64" fill="#9a6a40"/><rect x="42" y="0" width="3" height="64" fill="#9a6a40"/>',
           '<path d="M10,46 L22,46 M42,46 L54,46" stroke="#4a7a5a" stroke-width="3"/>',
           '<path d="M4,52 Q8,50 12,52 M30,58 Q34,56 38,58" stroke="#5d8fb3" stroke-width="1.5" fill="none"/>']
    return svg(64, 64, "".join(out))


def water():
    """The harbour water in a gap: a lit wave crest over deep green-blue; tiles left to right."""
    out = ['<rect x="0" y="10" width="64" height="54" fill="#2f6f9a"/>',
           '<path d="M0,12 Q8,4 16,12 T32,12 T48,12 T64,12 L64,22 L0,22 Z" fill="#4f95c4"/>',
           '<path d="M0,12 Q8,4 16,12 T32,12 T48,12 T64,12" fill="none" stroke="#ffffff" stroke-width="3" opacity="0.8"/>',
           '<path d="M6,34 Q12,31 18,34 M38,44 Q44,41 50,44" stroke="#7fb8dd" stroke-width="2" fill="none"/>']
    return svg(64, 64, "".join(out))


def main():
    R = "rescue"
    for frame in (0, 1):
        n = str(frame + 1)
        write(R, "human_idle_" + n, tied_person("worried", frame))
        write(R, "human_help_" + n, tied_person("shout", frame))
        write(R, "children_idle_" + n, kids("worried", frame))
        write(R, "children_help_" + n, kids("cry" if frame else "shout", frame))
        write(R, "children_freed_" + n, kids("joy", frame))
        write(R, "oldman_stone_idle_" + n, lying_oldman("worried", frame))
        write(R, "oldman_stone_help_" + n, lying_oldman("shout", frame))
        write(R, "girl_idle_" + n, sitting_girl("calm", frame))
        write(R, "girl_help_" + n, sitting_girl("shout", frame))
        write(R, "captor_walk_" + n, captor(frame, True))
        w, h = 96, 128
        write(R, "oldman_held_idle_" + n, svg(w, h, person(w, h, OLDMAN_B, "worried", "held", lean=6 + frame * 2)))
        write(R, "oldman_held_help_" + n, svg(w, h, person(w, h, OLDMAN_B, "shout", "up" if frame else "wave", lean=6)
                                                + shout_mark(14, 22 if frame else 26, 0.9)))
    write(R, "human_lost", tied_person("out", 0, lost=True))
    write(R, "human_freed", free_person(FISHER, rope_coils(48, 118, 1)))
    write(R, "children_lost", kids("out", 0, lost=True))
    write(R, "oldman_stone_lost", lying_oldman("out", 0, lost=True))
    write(R, "oldman_stone_freed", free_person(OLDMAN_A, arms="cane"))
    write(R, "oldman_held_lost", svg(96, 128, person(96, 128, OLDMAN_B, "out", "down", lean=10, lost=True)))
    write(R, "oldman_held_freed", free_person(OLDMAN_B))
    write(R, "girl_lost", sitting_girl("out", 0, lost=True))
    write(R, "girl_freed", free_person(GIRL))
    write(R, "captor_idle", captor(0, False))
    write(R, "cage", cage())
    write(R, "stone_1", stone(1))
    write(R, "stone_2", stone(2))
    write(R, "crate", crate(False))
    write(R, "crate_broken", crate(True))
    write(R, "health_pack", health_pack())
    write(R, "time_bar", time_bar())
    write(R, "time_bar_back", time_bar_back())
    write("story", "backdrop", backdrop())
    write("story", "backdrop_canopy", backdrop_canopy())
    write("story", "canopy_ranger", svg(96, 128, person(96, 128, RANGER, "calm", "wave")))
    write("terrain", "pier", pier())
    write("terrain", "pier_fill", pier_fill())
    write("terrain", "water", water())
    for kind in ("run", "jump", "silk", "letgo", "wall", "boss"):
        write("tutorial", kind, tutorial_scene(kind))
    write("tutorial", "finger", finger())
    write("tutorial", "touch", touch_ring())


if __name__ == "__main__":
    main()
