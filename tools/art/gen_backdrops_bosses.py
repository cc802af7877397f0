#!/usr/bin/env python3
"""Draws the backdrop layers of the two first boss levels, in the same way and with the same
helpers as gen_backdrops.py: Carnival (a warm evening over a fairground, tents and a big wheel far
off, striped tent tops and bunting near) and Swamp (a murky green haze, drowned trees far off,
reeds and bulrushes near). Run from the repository root.

    python3 tools/art/gen_backdrops_bosses.py
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_backdrops import OUT, OUTLINE, H, W, cloud_band, crest_path, ridge, ridge_path, ridge_y, svg, vgrad, wrapped, write_layers  # noqa: E402


# ---- Carnival: an evening fairground ----

def carnival_sky():
    defs = vgrad("dusk", [(0, "#5a4a9e"), (0.45, "#c97bb0"), (0.8, "#ffc48a"), (1, "#ffe7b8")])
    body = ['<rect x="0" y="0" width="%d" height="%d" fill="url(#dusk)"/>' % (W, H)]
    rng = random.Random(51)
    for _ in range(40):
        x, y = rng.uniform(0, W), rng.uniform(10, 240)
        body.append('<circle cx="%.0f" cy="%.0f" r="%.1f" fill="#fff6d8" opacity="%.2f"/>'
                    % (x, y, rng.uniform(1.2, 2.6), rng.uniform(0.4, 0.9)))
    body.append('<circle cx="240" cy="170" r="44" fill="#fff2c8" opacity="0.95"/>')
    return svg("\n".join(body), defs)


def tent(x, ground, w, h, a, b):
    stripes = []
    n = 6
    for i in range(n):
        x0 = x - w / 2 + i * w / n
        x1 = x0 + w / n
        stripes.append('<path d="M%.0f,%.0f L%.0f,%.0f L%.0f,%.0f Z" fill="%s"/>'
                       % (x, ground - h, x0, ground - h * 0.35, x1, ground - h * 0.35, a if i % 2 else b))
    body = ('<rect x="%.0f" y="%.0f" width="%.0f" height="%.0f" fill="%s" stroke="%s" stroke-width="3"/>'
            % (x - w / 2, ground - h * 0.35, w, h * 0.35, b, OUTLINE))
    body += "".join(stripes)
    body += ('<path d="M%.0f,%.0f L%.0f,%.0f L%.0f,%.0f Z" fill="none" stroke="%s" stroke-width="3"/>'
             % (x, ground - h, x - w / 2, ground - h * 0.35, x + w / 2, ground - h * 0.35, OUTLINE))
    body += ('<path d="M%.0f,%.0f l0,-24 l18,8 l-18,8" fill="#ffd23f" stroke="%s" stroke-width="2"/>'
             % (x, ground - h, OUTLINE))
    return body


def wheel(cx, cy, r):
    parts = ['<circle cx="%d" cy="%d" r="%d" fill="none" stroke="#6b4f8a" stroke-width="8"/>' % (cx, cy, r)]
    for i in range(12):
        a = i * math.pi / 6
        x, y = cx + r * math.cos(a), cy + r * math.sin(a)
        parts.append('<path d="M%d,%d L%.0f,%.0f" stroke="#6b4f8a" stroke-width="3"/>' % (cx, cy, x, y))
        parts.append('<rect x="%.0f" y="%.0f" width="18" height="14" rx="3" fill="%s" stroke="#4b3a66" stroke-width="2"/>'
                     % (x - 9, y, ["#e8514a", "#2bb8a6", "#ffd23f"][i % 3]))
    parts.append('<path d="M%d,%d L%d,%d L%d,%d" fill="none" stroke="#6b4f8a" stroke-width="8"/>'
                 % (cx - r * 0.6, cy + r + 60, cx, cy, cx + r * 0.6, cy + r + 60))
    return "".join(parts)


def carnival_far():
    rng = random.Random(53)
    hills = ridge(560, [(18, 2, 0.5), (9, 5, 1.4)])
    body = [wheel(900, 330, 150)]
    for i in range(5):
        x = (i + rng.uniform(0.2, 0.8)) * W / 5
        w = rng.uniform(120, 170)
        h = rng.uniform(120, 170)
        body.append(wrapped(x, w, lambda cx, w=w, h=h: tent(cx, ridge_y(hills, cx) + 8, w, h, "#d98aa8", "#f3d7e0")))
    body.append(ridge_path(hills, "url(#far)"))
    defs = vgrad("far", [(0, "#8a6aa8"), (1, "#6a4f8a")])
    return svg("\n".join(body), defs)


def bunting(y0, sag, colours):
    parts = []
    for k in range(4):
        x0, x1 = k * W / 4, (k + 1) * W / 4
        parts.append('<path d="M%.0f,%.0f Q%.0f,%.0f %.0f,%.0f" fill="none" stroke="%s" stroke-width="3"/>'
                     % (x0, y0, (x0 + x1) / 2, y0 + 2 * sag, x1, y0, OUTLINE))
        for j in range(1, 8):
            t = j / 8
            x = x0 + (x1 - x0) * t
            y = y0 + 2 * sag * t * (1 - t) * 2
            parts.append('<path d="M%.0f,%.0f L%.0f,%.0f L%.0f,%.0f Z" fill="%s" stroke="%s" stroke-width="2"/>'
                         % (x - 12, y, x + 12, y, x, y + 26, colours[(j + k) % len(colours)], OUTLINE))
    return "".join(parts)


def carnival_near():
    rng = random.Random(57)
    ground = ridge(620, [(10, 2, 0.2), (5, 6, 1.0)])
    body = []
    for i in range(3):
        x = (i + rng.uniform(0.3, 0.7)) * W / 3
        w = rng.uniform(220, 280)
        h = rng.uniform(200, 240)
        body.append(wrapped(x, w, lambda cx, w=w, h=h: tent(cx, ridge_y(ground, cx) + 10, w, h, "#e8514a", "#fff1dc")))
    body.append(bunting(60, 30, ["#ffd23f", "#2bb8a6", "#e8514a", "#8a55d6"]))
    body.append(ridge_path(ground, "url(#near)") + crest_path(ground, OUTLINE, 4))
    defs = vgrad("near", [(0, "#7cc46a"), (1, "#4f8f3f")])
    return svg("\n".join(body), defs)


def lantern_band():
    rng = random.Random(59)
    body = []
    for i in range(9):
        x = (i + rng.uniform(0.1, 0.9)) * W / 9
        y = rng.uniform(120, 320)
        c = rng.choice(["#ffd23f", "#ff8a2b", "#ff9ad1", "#9fe8ff"])
        body.append(wrapped(x, 30, lambda cx, y=y, c=c:
                            '<path d="M%.0f,%.0f l0,30" stroke="%s" stroke-width="1.5" opacity="0.6"/>'
                            '<ellipse cx="%.0f" cy="%.0f" rx="14" ry="17" fill="%s" opacity="0.85" stroke="%s" stroke-width="2"/>'
                            % (cx, y + 16, OUTLINE, cx, y, c, OUTLINE)))
    return svg("\n".join(body))


# ---- Swamp: a green haze over still water ----

def swamp_sky():
    defs = vgrad("haze", [(0, "#3d5a4a"), (0.5, "#7fa07a"), (1, "#c9d8a8")])
    body = ['<rect x="0" y="0" width="%d" height="%d" fill="url(#haze)"/>' % (W, H)]
    body.append('<circle cx="1010" cy="190" r="60" fill="#eef2c8" opacity="0.55"/>')
    return svg("\n".join(body), defs)


def dead_tree(x, ground, h, rng):
    parts = ['<path d="M%.0f,%.0f L%.0f,%.0f L%.0f,%.0f L%.0f,%.0f Z" fill="#4a5a48"/>'
             % (x - 10, ground, x - 4, ground - h, x + 4, ground - h, x + 12, ground)]
    for k in range(4):
        y = ground - h * (0.45 + 0.14 * k)
        d = 1 if k % 2 else -1
        parts.append('<path d="M%.0f,%.0f q%.0f,-20 %.0f,-40" fill="none" stroke="#4a5a48" stroke-width="%.0f" stroke-linecap="round"/>'
                     % (x, y, d * 30, d * 50, 7 - k))
    # hanging moss
    for k in range(3):
        mx = x + rng.uniform(-40, 40)
        my = ground - h * rng.uniform(0.6, 0.85)
        parts.append('<path d="M%.0f,%.0f q4,20 0,40 q-4,14 2,26" fill="none" stroke="#7f9a5a" stroke-width="4" opacity="0.8"/>' % (mx, my))
    return "".join(parts)


def swamp_far():
    rng = random.Random(61)
    water = 560
    body = []
    for i in range(6):
        x = (i + rng.uniform(0.2, 0.8)) * W / 6
        h = rng.uniform(200, 320)
        # The moss is seeded by the place in the picture, so a copy drawn a width over matches.
        body.append(wrapped(x, 80, lambda cx, h=h: dead_tree(cx, water + 10, h, random.Random(math.floor(cx) % W))))
    bank = ridge(water, [(10, 3, 0.4), (6, 7, 1.9)])
    body.append(ridge_path(bank, "url(#far)"))
    for i in range(6):
        y = water + 30 + i * 22
        body.append('<path d="M0,%d L%d,%d" stroke="#b9cfa0" stroke-width="2" opacity="0.35"/>' % (y, W, y))
    defs = vgrad("far", [(0, "#5f7f62"), (1, "#3f5f4a")])
    return svg("\n".join(body), defs)


def reed(x, ground, h, lean):
    return ('<path d="M%.0f,%.0f Q%.0f,%.0f %.0f,%.0f" fill="none" stroke="#3f6b3a" stroke-width="5" stroke-linecap="round"/>'
            '<rect x="%.0f" y="%.0f" width="10" height="28" rx="5" fill="#7a4f2a" stroke="%s" stroke-width="2"/>'
            % (x, ground, x + lean * 0.5, ground - h * 0.6, x + lean, ground - h,
               x + lean - 5, ground - h - 4, OUTLINE))


def swamp_near():
    rng = random.Random(67)
    bank = ridge(620, [(12, 2, 1.1), (6, 5, 0.3)])
    body = []
    for i in range(26):
        x = (i + rng.uniform(0, 1)) * W / 26
        h = rng.uniform(90, 170)
        lean = rng.uniform(-18, 18)
        body.append(wrapped(x, 30, lambda cx, h=h, lean=lean: reed(cx, ridge_y(bank, cx) + 12, h, lean)))
    for i in range(5):
        x = (i + rng.uniform(0.2, 0.8)) * W / 5
        body.append(wrapped(x, 40, lambda cx: '<ellipse cx="%.0f" cy="%.0f" rx="34" ry="9" fill="#5fae5a" stroke="%s" stroke-width="2"/>'
                            % (cx, ridge_y(bank, cx) + 40, OUTLINE)))
    body.append(ridge_path(bank, "url(#near)") + crest_path(bank, OUTLINE, 4))
    defs = vgrad("near", [(0, "#5a7f3f"), (1, "#34502a")])
    return svg("\n".join(body), defs)


def fireflies():
    rng = random.Random(71)
    body = []
    for _ in range(30):
        x, y = rng.uniform(20, W - 20), rng.uniform(200, 520)
        body.append('<circle cx="%.0f" cy="%.0f" r="7" fill="#f4ff9a" opacity="0.25"/>'
                    '<circle cx="%.0f" cy="%.0f" r="2.5" fill="#fbffd0" opacity="0.9"/>' % (x, y, x, y))
    body.append(cloud_band(73, 5, 330, 470, "#d8e6c8", "#eef4e0", (0.25, 0.4)).split("\n", 1)[1].rsplit("</svg>", 1)[0])
    return svg("\n".join(body))


LAYERS = {
    "carnival_sky": carnival_sky,
    "carnival_clouds": lantern_band,
    "carnival_mountains": carnival_far,
    "carnival_trees": carnival_near,
    "swamp_sky": swamp_sky,
    "swamp_clouds": fireflies,
    "swamp_mountains": swamp_far,
    "swamp_trees": swamp_near,
}


def main():
    write_layers(LAYERS)


if __name__ == "__main__":
    main()
