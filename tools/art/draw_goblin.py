#!/usr/bin/env python3
"""Draws the Rooftops' chimney imp, its thrown roof tile and the tile's streak as SVG.

Run from the repository root: python3 tools/art/draw_goblin.py
Writes assets/sprites/bosses/goblin/*.svg. The imp is a small, hunched, soot-grey roof dweller
with long drooping ears, round lantern eyes, a cracked terracotta chimney pot worn as a hat and a
striped mustard scarf; it pops out of a puff of soot and looks to the left.
"""
import math
import os

OUT = "assets/sprites/bosses/goblin"
INK = "#1d2233"
SKIN = "#7f93a6"
SKIN_DARK = "#5c6d80"
POT = "#c8643b"
POT_DARK = "#97452a"
SCARF = "#e0b23c"
SCARF_DARK = "#a97f22"
EYE = "#ffd95a"
SOOT = "#3a3f4f"
SLATE = "#56677d"


def svg(body, px=192, view=192):
    """Drawn on a view x view canvas; px is the picture's size at 64 pixels to the unit."""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{px}" height="{px}" '
            f'viewBox="0 0 {view} {view}">{body}</svg>')


def puff(cx, cy, size, seed=0, opacity=1.0):
    """A cloud of soot: overlapping round billows."""
    s = ""
    for k in range(9):
        a = math.radians(k * 40 + seed * 17)
        r = size * (0.55 + 0.25 * ((k * 7 + seed) % 3) / 2)
        x = cx + size * 0.8 * math.cos(a)
        y = cy + size * 0.45 * math.sin(a)
        s += (f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r:.1f}" fill="{SOOT}" stroke="{INK}" '
              f'stroke-width="3" opacity="{opacity:.2f}"/>')
    s += f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="{size * 0.7:.1f}" fill="#4d5366" opacity="{opacity:.2f}"/>'
    for k in range(4):
        a = math.radians(k * 90 + 30 + seed * 11)
        s += (f'<circle cx="{cx + size * 0.5 * math.cos(a):.1f}" cy="{cy + size * 0.3 * math.sin(a):.1f}" '
              f'r="{size * 0.12:.1f}" fill="#8a8fa3" opacity="{0.8 * opacity:.2f}"/>')
    return s


def imp(rise=1.0, arm=0.0, eyes="open", tint=SKIN, ears=0.0, tilt=0.0, tile=True, fallen=0.0):
    """rise 0..1: how far out of its soot puff; arm: -1 wound back .. 1 flung forward (left);
    ears: droop (-) or perk (+); tilt: degrees the body leans; fallen 0..1 slumping over."""
    dy = (1 - rise) * 110 + fallen * 30
    s = f'<g transform="translate({fallen * 34:.1f} 0) rotate({tilt + fallen * -62:.1f} 96 170)">'
    # feet and legs, crouched
    s += f'<path d="M70 {176 + dy:.1f} q-14 4 -20 12 l30 0 z" fill="{SKIN_DARK}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
    s += f'<path d="M118 {176 + dy:.1f} q14 4 20 12 l-30 0 z" fill="{SKIN_DARK}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
    # hunched body, pear shaped
    s += (f'<path d="M62 {182 + dy:.1f} Q48 {128 + dy:.1f} 74 {104 + dy:.1f} Q96 {92 + dy:.1f} 118 {104 + dy:.1f} '
          f'Q144 {128 + dy:.1f} 130 {182 + dy:.1f} Z" fill="{tint}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>')
    s += f'<path d="M78 {160 + dy:.1f} q18 10 36 0" fill="none" stroke="{SKIN_DARK}" stroke-width="3" stroke-linecap="round"/>'
    # the far arm resting on its knee
    s += f'<path d="M124 {128 + dy:.1f} q14 20 4 38" fill="none" stroke="{INK}" stroke-width="13" stroke-linecap="round"/>'
    s += f'<path d="M124 {128 + dy:.1f} q14 20 4 38" fill="none" stroke="{SKIN_DARK}" stroke-width="8" stroke-linecap="round"/>'
    # striped scarf
    s += (f'<path d="M66 {108 + dy:.1f} Q96 {124 + dy:.1f} 126 {108 + dy:.1f} L128 {120 + dy:.1f} '
          f'Q96 {138 + dy:.1f} 64 {120 + dy:.1f} Z" fill="{SCARF}" stroke="{INK}" stroke-width="3.5" stroke-linejoin="round"/>')
    for k in range(4):
        x = 74 + k * 15
        s += f'<path d="M{x} {114 + dy:.1f} l4 14" stroke="{SCARF_DARK}" stroke-width="4"/>'
    s += f'<path d="M118 {118 + dy:.1f} l14 26 l-12 2 z" fill="{SCARF}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
    # head: a wide round face with a long nose pointing left
    hy = 76 + dy
    s += f'<ellipse cx="96" cy="{hy:.1f}" rx="38" ry="30" fill="{tint}" stroke="{INK}" stroke-width="4"/>'
    # ears, long and drooping out to the sides
    e = ears * 14
    s += (f'<path d="M62 {hy - 6:.1f} Q34 {hy - 2 - e:.1f} 14 {hy + 14 - 2 * e:.1f} Q40 {hy + 14:.1f} 62 {hy + 8:.1f} Z" '
          f'fill="{tint}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>')
    s += (f'<path d="M130 {hy - 6:.1f} Q158 {hy - 2 - e:.1f} 178 {hy + 14 - 2 * e:.1f} Q152 {hy + 14:.1f} 130 {hy + 8:.1f} Z" '
          f'fill="{tint}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>')
    s += f'<path d="M58 {hy + 2:.1f} Q40 {hy + 4 - e:.1f} 26 {hy + 12 - 2 * e:.1f}" fill="none" stroke="{SKIN_DARK}" stroke-width="3"/>'
    s += f'<path d="M134 {hy + 2:.1f} Q152 {hy + 4 - e:.1f} 166 {hy + 12 - 2 * e:.1f}" fill="none" stroke="{SKIN_DARK}" stroke-width="3"/>'
    # lantern eyes
    for ex in (80, 108):
        if eyes == "open":
            s += f'<circle cx="{ex}" cy="{hy - 4:.1f}" r="11" fill="{EYE}" stroke="{INK}" stroke-width="3"/>'
            s += f'<circle cx="{ex - 4}" cy="{hy - 3:.1f}" r="4.5" fill="{INK}"/>'
            s += f'<circle cx="{ex - 6}" cy="{hy - 6:.1f}" r="1.6" fill="#ffffff"/>'
        elif eyes == "sly":
            s += f'<path d="M{ex - 11} {hy - 4:.1f} a11 8 0 0 0 22 0 z" fill="{EYE}" stroke="{INK}" stroke-width="3"/>'
            s += f'<circle cx="{ex - 4}" cy="{hy - 1:.1f}" r="3.5" fill="{INK}"/>'
            s += f'<path d="M{ex - 12} {hy - 8:.1f} l24 4" stroke="{INK}" stroke-width="3.5" stroke-linecap="round"/>'
        elif eyes == "dizzy":
            s += f'<path d="M{ex - 7} {hy - 11:.1f} l14 14 M{ex + 7} {hy - 11:.1f} l-14 14" stroke="{INK}" stroke-width="3.5" stroke-linecap="round"/>'
        else:
            s += f'<path d="M{ex - 9} {hy - 3:.1f} q9 6 18 0" fill="none" stroke="{INK}" stroke-width="3.5" stroke-linecap="round"/>'
    # long nose and a crooked grin
    s += (f'<path d="M92 {hy + 2:.1f} Q74 {hy + 6:.1f} 62 {hy + 16:.1f} Q78 {hy + 18:.1f} 96 {hy + 12:.1f} Z" '
          f'fill="{SKIN_DARK}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>')
    if eyes in ("shut", "dizzy"):
        s += f'<path d="M84 {hy + 22:.1f} q12 -6 24 0" fill="none" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>'
    else:
        s += f'<path d="M82 {hy + 20:.1f} q14 8 28 -2" fill="none" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>'
        s += f'<path d="M92 {hy + 22:.1f} l3 5 l3 -4" fill="#ffffff" stroke="{INK}" stroke-width="1.5"/>'
    # the chimney pot hat, cracked, a wisp of soot coming out of it
    s += (f'<path d="M70 {hy - 26:.1f} L76 {hy - 62:.1f} L116 {hy - 62:.1f} L122 {hy - 26:.1f} Z" '
          f'fill="{POT}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>')
    s += f'<rect x="70" y="{hy - 70:.1f}" width="52" height="12" rx="3" fill="{POT_DARK}" stroke="{INK}" stroke-width="4"/>'
    s += f'<rect x="66" y="{hy - 30:.1f}" width="60" height="9" rx="3" fill="{POT_DARK}" stroke="{INK}" stroke-width="3.5"/>'
    s += f'<path d="M104 {hy - 58:.1f} l-6 10 l6 6 l-4 10" fill="none" stroke="{INK}" stroke-width="2.5"/>'
    s += f'<path d="M92 {hy - 72:.1f} q-8 -10 2 -18 q10 -8 0 -16" fill="none" stroke="#6b7087" stroke-width="5" stroke-linecap="round" opacity="0.8"/>'
    # the throwing arm, holding a slate tile
    sx, sy = 68, 124 + dy
    # key poses of the hand: wound back over the shoulder, held low in front, flung out forward
    poses = {-1.0: (92, -52), 0.0: (-38, 10), 1.0: (-46, -22)}
    lo, hi = (-1.0, 0.0) if arm < 0 else (0.0, 1.0)
    f = (arm - lo) / (hi - lo)
    px = poses[lo][0] + (poses[hi][0] - poses[lo][0]) * f
    py = poses[lo][1] + (poses[hi][1] - poses[lo][1]) * f
    hx, hyy = sx + px, sy + py
    s += f'<path d="M{sx} {sy:.1f} L{hx:.1f} {hyy:.1f}" stroke="{INK}" stroke-width="15" stroke-linecap="round"/>'
    s += f'<path d="M{sx} {sy:.1f} L{hx:.1f} {hyy:.1f}" stroke="{tint}" stroke-width="9" stroke-linecap="round"/>'
    if tile:
        s += (f'<g transform="rotate({-30 + 40 * arm:.1f} {hx:.1f} {hyy:.1f})">'
              f'<rect x="{hx - 14:.1f}" y="{hyy - 10:.1f}" width="28" height="20" rx="3" fill="{SLATE}" stroke="{INK}" stroke-width="3"/>'
              f'<path d="M{hx - 8:.1f} {hyy - 10:.1f} l0 20 M{hx + 4:.1f} {hyy - 10:.1f} l0 20" stroke="#3e4b5c" stroke-width="2"/></g>')
    s += f'<circle cx="{hx:.1f}" cy="{hyy:.1f}" r="7" fill="{tint}" stroke="{INK}" stroke-width="3"/>'
    s += '</g>'
    return s


def frame(rise=1.0, soot=0.0, soot_opacity=1.0, seed=0, **kw):
    s = imp(rise=rise, **kw)
    if soot > 0:
        s = s + puff(96, 176, 40 + 30 * soot, seed, soot_opacity)
    return svg(s)


def tile(spin=0.0):
    """The thrown roof tile: a slate with two nail holes and a chipped corner."""
    s = f'<g transform="rotate({spin:.1f} 48 48)">'
    s += f'<path d="M20 28 L76 28 L76 62 L66 70 L20 70 Z" fill="{SLATE}" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>'
    s += f'<path d="M24 34 L70 34" stroke="#8193a8" stroke-width="4" stroke-linecap="round"/>'
    s += f'<circle cx="34" cy="48" r="4" fill="{INK}"/><circle cx="62" cy="48" r="4" fill="{INK}"/>'
    s += '</g>'
    return svg(s, 48, 96)


def trail():
    """The streak behind a flying tile, thinning and fading out to the right (the game turns it)."""
    s = ""
    for k in range(6):
        x0 = k * 20
        w = 12 - k * 1.8
        s += (f'<path d="M{x0} {32 - w:.1f} L{x0 + 22} {32 - w + 1.8:.1f} L{x0 + 22} {32 + w - 1.8:.1f} L{x0} {32 + w:.1f} Z" '
              f'fill="#c9d4e3" opacity="{0.8 - k * 0.13:.2f}"/>')
    s += '<path d="M4 32 L110 32" stroke="#ffffff" stroke-width="3" stroke-opacity="0.6" stroke-linecap="round"/>'
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="64" height="32" viewBox="0 0 128 64">{s}</svg>'


def main():
    os.makedirs(OUT, exist_ok=True)
    art = {
        "appear_1": frame(rise=0.15, soot=1.0, seed=1, eyes="sly", ears=-0.5),
        "appear_2": frame(rise=0.7, soot=0.6, soot_opacity=0.8, seed=2, ears=0.5),
        "idle_1": frame(eyes="sly"),
        "idle_2": frame(eyes="sly", ears=0.4, tilt=2),
        "throw_1": frame(arm=-1.0, eyes="open", ears=0.8, tilt=6),
        "throw_2": frame(arm=1.0, eyes="open", tile=False, tilt=-8),
        "vanish_1": frame(rise=0.8, soot=0.5, seed=3, eyes="shut"),
        "vanish_2": frame(rise=0.2, soot=1.0, seed=4, eyes="shut"),
        "hurt": frame(eyes="shut", tint="#eef3fa", ears=-1.0, tilt=-6),
        "die_1": frame(eyes="dizzy", ears=-1.0, tile=False, fallen=0.4),
        "die_2": frame(eyes="dizzy", ears=-1.2, tile=False, fallen=1.0, tint=SKIN_DARK),
        "tile_1": tile(0),
        "tile_2": tile(90),
        "tile_3": tile(180),
        "tile_4": tile(270),
        "trail": trail(),
    }
    for name, text in art.items():
        with open(os.path.join(OUT, name + ".svg"), "w") as f:
            f.write(text)


if __name__ == "__main__":
    main()
