#!/usr/bin/env python3
"""Draws the Laboratory's octopus, its robot hands and its bolts as SVG.

Run from the repository root: python3 tools/art/draw_octopus.py
Writes assets/sprites/bosses/octopus/*.svg. The octopus sits in a brass tub, faces the viewer.
"""
import math
import os

OUT = "assets/sprites/bosses/octopus"
INK = "#1d3447"


def tentacle(x, y, angle, length, curl, width=14, fill="#d0567a"):
    pts = []
    a = math.radians(angle)
    px, py = x, y
    for k in range(7):
        pts.append((px, py))
        a += math.radians(curl)
        px += length / 6 * math.cos(a)
        py += length / 6 * math.sin(a)
    pts.append((px, py))
    d = "M" + " L".join("%.1f %.1f" % p for p in pts)
    s = (f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="{width + 5}" stroke-linecap="round" stroke-linejoin="round"/>'
         f'<path d="{d}" fill="none" stroke="{fill}" stroke-width="{width}" stroke-linecap="round" stroke-linejoin="round"/>')
    for i in range(1, 6):
        qx, qy = pts[i]
        s += f'<circle cx="{qx:.1f}" cy="{qy:.1f}" r="2.6" fill="#f6c2cf"/>'
    return s, pts[-1]


def mitt(x, y, glow=False):
    s = f'<circle cx="{x:.1f}" cy="{y:.1f}" r="11" fill="#f2efe6" stroke="{INK}" stroke-width="3"/>'
    if glow:
        s += f'<circle cx="{x:.1f}" cy="{y:.1f}" r="17" fill="#8ff5ff" opacity="0.45"/><circle cx="{x:.1f}" cy="{y:.1f}" r="6" fill="#e9feff"/>'
    return s


def octopus(lift=0.0, arms=((165, 52, -18), (15, 52, 18)), eyes="open", glow=False, tint="#d0567a", antenna=False, sink=0):
    g = []
    by = 100 + lift + sink
    # Back tentacles hanging over the tub's rim.
    for ang, curl in ((110, 12), (70, -12), (130, 8), (50, -8)):
        s, _ = tentacle(96 + (ang - 90) * 0.6, by + 40, ang, 46, curl, 12, "#b84468")
        g.append(s)
    # Head and body.
    g.append(f'<ellipse cx="96" cy="{by:.1f}" rx="50" ry="46" fill="{tint}" stroke="{INK}" stroke-width="4"/>'
             f'<ellipse cx="80" cy="{by - 22:.1f}" rx="16" ry="10" fill="#f29ab3" opacity="0.8"/>')
    for sx, sy in ((64, -28), (124, -26), (134, 10), (58, 12)):
        g.append(f'<circle cx="{sx}" cy="{by + sy:.1f}" r="4" fill="#a83a5e" opacity="0.8"/>')
    # Goggles on a strap.
    g.append(f'<path d="M46 {by - 4:.1f} Q96 {by - 14:.1f} 146 {by - 4:.1f}" fill="none" stroke="#5a3b24" stroke-width="7"/>')
    for ex in (76, 116):
        if eyes == "x":
            g.append(f'<circle cx="{ex}" cy="{by - 6:.1f}" r="15" fill="#cfe9f2" stroke="#a8742e" stroke-width="5"/>'
                     f'<path d="M{ex - 7} {by - 13:.1f} l14 14 m0 -14 l-14 14" stroke="{INK}" stroke-width="3.5"/>')
        elif eyes == "squint":
            g.append(f'<circle cx="{ex}" cy="{by - 6:.1f}" r="15" fill="#cfe9f2" stroke="#a8742e" stroke-width="5"/>'
                     f'<path d="M{ex - 8} {by - 6:.1f} q8 -7 16 0" fill="none" stroke="{INK}" stroke-width="3.5"/>')
        else:
            g.append(f'<circle cx="{ex}" cy="{by - 6:.1f}" r="15" fill="#cfe9f2" stroke="#a8742e" stroke-width="5"/>'
                     f'<circle cx="{ex + 2}" cy="{by - 5:.1f}" r="7" fill="{INK}"/><circle cx="{ex + 4}" cy="{by - 8:.1f}" r="2.5" fill="#ffffff"/>')
    g.append(f'<path d="M84 {by + 22:.1f} q12 8 24 0" fill="none" stroke="{INK}" stroke-width="3.5" stroke-linecap="round"/>')
    if antenna:
        g.append(f'<path d="M96 {by - 46:.1f} L96 {by - 72:.1f}" stroke="{INK}" stroke-width="4"/>'
                 f'<circle cx="96" cy="{by - 78:.1f}" r="9" fill="#ff5a4a" stroke="{INK}" stroke-width="3"/>'
                 f'<circle cx="96" cy="{by - 78:.1f}" r="16" fill="#ff8a6a" opacity="0.4"/>')
    # Front arms with mitts: (angle, length, curl).
    for (ang, length, curl), ox in zip(arms, (60, 132)):
        s, tip = tentacle(ox, by + 26, ang, length, curl)
        g.append(s)
        g.append(mitt(tip[0], tip[1], glow))
    # The brass tub it sits in.
    g.append(f'<path d="M36 146 L156 146 L146 188 L46 188 Z" fill="#c99a3c" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
             f'<rect x="30" y="138" width="132" height="14" rx="6" fill="#e0b85a" stroke="{INK}" stroke-width="3.5"/>'
             f'<circle cx="64" cy="168" r="5" fill="#8a6426" stroke="{INK}" stroke-width="2"/>'
             f'<circle cx="128" cy="168" r="5" fill="#8a6426" stroke="{INK}" stroke-width="2"/>'
             f'<rect x="88" y="158" width="16" height="22" rx="3" fill="#5fd0e0" stroke="{INK}" stroke-width="2.5"/>')
    return "".join(g)


def svg(name, inner, w=192, h=192):
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">{inner}</svg>\n')


def main():
    os.makedirs(OUT, exist_ok=True)
    clip = '<defs><clipPath id="tub"><rect x="0" y="0" width="192" height="146"/></clipPath></defs>'
    svg("appear_1", clip + f'<g clip-path="url(#tub)">{octopus(sink=70)}</g>'
        + '<path d="M36 146 L156 146 L146 188 L46 188 Z" fill="#c99a3c" stroke="#1d3447" stroke-width="4"/>'
        '<rect x="30" y="138" width="132" height="14" rx="6" fill="#e0b85a" stroke="#1d3447" stroke-width="3.5"/>')
    svg("appear_2", clip + f'<g clip-path="url(#tub)">{octopus(sink=30)}</g>'
        + '<path d="M36 146 L156 146 L146 188 L46 188 Z" fill="#c99a3c" stroke="#1d3447" stroke-width="4"/>'
        '<rect x="30" y="138" width="132" height="14" rx="6" fill="#e0b85a" stroke="#1d3447" stroke-width="3.5"/>')
    svg("idle_1", octopus())
    svg("idle_2", octopus(lift=-3, arms=((170, 54, -24), (10, 54, 24))))
    svg("throw_1", octopus(arms=((-120, 64, 30), (-60, 64, -30)), glow=True))
    svg("throw_2", octopus(lift=2, arms=((-175, 70, 6), (-5, 70, -6)), eyes="squint"))
    svg("signal", octopus(antenna=True, arms=((-170, 62, 14), (-10, 62, -14)), glow=True))
    svg("hurt", octopus(eyes="squint", tint="#e07a96", arms=((160, 56, -20), (20, 56, 20))))
    svg("die_1", octopus(eyes="x", lift=6, arms=((170, 56, -10), (10, 56, 10))))
    svg("die_2", '<g transform="rotate(24 96 188)">' + octopus(eyes="x", lift=10, arms=((160, 50, -30), (20, 50, 30))) + "</g>")
    # The robot arm: a ribbed steel tube tile (tiles along its length) and the claw at its tip.
    svg("arm", f'<rect x="8" y="0" width="16" height="32" fill="#9fb3c0"/><rect x="8" y="0" width="4" height="32" fill="#d7e3ea"/>'
        f'<rect x="6" y="12" width="20" height="6" rx="2" fill="#6f8594"/><path d="M8 0 V32 M24 0 V32" stroke="{INK}" stroke-width="3"/>',
        32, 32)
    svg("claw", f'<circle cx="32" cy="40" r="12" fill="#6f8594" stroke="{INK}" stroke-width="3.5"/>'
        f'<path d="M24 34 Q14 16 22 4 L28 10 Q24 20 30 30 Z" fill="#c9d6de" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
        f'<path d="M40 34 Q50 16 42 4 L36 10 Q40 20 34 30 Z" fill="#c9d6de" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
        f'<circle cx="32" cy="40" r="4" fill="#ff5a4a"/>', 64, 64)
    # The bolt thrown by its own hands, and its burst.
    svg("bolt", f'<circle cx="24" cy="24" r="18" fill="#8ff5ff" opacity="0.35"/><circle cx="24" cy="24" r="11" fill="#bffaff" stroke="{INK}" stroke-width="3"/>'
        f'<path d="M18 20 L26 22 L21 28 L30 27" fill="none" stroke="#2c8fb0" stroke-width="2.5"/>', 48, 48)
    for k, r in ((1, 14), (2, 20)):
        rays = "".join(f'<path d="M24 24 L{24 + r * math.cos(a):.1f} {24 + r * math.sin(a):.1f}" stroke="#8ff5ff" stroke-width="3" stroke-linecap="round" opacity="{1.1 - 0.4 * k:.1f}"/>'
                       for a in [i * math.pi / 4 for i in range(8)])
        svg(f"bolt_burst_{k}", rays + f'<circle cx="24" cy="24" r="{8 - 3 * k}" fill="#e9feff"/>', 48, 48)


if __name__ == "__main__":
    main()
