#!/usr/bin/env python3
"""Draws the Dodur, the weaver of the Web Tower, and its arena pieces as SVG.

Run from the repository root: python3 tools/art/draw_dodur.py
Writes assets/sprites/bosses/dodur/*.svg. The weaver faces right; feet on the bottom edge.
"""
import math
import os

OUT = "assets/sprites/bosses/dodur"
INK = "#1d3447"


def limb(x1, y1, x2, y2, w, fill):
    return (f'<path d="M{x1:.1f} {y1:.1f} L{x2:.1f} {y2:.1f}" stroke="{INK}" stroke-width="{w + 5}" '
            f'stroke-linecap="round"/><path d="M{x1:.1f} {y1:.1f} L{x2:.1f} {y2:.1f}" stroke="{fill}" '
            f'stroke-width="{w}" stroke-linecap="round"/>')


def arm(sx, sy, angle, length, fill="#8c7fb3", hand=True):
    a = math.radians(angle)
    ex, ey = sx + length * math.cos(a), sy + length * math.sin(a)
    s = limb(sx, sy, ex, ey, 9, fill)
    if hand:
        for k in (-35, 0, 35):
            b = a + math.radians(k)
            s += limb(ex, ey, ex + 9 * math.cos(b), ey + 9 * math.sin(b), 3, "#e9dcc0")
    return s, (ex, ey)


def weaver(bob=0.0, lean=0.0, legs=(0, 0), near=(20, 40), far=(-30, 34), spool=(0, 0, False), squint=False,
           extra="", tint=None, eyes="open"):
    """The weaver's body. near/far: (angle, length) of the front and back arms, degrees, 0 = right."""
    body = tint or "url(#cloak)"
    g = []
    # Back legs then the body.
    lx0, lx1 = legs
    g.append(limb(84 + lx0, 150 + bob, 80 + lx0 * 1.4, 182, 14, "#4b3f6b"))
    g.append(f'<ellipse cx="{78 + lx0 * 1.4:.1f}" cy="186" rx="14" ry="6" fill="#4b3f6b" stroke="{INK}" stroke-width="3"/>')
    g.append(limb(112 + lx1, 150 + bob, 116 + lx1 * 1.4, 182, 14, "#5a4d80"))
    g.append(f'<ellipse cx="{120 + lx1 * 1.4:.1f}" cy="186" rx="14" ry="6" fill="#5a4d80" stroke="{INK}" stroke-width="3"/>')
    # The spinner behind: a ribbed spindle-shaped abdomen.
    g.append(f'<g transform="rotate({-8 + lean * 0.5:.1f} 60 {120 + bob:.1f})">'
             f'<ellipse cx="44" cy="{118 + bob:.1f}" rx="34" ry="24" fill="#3c3160" stroke="{INK}" stroke-width="4"/>'
             f'<path d="M26 {104 + bob:.1f} q6 14 0 28 M42 {96 + bob:.1f} q8 22 0 44 M58 {98 + bob:.1f} q6 20 0 40" '
             f'fill="none" stroke="#f0c75e" stroke-width="3"/>'
             f'<circle cx="12" cy="{120 + bob:.1f}" r="5" fill="#f0c75e" stroke="{INK}" stroke-width="2"/></g>')
    # Far arm.
    s, _ = arm(86, 104 + bob, far[0], far[1], "#6f6396")
    g.append(s)
    # The hunched body: a hooded carapace with loom stripes.
    g.append(f'<g transform="rotate({lean:.1f} 100 {150 + bob:.1f})">'
             f'<path d="M64 {150 + bob:.1f} Q56 {96 + bob:.1f} 96 {72 + bob:.1f} Q140 {70 + bob:.1f} 142 {120 + bob:.1f} '
             f'Q144 {156 + bob:.1f} 104 {160 + bob:.1f} Q74 {162 + bob:.1f} 64 {150 + bob:.1f} Z" fill="{body}" '
             f'stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
             f'<path d="M76 {146 + bob:.1f} L92 {84 + bob:.1f} M92 {152 + bob:.1f} L108 {80 + bob:.1f} '
             f'M108 {154 + bob:.1f} L124 {84 + bob:.1f}" stroke="#b7a6e0" stroke-width="3" opacity="0.7"/>'
             f'<path d="M70 {132 + bob:.1f} Q104 {142 + bob:.1f} 138 {128 + bob:.1f}" fill="none" stroke="#f0c75e" stroke-width="4"/>'
             # The face plate with three eyes, the big one in the middle.
             f'<path d="M110 {70 + bob:.1f} Q150 {64 + bob:.1f} 156 {96 + bob:.1f} Q154 {118 + bob:.1f} 128 {118 + bob:.1f} '
             f'Q108 {114 + bob:.1f} 106 {92 + bob:.1f} Z" fill="#efe2c4" stroke="{INK}" stroke-width="4"/>')
    if eyes == "x":
        for cx, cy, r in ((138, 90, 9), (122, 82, 5), (148, 104, 5)):
            g.append(f'<path d="M{cx - r} {cy - r + bob:.1f} l{2 * r} {2 * r} m0 {-2 * r} l{-2 * r} {2 * r}" '
                     f'stroke="{INK}" stroke-width="3"/>')
    else:
        for cx, cy, r in ((138, 90, 10), (122, 82, 5), (148, 106, 5)):
            if squint:
                g.append(f'<path d="M{cx - r} {cy + bob:.1f} q{r} {-r * 0.8:.1f} {2 * r} 0" fill="none" stroke="{INK}" stroke-width="3.5"/>')
            else:
                g.append(f'<circle cx="{cx}" cy="{cy + bob:.1f}" r="{r}" fill="#ffb22e" stroke="{INK}" stroke-width="3"/>'
                         f'<circle cx="{cx + r * 0.3:.1f}" cy="{cy + bob:.1f}" r="{r * 0.45:.1f}" fill="{INK}"/>')
    g.append(f'<path d="M128 {112 + bob:.1f} q8 6 18 0" fill="none" stroke="{INK}" stroke-width="3"/>')
    # Antennae with tufts.
    g.append(f'<path d="M118 {72 + bob:.1f} Q112 {40 + bob:.1f} 92 {34 + bob:.1f}" fill="none" stroke="{INK}" stroke-width="4"/>'
             f'<path d="M134 {70 + bob:.1f} Q140 {38 + bob:.1f} 160 {30 + bob:.1f}" fill="none" stroke="{INK}" stroke-width="4"/>'
             f'<circle cx="92" cy="{34 + bob:.1f}" r="6" fill="#f0c75e" stroke="{INK}" stroke-width="2.5"/>'
             f'<circle cx="160" cy="{30 + bob:.1f}" r="6" fill="#f0c75e" stroke="{INK}" stroke-width="2.5"/></g>')
    # The spool held low, then the near arm.
    sx, sy, show = spool
    if show:
        g.append(f'<g transform="translate({sx:.1f} {sy + bob:.1f})"><rect x="-12" y="-15" width="24" height="30" rx="4" '
                 f'fill="#f7f3ea" stroke="{INK}" stroke-width="3"/><path d="M-12 -6 h24 M-12 2 h24 M-12 10 h24" '
                 f'stroke="#c9bfa8" stroke-width="2"/><rect x="-15" y="-19" width="30" height="6" rx="2" fill="#a8744a" '
                 f'stroke="{INK}" stroke-width="2.5"/><rect x="-15" y="13" width="30" height="6" rx="2" fill="#a8744a" '
                 f'stroke="{INK}" stroke-width="2.5"/></g>')
    s, _ = arm(116, 108 + bob, near[0], near[1])
    g.append(s)
    g.append(extra)
    return "".join(g)


DEFS = ('<defs><linearGradient id="cloak" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#6b5aa6"/>'
        '<stop offset="1" stop-color="#3f3470"/></linearGradient></defs>')


def svg(name, inner, size=192):
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 {size} {size}">'
                f'{DEFS}{inner}</svg>\n')


def cocoon(open_k):
    # Hanging from a thread, wrapped tight (0) or half unwrapped (1).
    wraps = "".join(f'<path d="M{70 + i * 2} {70 + i * 18} q30 {8 - open_k * 6:.0f} 56 0" fill="none" stroke="#c9bfa8" stroke-width="3"/>'
                    for i in range(6))
    rx = 34 + open_k * 14
    return (f'<path d="M98 0 L98 52" stroke="#f7f3ea" stroke-width="3"/>'
            f'<ellipse cx="98" cy="{120 - open_k * 6:.0f}" rx="{rx:.0f}" ry="66" fill="#efe7d6" stroke="{INK}" stroke-width="4"/>'
            f'{wraps}<circle cx="{112 + open_k * 10:.0f}" cy="96" r="{4 + open_k * 5:.0f}" fill="#ffb22e" stroke="{INK}" stroke-width="2.5"/>')


def main():
    os.makedirs(OUT, exist_ok=True)
    svg("appear_1", cocoon(0))
    svg("appear_2", cocoon(1) + '<g opacity="0.85">' + weaver(bob=6, near=(60, 30), far=(120, 28)) + "</g>")
    svg("idle_1", weaver(near=(70, 36), far=(110, 30), spool=(92, 150, True)))
    svg("idle_2", weaver(bob=3, near=(66, 36), far=(112, 30), spool=(92, 150, True)))
    svg("walk_1", weaver(bob=-2, legs=(-10, 10), near=(40, 38), far=(140, 30), lean=4))
    svg("walk_2", weaver(bob=2, legs=(10, -10), near=(100, 36), far=(60, 30), lean=4))
    svg("blow_1", weaver(lean=-8, near=(-120, 40), far=(150, 30)))
    svg("blow_2", weaver(lean=10, near=(4, 48), far=(120, 30), squint=True))
    svg("throw_1", weaver(lean=-6, near=(-100, 38), far=(130, 30), spool=(84, 70, True)))
    svg("throw_2", weaver(lean=8, near=(-10, 46), far=(120, 30)))
    svg("silk_1", weaver(lean=-4, near=(-40, 42), far=(140, 30)))
    svg("silk_2", weaver(lean=6, near=(-4, 50), far=(140, 30),
                         extra=f'<circle cx="170" cy="104" r="6" fill="#f7f3ea" stroke="{INK}" stroke-width="2.5"/>'))
    svg("hurt", weaver(lean=-12, near=(-150, 36), far=(-120, 30), squint=True, tint="#b46a8f"))
    svg("die_1", weaver(lean=-20, bob=8, near=(-160, 36), far=(-110, 30), eyes="x"))
    svg("die_2", f'<g transform="rotate(-80 96 180) translate(-10 40)">' + weaver(near=(0, 30), far=(180, 30), eyes="x") + "</g>")
    # The thrown silk ball: a wound ball with a trailing thread, flying right.
    with open(os.path.join(OUT, "silk_ball.svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">'
                f'<path d="M4 30 Q14 24 22 32" fill="none" stroke="#f7f3ea" stroke-width="3"/>'
                f'<circle cx="38" cy="32" r="17" fill="#f7f3ea" stroke="{INK}" stroke-width="3.5"/>'
                f'<path d="M24 26 Q38 18 52 28 M22 34 Q38 26 54 36 M26 42 Q38 36 50 44" fill="none" stroke="#c9bfa8" stroke-width="2.5"/>'
                f'<circle cx="44" cy="26" r="3" fill="#ffffff"/></svg>\n')
    # A sticky web patch to lay on the floor: the slowing zone.
    spokes = "".join(f'<path d="M128 64 L{128 + 120 * math.cos(math.radians(a)):.1f} {64 - 60 * math.sin(math.radians(a)):.1f}" '
                     f'stroke="#f7f3ea" stroke-width="2.5" opacity="0.9"/>' for a in range(0, 181, 20))
    rings = "".join(f'<path d="M{128 - r * 2} 64 A{r * 2} {r} 0 0 1 {128 + r * 2} 64" fill="none" stroke="#f7f3ea" '
                    f'stroke-width="2" opacity="0.8"/>' for r in (12, 24, 36, 48, 58))
    drops = "".join(f'<circle cx="{x}" cy="{y}" r="3" fill="#d8f0ff" stroke="{INK}" stroke-width="1"/>'
                    for x, y in ((70, 50), (150, 38), (200, 56), (110, 26), (40, 60)))
    with open(os.path.join(OUT, "web_patch.svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="256" height="64" viewBox="0 0 256 64">'
                f'<ellipse cx="128" cy="62" rx="126" ry="6" fill="#3c3160" opacity="0.35"/>{spokes}{rings}{drops}</svg>\n')
    # The slick wall the silk cannot grip: glassy dark tiles with a sheen; tiles both ways.
    with open(os.path.join(OUT, "slick_wall.svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">'
                f'<rect width="64" height="64" fill="#2c4a5e"/><rect x="2" y="2" width="28" height="28" rx="3" fill="#3f6f86"/>'
                f'<rect x="34" y="2" width="28" height="28" rx="3" fill="#37627a"/><rect x="2" y="34" width="28" height="28" rx="3" fill="#37627a"/>'
                f'<rect x="34" y="34" width="28" height="28" rx="3" fill="#3f6f86"/>'
                f'<path d="M6 24 L24 6 M38 56 L56 38 M40 20 L52 8 M8 54 L20 42" stroke="#cfeffa" stroke-width="3" opacity="0.7"/></svg>\n')
    # The broken threads puffing off a slick wall.
    bits = "".join(f'<path d="M32 32 q{10 * math.cos(math.radians(a)):.1f} {10 * math.sin(math.radians(a)) - 4:.1f} '
                   f'{24 * math.cos(math.radians(a)):.1f} {24 * math.sin(math.radians(a)):.1f}" fill="none" stroke="#f7f3ea" '
                   f'stroke-width="3" stroke-linecap="round"/>' for a in range(0, 360, 45))
    with open(os.path.join(OUT, "slip.svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">{bits}'
                f'<circle cx="32" cy="32" r="6" fill="#ffd36b" stroke="{INK}" stroke-width="2"/>'
                f'<path d="M26 26 l12 12 m0 -12 l-12 12" stroke="{INK}" stroke-width="2.5"/></svg>\n')


if __name__ == "__main__":
    main()
