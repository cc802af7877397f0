#!/usr/bin/env python3
"""Draws the Rooftops' terrain: the flat top of a town roof (a lead-capped parapet over slate),
the brick wall under it, a wooden beam for the silk, and the chimney stack the imp pops out of.

Run from the repository root: python3 tools/art/draw_rooftops.py
Writes assets/sprites/terrain/roof.svg, roof_fill.svg, roof_beam.svg, roof_beam_end.svg and
chimney.svg. The roof and
the wall tile left to right (the wall both ways): colour runs flat off their side edges.
"""
import os

OUT = "assets/sprites/terrain"
INK = "#1d2233"


def svg(w, h, body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">{body}</svg>'


def roof():
    s = '<rect x="0" y="0" width="64" height="64" fill="#6b3f36"/>'
    # lead cap and its shine
    s += '<rect x="0" y="0" width="64" height="12" fill="#6f7f95"/><rect x="0" y="0" width="64" height="4" fill="#9aabbf"/>'
    s += '<path d="M0,12 L64,12" stroke="#1d2233" stroke-width="3"/>'
    s += '<path d="M16,4 L16,11 M48,4 L48,11" stroke="#55647a" stroke-width="2"/>'
    # the top rows of brick
    for row, y in enumerate((14, 30, 46)):
        off = 0 if row % 2 == 0 else 16
        s += f'<path d="M0,{y + 15} L64,{y + 15}" stroke="#4a2a25" stroke-width="2"/>'
        for x in range(off, 64 + 32, 32):
            s += f'<path d="M{x % 64},{y} L{x % 64},{y + 15}" stroke="#4a2a25" stroke-width="2"/>'
    s += '<rect x="0" y="13" width="64" height="3" fill="#3a2220" opacity="0.5"/>'
    return svg(64, 64, s)


def roof_fill():
    s = '<rect x="0" y="0" width="64" height="64" fill="#5d372f"/>'
    for row in range(4):
        y = row * 16
        off = 0 if row % 2 == 0 else 16
        s += f'<path d="M0,{y + 15} L64,{y + 15}" stroke="#43261f" stroke-width="2"/>'
        for x in range(off, 64 + 32, 32):
            s += f'<path d="M{x % 64},{y} L{x % 64},{y + 15}" stroke="#43261f" stroke-width="2"/>'
    # a few darker bricks, kept away from the edges
    for x, y in ((20, 17), (36, 49), (4 + 36, 1)):
        s += f'<rect x="{x}" y="{y}" width="12" height="12" fill="#4d2c26"/>'
    return svg(64, 64, s)


def beam():
    s = '<rect x="0" y="4" width="64" height="24" fill="#6b4a2e"/><rect x="0" y="4" width="64" height="5" fill="#8d6a44"/>'
    s += '<path d="M0,4 L64,4 M0,28 L64,28" stroke="#1d2233" stroke-width="3"/>'
    s += '<path d="M10,14 q12 4 24 0 M40,20 q10 3 18 0" fill="none" stroke="#4e3420" stroke-width="2"/>'
    s += '<circle cx="6" cy="16" r="2" fill="#3e2a1a"/><circle cx="58" cy="16" r="2" fill="#3e2a1a"/>'
    return svg(64, 32, s)


def beam_end():
    """The iron bracket that holds a beam's end to the wall, facing right."""
    s = '<rect x="2" y="2" width="26" height="28" rx="3" fill="#4a5468" stroke="#1d2233" stroke-width="3"/>'
    s += '<rect x="4" y="4" width="22" height="5" fill="#6f7f95"/>'
    s += '<circle cx="10" cy="18" r="3" fill="#1d2233"/><circle cx="20" cy="18" r="3" fill="#1d2233"/>'
    return svg(32, 32, s)


def chimney():
    """A stack of soot-stained brick, 1.5 units wide and 2 high, with two pots on top."""
    s = ''
    for k, x in enumerate((26, 54)):
        s += f'<path d="M{x},30 L{x + 4},6 L{x + 16},6 L{x + 20},30 Z" fill="#c8643b" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
        s += f'<rect x="{x + 1}" y="2" width="18" height="6" rx="2" fill="#97452a" stroke="{INK}" stroke-width="3"/>'
    s += f'<rect x="14" y="30" width="68" height="10" fill="#7b4a3e" stroke="{INK}" stroke-width="3"/>'
    s += f'<rect x="18" y="40" width="60" height="88" fill="#8a5446" stroke="{INK}" stroke-width="3"/>'
    for row in range(5):
        y = 42 + row * 17
        s += f'<path d="M20,{y + 15} L76,{y + 15}" stroke="#5d372f" stroke-width="2"/>'
        off = 18 if row % 2 == 0 else 32
        for x in range(off, 76, 28):
            s += f'<path d="M{x},{y} L{x},{y + 15}" stroke="#5d372f" stroke-width="2"/>'
    s += '<path d="M18,40 L78,40 L78,58 Q48,70 18,56 Z" fill="#2b2630" opacity="0.45"/>'
    return svg(96, 128, s)


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, text in (("roof", roof()), ("roof_fill", roof_fill()), ("roof_beam", beam()),
                       ("roof_beam_end", beam_end()), ("chimney", chimney())):
        with open(os.path.join(OUT, name + ".svg"), "w") as f:
            f.write(text)


if __name__ == "__main__":
    main()
