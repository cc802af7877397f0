#!/usr/bin/env python3
"""Draws the backdrop layers of the Dunes with the helpers of gen_backdrops.py: a hot blue sky
paling to a dusty haze at the horizon under a white sun, long thin wisps of blown sand for the
cloud layer, far dune ridges with flat-topped sandstone buttes, and near dune crests with rippled
faces, half-buried pillars of the warden's old causeway, barrel cacti and dry scrub; and the
level's sand ground (terrain/dune_ground over terrain/dune_fill). Run from the repository root.

    python3 tools/art/gen_backdrops_dunes.py
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_backdrops import OUT, OUTLINE, H, W, past_edges, plain_sky, ridge, ridge_path, ridge_y, svg, vgrad, wrapped, write_layers  # noqa: E402


def dunes_sky():
    return plain_sky([(0, "#2f86d0"), (0.45, "#7cc0e8"), (0.78, "#d8e6dc"), (1, "#f5d9a6")],
                     sun=(300, 130, 46, "#fffbea"))


def wisp(x, y, length, opacity):
    """A streak of sand blown off a crest: two long thin lenses, the lower one warmer."""
    return ('<ellipse cx="%.0f" cy="%.0f" rx="%.0f" ry="7" fill="#fff7e6" opacity="%.2f"/>'
            '<ellipse cx="%.0f" cy="%.0f" rx="%.0f" ry="4" fill="#f1d6a4" opacity="%.2f"/>'
            % (x, y, length / 2, opacity, x + length * 0.12, y + 7, length * 0.36, opacity * 0.8))


def sand_wisps():
    rng = random.Random(191)
    body = []
    for i in range(9):
        x = (i + rng.uniform(0.2, 0.8)) * W / 9
        y, length, o = rng.uniform(90, 330), rng.uniform(150, 280), rng.uniform(0.45, 0.75)
        body.append(wrapped(x, length, lambda cx, y=y, length=length, o=o: wisp(cx, y, length, o)))
    return svg("\n".join(body))


def dune(pts, fill, outline, width):
    """A dune filled down to the bottom, its outline drawn along the crest only: an outline round
    the whole shape would draw its sides too, a line at the picture's edge where it repeats."""
    d = "M" + " L".join("%d,%.1f" % (x, y) for x, y in past_edges(pts))
    return ridge_path(pts, fill) + '<path d="%s" fill="none" stroke="%s" stroke-width="%d" stroke-linejoin="round"/>' % (
        d, outline, width)


def crest_light(pts, colour, width, drop):
    """The sunlit lip of a dune: a soft band just under its crest line."""
    d = "M" + " L".join("%d,%.1f" % (x, y + drop) for x, y in past_edges(pts))
    return '<path d="%s" fill="none" stroke="%s" stroke-width="%d" stroke-linejoin="round" opacity="0.85"/>' % (
        d, colour, width)


def butte(cx, base, w, h):
    top = w * 0.62
    return ('<path d="M%.0f,%.0f L%.0f,%.0f L%.0f,%.0f L%.0f,%.0f Z" fill="#d8ad98" stroke="#b48670" stroke-width="4"/>'
            '<path d="M%.0f,%.0f L%.0f,%.0f L%.0f,%.0f L%.0f,%.0f Z" fill="#c4977f"/>'
            '<path d="M%.0f,%.0f L%.0f,%.0f" stroke="#b98a72" stroke-width="3"/>'
            '<path d="M%.0f,%.0f L%.0f,%.0f" stroke="#b98a72" stroke-width="3"/>'
            % (cx - w / 2, base, cx - top / 2, base - h, cx + top / 2, base - h, cx + w / 2, base,
               cx + top / 6, base - h, cx + top / 2, base - h, cx + w / 2, base, cx + w / 5, base,
               cx - top / 2 + 6, base - h * 0.55, cx + top / 2 - 4, base - h * 0.55,
               cx - top / 2 + 2, base - h * 0.3, cx + top / 2 + 2, base - h * 0.3))


def dunes_far():
    rng = random.Random(193)
    body = []
    back = ridge(470, [(26, 2, 0.3), (12, 5, 1.7), (5, 11, 0.4)])
    for i in range(3):
        x = (i + rng.uniform(0.25, 0.75)) * W / 3
        w, h = rng.uniform(150, 230), rng.uniform(90, 140)
        body.append(wrapped(x, w, lambda cx, w=w, h=h: butte(cx, ridge_y(back, cx) + 30, w, h)))
    defs = vgrad("far", [(0, "#ecd0b4"), (1, "#dfbb98")])
    body.append(dune(back, "url(#far)", "#c79d7e", 3))
    body.append(crest_light(back, "#f6e2c8", 10, 7))
    front = ridge(545, [(22, 3, 1.1), (10, 7, 0.2), (4, 13, 2.0)])
    defs += vgrad("mid", [(0, "#dcae88"), (1, "#cc9870")])
    body.append(dune(front, "url(#mid)", "#b88460", 3))
    body.append(crest_light(front, "#ecc8a2", 12, 8))
    return svg("\n".join(body), defs)


def pillar(cx, ground, h, lean):
    """A half-buried sandstone pillar with a carved band, leaning a little."""
    return ('<g transform="rotate(%.1f %.0f %.0f)">'
            '<rect x="%.0f" y="%.0f" width="44" height="%.0f" rx="6" fill="#b98058" stroke="%s" stroke-width="4"/>'
            '<rect x="%.0f" y="%.0f" width="54" height="14" rx="4" fill="#a66e4a" stroke="%s" stroke-width="3"/>'
            '<path d="M%.0f,%.0f l8,10 l8,-10 l8,10" fill="none" stroke="%s" stroke-width="3"/>'
            '<rect x="%.0f" y="%.0f" width="10" height="%.0f" fill="#cf9a72"/></g>'
            % (lean, cx, ground, cx - 22, ground - h, h + 10, OUTLINE, cx - 27, ground - h - 8, OUTLINE,
               cx - 12, ground - h * 0.55, OUTLINE, cx - 16, ground - h + 10, h - 20))


def cactus(cx, ground, s):
    """A round barrel cactus with a pink flower on top."""
    ribs = "".join('<path d="M%.0f,%.0f Q%.0f,%.0f %.0f,%.0f" fill="none" stroke="#2f6b45" stroke-width="2"/>'
                   % (cx + k * s * 0.3, ground - s * 1.7, cx + k * s * 0.55, ground - s * 0.9, cx + k * s * 0.3,
                      ground) for k in (-1, 0, 1))
    return ('<ellipse cx="%.0f" cy="%.0f" rx="%.0f" ry="%.0f" fill="#4f9a5e" stroke="%s" stroke-width="4"/>%s'
            '<circle cx="%.0f" cy="%.0f" r="%.0f" fill="#ff8fb1" stroke="%s" stroke-width="3"/>'
            '<circle cx="%.0f" cy="%.0f" r="%.0f" fill="#ffe28a"/>'
            % (cx, ground - s * 0.85, s * 0.8, s * 0.9, OUTLINE, ribs, cx, ground - s * 1.75, s * 0.22, OUTLINE,
               cx, ground - s * 1.75, s * 0.09))


def scrub(cx, ground, s, rng):
    twigs = []
    for _ in range(7):
        a = math.radians(rng.uniform(-160, -20))
        twigs.append('<path d="M%.0f,%.0f l%.0f,%.0f" stroke="#8a6a3e" stroke-width="3" stroke-linecap="round"/>'
                     % (cx, ground, math.cos(a) * s, math.sin(a) * s))
    return "".join(twigs) + ('<ellipse cx="%.0f" cy="%.0f" rx="%.0f" ry="%.0f" fill="#a8a35a" opacity="0.8"/>'
                             % (cx, ground - s * 0.45, s * 0.7, s * 0.35))


def dunes_near():
    rng = random.Random(195)
    crest = ridge(590, [(20, 2, 2.3), (10, 5, 0.9), (4, 9, 1.6)])
    defs = vgrad("near", [(0, "#c8845a"), (1, "#a86a44")])
    body = []
    for x in (150, 700, 1080):
        h, lean = rng.uniform(80, 120), rng.uniform(-6, 6)
        body.append(wrapped(x, 70, lambda cx, h=h, lean=lean: pillar(cx, ridge_y(crest, cx) + 22, h, lean)))
    body.append(dune(crest, "url(#near)", OUTLINE, 4))
    body.append(crest_light(crest, "#dea27a", 12, 8))
    for i in range(14):  # ripples the wind drew across the near face
        x, y = rng.uniform(0, W), rng.uniform(630, 705)
        body.append(wrapped(x, 60, lambda cx, y=y: '<path d="M%.0f,%.0f q25,-8 50,0 t50,0" fill="none" stroke="#94593a" '
                                                   'stroke-width="3" opacity="0.7"/>' % (cx - 50, y)))
    for x in (420, 930):
        s = rng.uniform(26, 34)
        body.append(wrapped(x, 40, lambda cx, s=s: cactus(cx, ridge_y(crest, cx) + 8, s)))
    for x in (300, 560, 820, 1210):
        s = rng.uniform(18, 26)
        body.append(wrapped(x, 30, lambda cx, s=s: scrub(cx, ridge_y(crest, cx) + 6, s, random.Random(int(cx)))))
    return svg("\n".join(body), defs)


SAND, GRAIN, GRAIN_DARK = "#d9a664", "#c48f52", "#b57d43"


def grains(rng, count, top):
    """Darker grains of the packed sand, kept inside the tile so the tiles meet without a seam."""
    return "".join('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="%s"/>'
                   % (rng.uniform(6, 58), rng.uniform(top, 58), rng.uniform(1.5, 3.2), rng.uniform(1, 1.8),
                      rng.choice((GRAIN, GRAIN_DARK))) for _ in range(count))


def dune_ground():
    """The top row of the Dunes' ground (64x64, tiles left to right): a pale wind-rippled lip over
    packed sand that meets dune_fill below."""
    rng = random.Random(197)
    wave = lambda y, a: "M0,0 L64,0 L64,%d Q56,%d 48,%d Q40,%d 32,%d Q24,%d 16,%d Q8,%d 0,%d Z" % (
        y, y + a, y, y - a, y, y + a, y, y - a, y)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">\n'
            '  <rect x="0" y="0" width="64" height="64" fill="%s"/>\n  %s\n'
            '  <path d="%s" fill="#c98e4e"/>\n  <path d="%s" fill="#f2cf8f"/>\n'
            '  <rect x="0" y="0" width="64" height="3" fill="#fbe6b8"/>\n'
            '  <path d="M4,7 q6,-3 12,0 M36,6 q6,-3 12,0" fill="none" stroke="#fff1cf" stroke-width="1.5"/>\n</svg>\n'
            % (SAND, grains(rng, 7, 20), wave(14, 3), wave(11, 2)))


def dune_fill():
    """Packed sand under the top row (64x64, tiles both ways), with faint layers of old dunes."""
    rng = random.Random(199)
    strata = "".join('<rect x="0" y="%d" width="64" height="3" fill="%s" opacity="0.5"/>' % (y, c)
                     for y, c in ((18, "#cf9a5a"), (44, "#e2b273")))
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">\n'
            '  <rect x="0" y="0" width="64" height="64" fill="%s"/>\n  %s\n  %s\n</svg>\n'
            % (SAND, strata, grains(rng, 8, 6)))


TERRAIN = {"dune_ground": dune_ground, "dune_fill": dune_fill}

LAYERS = {"dunes_sky": dunes_sky, "dunes_clouds": sand_wisps, "dunes_mountains": dunes_far,
          "dunes_trees": dunes_near}


def main():
    write_layers(LAYERS)
    terrain = os.path.join(os.path.dirname(OUT), "terrain")
    for name, draw in TERRAIN.items():
        with open(os.path.join(terrain, name + ".svg"), "w") as f:
            f.write(draw())


if __name__ == "__main__":
    main()
