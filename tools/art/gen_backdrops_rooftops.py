#!/usr/bin/env python3
"""Draws the backdrop layers of the last level, Rooftops, in the same way and with the same
helpers as gen_backdrops.py: a deep blue night with a big moon and stars, thin clouds drifting
across it, a far skyline of towers and lit windows, and near roofs with chimneys, aerials and a
water tank in dark silhouette. Run from the repository root.

    python3 tools/art/gen_backdrops_rooftops.py
"""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_backdrops import OUT, OUTLINE, H, W, cloud, svg, vgrad, wrapped, write_layers  # noqa: E402


def night_sky():
    defs = vgrad("night", [(0, "#0d1430"), (0.55, "#22305e"), (1, "#4a4f86")])
    body = ['<rect x="0" y="0" width="%d" height="%d" fill="url(#night)"/>' % (W, H)]
    rng = random.Random(1001)
    for _ in range(90):
        x, y = rng.uniform(0, W), rng.uniform(8, 420)
        body.append('<circle cx="%.0f" cy="%.0f" r="%.1f" fill="#f4f1ff" opacity="%.2f"/>'
                    % (x, y, rng.uniform(0.8, 2.2), rng.uniform(0.35, 0.95)))
    # the moon with its halo and a few grey seas
    for k, op in ((110, 0.06), (90, 0.08), (74, 0.12)):
        body.append('<circle cx="960" cy="170" r="%d" fill="#fdf3c8" opacity="%.2f"/>' % (k, op))
    body.append('<circle cx="960" cy="170" r="58" fill="#fdf6d8"/>')
    for cx, cy, r in ((940, 150, 12), (978, 190, 9), (985, 150, 6), (948, 196, 5)):
        body.append('<circle cx="%d" cy="%d" r="%d" fill="#e6dcb4"/>' % (cx, cy, r))
    return svg("\n".join(body), defs)


def night_clouds():
    rng = random.Random(1003)
    body = []
    for _ in range(5):
        x, y, r = rng.uniform(0, W), rng.uniform(90, 330), rng.uniform(26, 44)
        body.append(wrapped(x, r * 2.4, lambda cx, y=y, r=r: cloud(cx, y, r, 0.35, "#4b5789", "#6d78a8")))
    return svg("\n".join(body))


def tower(x, ground, w, h, rng, fill, lit):
    parts = ['<rect x="%.0f" y="%.0f" width="%.0f" height="%.0f" fill="%s"/>' % (x - w / 2, ground - h, w, h + 200, fill)]
    kind = rng.randint(0, 3)
    if kind == 0:  # a spire
        parts.append('<path d="M%.0f,%.0f L%.0f,%.0f L%.0f,%.0f Z" fill="%s"/>'
                     % (x - w / 2, ground - h, x, ground - h - w * 0.9, x + w / 2, ground - h, fill))
    elif kind == 1:  # a stepped top
        parts.append('<rect x="%.0f" y="%.0f" width="%.0f" height="%.0f" fill="%s"/>'
                     % (x - w / 4, ground - h - 30, w / 2, 31, fill))
        parts.append('<rect x="%.0f" y="%.0f" width="3" height="40" fill="%s"/>' % (x - 1, ground - h - 70, fill))
    elif kind == 2:  # a dome
        parts.append('<path d="M%.0f,%.0f a%.0f,%.0f 0 0 1 %.0f,0 Z" fill="%s"/>'
                     % (x - w / 2, ground - h + 1, w / 2, w / 2.4, w, fill))
    cols = max(2, int(w // 18))
    rows = int(h // 26)
    for r in range(rows):
        for c in range(cols):
            if rng.random() < 0.28:
                wx = x - w / 2 + 7 + c * (w - 14) / cols
                wy = ground - h + 14 + r * 26
                parts.append('<rect x="%.0f" y="%.0f" width="8" height="11" fill="%s" opacity="%.2f"/>'
                             % (wx, wy, lit, rng.uniform(0.55, 0.95)))
    return "".join(parts)


def skyline_far():
    rng = random.Random(1005)
    body = []
    ground = 600
    for i in range(22):
        x = (i + rng.uniform(0, 1)) * W / 22
        w, h = rng.uniform(50, 96), rng.uniform(120, 300)
        seed = rng.randint(0, 10 ** 6)
        body.append(wrapped(x, w, lambda cx, w=w, h=h, seed=seed:
                            tower(cx, ground, w, h, random.Random(seed), "#2d3566", "#ffd98a")))
    return svg("\n".join(body))


def chimney(x, base, h, rng):
    w = rng.uniform(22, 34)
    s = ('<rect x="%.0f" y="%.0f" width="%.0f" height="%.0f" fill="#161b33" stroke="%s" stroke-width="2"/>'
         % (x - w / 2, base - h, w, h + 4, OUTLINE))
    s += '<rect x="%.0f" y="%.0f" width="%.0f" height="8" fill="#1d2340"/>' % (x - w / 2 - 4, base - h - 6, w + 8)
    if rng.random() < 0.6:
        s += '<rect x="%.0f" y="%.0f" width="10" height="12" rx="2" fill="#3a2f3a"/>' % (x - 5, base - h - 18)
    return s


def house(x, ground, w, h, rng):
    pitch = rng.uniform(40, 90)
    s = ('<path d="M%.0f,%.0f L%.0f,%.0f L%.0f,%.0f L%.0f,%.0f L%.0f,%.0f Z" fill="#1b2140" stroke="%s" stroke-width="3"/>'
         % (x - w / 2, H + 10, x - w / 2, ground - h, x, ground - h - pitch, x + w / 2, ground - h, x + w / 2, H + 10, OUTLINE))
    for k in range(rng.randint(1, 2)):
        cx = x + rng.uniform(-w / 3, w / 3)
        top = ground - h - pitch * (1 - abs(cx - x) / (w / 2))
        s += chimney(cx, top + 8, rng.uniform(30, 60), rng)
    if rng.random() < 0.35:  # an aerial
        s += ('<path d="M%.0f,%.0f l0,-70 M%.0f,%.0f l24,0 M%.0f,%.0f l16,0" stroke="#161b33" stroke-width="3"/>'
              % (x, ground - h - pitch, x - 12, ground - h - pitch - 50, x - 8, ground - h - pitch - 62))
    for k in range(rng.randint(1, 3)):
        wx = x - w / 2 + 14 + rng.uniform(0, w - 40)
        wy = ground - h + 20 + rng.uniform(0, h - 40)
        s += ('<rect x="%.0f" y="%.0f" width="16" height="20" fill="#ffcf6a" stroke="%s" stroke-width="2" opacity="0.9"/>'
              % (wx, wy, OUTLINE))
    return s


def roofs_near():
    rng = random.Random(1007)
    body = []
    ground = 560
    for i in range(9):
        x = (i + rng.uniform(0.1, 0.9)) * W / 9
        w, h = rng.uniform(130, 200), rng.uniform(20, 90)
        seed = rng.randint(0, 10 ** 6)
        body.append(wrapped(x, w, lambda cx, w=w, h=h, seed=seed: house(cx, ground, w, h, random.Random(seed))))
    # a water tank on stilts
    tank = ('<path d="M%d,560 l10,-90 M%d,560 l-10,-90" stroke="#161b33" stroke-width="6"/>'
            '<rect x="%d" y="410" width="90" height="64" rx="8" fill="#1b2140" stroke="%s" stroke-width="3"/>'
            '<path d="M%d,410 l45,-26 l45,26 Z" fill="#161b33" stroke="%s" stroke-width="3"/>'
            % (330, 410, 320, OUTLINE, 320, OUTLINE))
    body.append(tank)
    return svg("\n".join(body))


LAYERS = {
    "rooftops_sky": night_sky,
    "rooftops_clouds": night_clouds,
    "rooftops_mountains": skyline_far,
    "rooftops_trees": roofs_near,
}


def main():
    write_layers(LAYERS)


if __name__ == "__main__":
    main()
