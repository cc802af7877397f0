#!/usr/bin/env python3
"""Draws the Dunes' sand warden, its sand saw and its sand wheel as SVG.

Run from the repository root: python3 tools/art/draw_sand.py
Writes assets/sprites/bosses/sand/*.svg. The warden is a heap of rippled sand with a cracked
sandstone mask and two pillar feet; it looks to the left.
"""
import math
import os

OUT = "assets/sprites/bosses/sand"
INK = "#3b2616"
SAND = "#e2b86a"
SAND_DARK = "#b98a3e"
STONE = "#c9a27a"


def svg(body, px=192):
    """Drawn on a 192 canvas; px is the picture's size at 64 pixels to the unit."""
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{px}" height="{px}" viewBox="0 0 192 192">{body}</svg>'


def warden(sink=0.0, lift=0.0, foot=0.0, arm=0.0, eyes="open", tint=SAND, crack=False):
    """sink: 0..1 how far down in the sand; lift: raised front foot; arm: the throwing arm's swing."""
    dy = sink * 120
    s = ""
    # feet
    s += f'<rect x="{52:.1f}" y="{150 - lift + dy:.1f}" width="26" height="{34:.1f}" rx="6" fill="{STONE}" stroke="{INK}" stroke-width="4"/>'
    s += f'<rect x="114" y="{150 + dy:.1f}" width="26" height="34" rx="6" fill="{STONE}" stroke="{INK}" stroke-width="4"/>'
    # heap body with ripples
    s += (f'<path d="M24 {168 + dy:.1f} Q30 {70 + dy:.1f} 96 {56 + dy:.1f} Q162 {70 + dy:.1f} 168 {168 + dy:.1f} Z" '
          f'fill="{tint}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>')
    for k in range(3):
        yy = 120 + k * 16 + dy
        s += f'<path d="M{40 + k * 6} {yy:.1f} q28 -8 56 0 t56 0" fill="none" stroke="{SAND_DARK}" stroke-width="3" stroke-linecap="round"/>'
    # throwing arm: a club of packed sand
    ax = 34 - 20 * math.sin(arm * math.pi / 2)
    ay = 120 - 40 * arm + dy
    s += f'<path d="M60 {118 + dy:.1f} L{ax:.1f} {ay:.1f}" stroke="{INK}" stroke-width="20" stroke-linecap="round"/>'
    s += f'<path d="M60 {118 + dy:.1f} L{ax:.1f} {ay:.1f}" stroke="{SAND_DARK}" stroke-width="14" stroke-linecap="round"/>'
    # the sandstone mask
    s += (f'<path d="M58 {74 + dy:.1f} L134 {74 + dy:.1f} L128 {118 + dy:.1f} L96 {128 + dy:.1f} L64 {118 + dy:.1f} Z" '
          f'fill="{STONE}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>')
    s += f'<path d="M100 {76 + dy:.1f} l-6 14 l8 8 l-4 12" fill="none" stroke="{INK}" stroke-width="2.5"/>'
    if crack:
        s += f'<path d="M70 {80 + dy:.1f} l10 12 l-4 10 M120 {82 + dy:.1f} l-8 14" fill="none" stroke="{INK}" stroke-width="3"/>'
    for ex in (78, 114):
        if eyes == "open":
            s += f'<ellipse cx="{ex}" cy="{94 + dy:.1f}" rx="9" ry="6" fill="#ffb627" stroke="{INK}" stroke-width="2.5"/>'
            s += f'<circle cx="{ex - 3}" cy="{94 + dy:.1f}" r="3" fill="{INK}"/>'
        elif eyes == "angry":
            s += f'<path d="M{ex - 10} {88 + dy:.1f} L{ex + 10} {96 + dy:.1f} L{ex - 8} {99 + dy:.1f} Z" fill="#ff7a1a" stroke="{INK}" stroke-width="2.5"/>'
        else:
            s += f'<path d="M{ex - 9} {96 + dy:.1f} l18 0" stroke="{INK}" stroke-width="3.5" stroke-linecap="round"/>'
    # crown of dry grass
    for k, gx in enumerate((80, 92, 104, 116)):
        s += f'<path d="M{gx} {62 + dy:.1f} l{-6 + 4 * k} -22" stroke="#8a6a2a" stroke-width="3" stroke-linecap="round"/>'
    # spray of sand at a stomp
    if foot > 0:
        for k in range(7):
            a = math.radians(200 + k * 20)
            r = 30 + 30 * foot
            s += f'<circle cx="{65 + r * math.cos(a) * 0.9:.1f}" cy="{184 + r * math.sin(a) * 0.4:.1f}" r="{4 + 2 * foot:.1f}" fill="{SAND}" stroke="{INK}" stroke-width="1.5"/>'
    # a mound of sand it comes out of or sinks into
    if sink > 0:
        s += f'<ellipse cx="96" cy="184" rx="{70 + 20 * sink:.1f}" ry="12" fill="{SAND}" stroke="{INK}" stroke-width="3"/>'
    return svg(s)


def glance():
    s = ""
    for k in range(8):
        a = math.radians(k * 45)
        s += f'<path d="M{96 + 14 * math.cos(a):.1f} {96 + 14 * math.sin(a):.1f} L{96 + 40 * math.cos(a):.1f} {96 + 40 * math.sin(a):.1f}" stroke="#fff6d0" stroke-width="6" stroke-linecap="round"/>'
    s += f'<circle cx="96" cy="96" r="12" fill="#ffffff" stroke="#c9a27a" stroke-width="3"/>'
    return svg(s, 77)


def saw_blade(spin=0.0, up=1.0):
    """The blade standing up out of a heap of sand; up 0..1 how far it stands out."""
    s = ""
    cy = 110 - 60 * up
    teeth = []
    for k in range(24):
        a = math.radians(spin + k * 15)
        r = 52 if k % 2 == 0 else 40
        teeth.append((96 + r * math.cos(a), cy + r * math.sin(a)))
    d = "M" + " L".join("%.1f %.1f" % p for p in teeth) + " Z"
    s += f'<path d="{d}" fill="#d9cfb8" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
    s += f'<circle cx="96" cy="{cy:.1f}" r="14" fill="{SAND_DARK}" stroke="{INK}" stroke-width="3"/>'
    s += f'<path d="M10 192 Q96 120 182 192 Z" fill="{SAND}" stroke="{INK}" stroke-width="4"/>'
    return svg(s, 102)


def saw_mound():
    s = f'<path d="M30 192 Q96 150 162 192 Z" fill="{SAND}" stroke="{INK}" stroke-width="4"/>'
    s += f'<path d="M70 178 l10 -10 l10 10 l10 -10 l10 10" fill="none" stroke="{INK}" stroke-width="3"/>'
    return svg(s, 102)


def wheel(spin=0.0):
    s = f'<circle cx="96" cy="96" r="80" fill="{SAND}" stroke="{INK}" stroke-width="5"/>'
    for k in range(6):
        a = math.radians(spin + k * 60)
        s += (f'<path d="M96 96 Q{96 + 50 * math.cos(a + 0.5):.1f} {96 + 50 * math.sin(a + 0.5):.1f} '
              f'{96 + 78 * math.cos(a):.1f} {96 + 78 * math.sin(a):.1f}" fill="none" stroke="{SAND_DARK}" stroke-width="8" stroke-linecap="round"/>')
    s += f'<circle cx="96" cy="96" r="18" fill="{STONE}" stroke="{INK}" stroke-width="4"/>'
    return svg(s, 83)


def burst(spread):
    s = ""
    for k in range(12):
        a = math.radians(k * 30 + 10)
        r = 20 + 60 * spread
        s += f'<circle cx="{96 + r * math.cos(a):.1f}" cy="{96 + r * math.sin(a):.1f}" r="{16 - 8 * spread:.1f}" fill="{SAND}" stroke="{INK}" stroke-width="2.5" opacity="{1 - 0.5 * spread:.2f}"/>'
    return svg(s, 83)


def main():
    os.makedirs(OUT, exist_ok=True)
    art = {
        "idle_1": warden(),
        "idle_2": warden(eyes="open", lift=2),
        "appear_1": warden(sink=0.7),
        "appear_2": warden(sink=0.3),
        "stomp_1": warden(lift=22, eyes="angry"),
        "stomp_2": warden(foot=1.0, eyes="angry"),
        "throw_1": warden(arm=1.0, eyes="angry"),
        "throw_2": warden(arm=-0.6, eyes="angry"),
        "hurt": warden(tint="#f4d9a8", eyes="shut", crack=True),
        "die_1": warden(eyes="shut", crack=True, sink=0.2),
        "die_2": warden(eyes="shut", crack=True, sink=0.6, tint=SAND_DARK),
        "glance": glance(),
        "saw_mound": saw_mound(),
        "saw_1": saw_blade(0, 0.5),
        "saw_2": saw_blade(7.5, 1.0),
        "saw_3": saw_blade(15, 1.0),
        "wheel_1": wheel(0),
        "wheel_2": wheel(30),
        "burst_1": burst(0.2),
        "burst_2": burst(0.8),
    }
    for name, text in art.items():
        with open(os.path.join(OUT, name + ".svg"), "w") as f:
            f.write(text)


if __name__ == "__main__":
    main()
