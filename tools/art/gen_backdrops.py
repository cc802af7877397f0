#!/usr/bin/env python3
"""Draws the levels' backdrop layers as SVG: a sky, a band of clouds, a far layer and a near layer
per theme, each 1280x720 (20 x 11.25 world units at 64 px a unit, the size the backdrop quads draw
them at). Every layer repeats left to right without a seam: ridge lines are sums of waves that
fit the width a whole number of times, and every shape near an edge is drawn again one width
over. Run from the repository root; writes assets/sprites/backgrounds/<theme>_<layer>.svg.

    python3 tools/art/gen_backdrops.py
"""
import math
import os
import random
import re

W, H = 1280, 720
OUT = os.path.join("assets", "sprites", "backgrounds")
OUTLINE = "#1d3447"


def ridge(base, waves, step=16):
    """Points of a ridge line y(x) for x in [0, W]; waves are (amplitude, cycles, phase)."""
    pts = []
    for x in range(0, W + 1, step):
        y = base + sum(a * math.sin(2 * math.pi * (c * x / W) + p) for a, c, p in waves)
        pts.append((x, y))
    return pts


def ridge_path(pts, fill, extra=""):
    d = "M0,%d " % H + " ".join("L%d,%.1f" % (x, y) for x, y in pts) + " L%d,%d Z" % (W, H)
    return '<path d="%s" fill="%s"%s/>' % (d, fill, extra)


def past_edges(pts):
    """A ridge's points with one more step beyond each edge, so that a line drawn along it has
    its ends, cut square across a slope, outside the picture instead of a notch at the seam."""
    return [(pts[-2][0] - W, pts[-2][1])] + pts + [(pts[1][0] + W, pts[1][1])]


def crest_path(pts, outline, width):
    """The outline of a ridge along its crest only: an outline round the filled shape would also
    draw its sides, a dark line where the picture repeats."""
    d = "M" + " L".join("%d,%.1f" % (x, y) for x, y in past_edges(pts))
    return '<path d="%s" fill="none" stroke="%s" stroke-width="%d" stroke-linejoin="round"/>' % (d, outline, width)


def ridge_y(pts, x):
    x %= W
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        if x0 <= x <= x1:
            return y0 + (y1 - y0) * (x - x0) / (x1 - x0)
    return pts[-1][1]


def wrapped(x, margin, draw):
    """Draws a shape at x and, when it reaches over an edge, once more a width over."""
    out = [draw(x)]
    if x < margin:
        out.append(draw(x + W))
    if x > W - margin:
        out.append(draw(x - W))
    return "".join(out)


def _rgb(c):
    return tuple(int(c[i:i + 2], 16) for i in (1, 3, 5))


def _mix(stops, t):
    for (o0, c0), (o1, c1) in zip(stops, stops[1:]):
        if o0 <= t <= o1:
            k = 0 if o1 == o0 else (t - o0) / (o1 - o0)
            a, b = _rgb(c0), _rgb(c1)
            return "#%02x%02x%02x" % tuple(round(x + (y - x) * k) for x, y in zip(a, b))
    return stops[-1][1]


def svg(body, defs=""):
    """The picture, with its gradients drawn as shapes: the game's SVG drawing shows a gradient
    as one flat colour, so a vertical gradient becomes bands of the colours it passes through and
    a radial glow becomes rings that fade out."""
    for gid, stops in re.findall(r'<linearGradient id="(\w+)"[^>]*>(.*?)</linearGradient>', defs):
        colours = [(float(o), c) for o, c in re.findall(r'offset="([\d.]+)" stop-color="(#\w+)"', stops)]
        def bands(m, colours=colours):
            x, y, w, h = (float(v) for v in m.groups())
            n = 90
            return "".join('<rect x="%g" y="%.1f" width="%g" height="%.1f" fill="%s"/>'
                           % (x, y + h * i / n, w, h / n + 2, _mix(colours, (i + 0.5) / n)) for i in range(n))
        body = re.sub(r'<rect x="([\d.-]+)" y="([\d.-]+)" width="([\d.]+)" height="([\d.]+)" fill="url\(#%s\)"/>'
                      % gid, bands, body)
        body = body.replace("url(#%s)" % gid, _mix(colours, 0.5))
    for gid, colour in re.findall(r'<radialGradient id="(\w+)".*?stop-color="(#\w+)"', defs):
        def rings(m, colour=colour):
            cx, cy, r = (float(v) for v in m.groups())
            return "".join('<circle cx="%g" cy="%g" r="%.0f" fill="%s" opacity="0.07"/>'
                           % (cx, cy, r * k / 12, colour) for k in range(12, 0, -1))
        body = re.sub(r'<circle cx="([\d.-]+)" cy="([\d.-]+)" r="([\d.]+)" fill="url\(#%s\)"/>' % gid, rings, body)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
            "%s\n</svg>\n" % (W, H, W, H, body))


def vgrad(gid, stops):
    s = "".join('<stop offset="%g" stop-color="%s"/>' % (o, c) for o, c in stops)
    return '<linearGradient id="%s" x1="0" y1="0" x2="0" y2="1">%s</linearGradient>' % (gid, s)


def cloud(x, y, r, opacity, shade="#e3f3ff", light="#ffffff"):
    parts = ['<ellipse cx="%.0f" cy="%.0f" rx="%.0f" ry="%.0f" fill="%s" opacity="%.2f"/>'
             % (x, y + r * 0.35, r * 2.1, r * 0.5, shade, opacity)]
    for dx, dy, k in ((-1.2, 0.1, 0.7), (-0.4, -0.35, 1.0), (0.55, -0.1, 0.8), (1.3, 0.2, 0.55),
                      (-1.8, 0.3, 0.45)):
        parts.append('<circle cx="%.0f" cy="%.0f" r="%.0f" fill="%s" opacity="%.2f"/>'
                     % (x + dx * r, y + dy * r, k * r, light, opacity))
    return "".join(parts)


# ---- Meadow: a bright day over blue mountains and round-topped trees ----

def meadow_sky():
    defs = vgrad("sky", [(0, "#3aa6ee"), (0.55, "#8fd3ff"), (1, "#e4f7ff")])
    defs += ('<radialGradient id="sun" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#fff6c8" '
             'stop-opacity="0.9"/><stop offset="1" stop-color="#fff6c8" stop-opacity="0"/></radialGradient>')
    body = '<rect x="0" y="0" width="%d" height="%d" fill="url(#sky)"/>' % (W, H)
    body += '<circle cx="980" cy="150" r="130" fill="url(#sun)"/><circle cx="980" cy="150" r="48" fill="#fff8d6"/>'
    return svg(body, defs)


def cloud_band(seed, count, top, bottom, shade, light, opacity=(0.8, 0.95)):
    rng = random.Random(seed)
    body = []
    for i in range(count):
        x = (i + rng.uniform(0.15, 0.85)) * W / count
        y = rng.uniform(top, bottom)
        r = rng.uniform(22, 40)
        o = rng.uniform(*opacity)
        body.append(wrapped(x, 3 * r, lambda cx, y=y, r=r, o=o: cloud(cx, y, r, o, shade, light)))
    return svg("\n".join(body))


def mountains(seed, base, waves, far_fill, near_fill, snow):
    rng = random.Random(seed)
    far = ridge(base, waves)
    near = ridge(base + 70, [(a * 0.6, c + 1, p + 1.3) for a, c, p in waves])
    body = [ridge_path(far, "url(#far)")]
    if snow:
        # Caps on the highest peaks of the far range.
        for x, y in far[1:-1]:
            if y < base - 0.72 * sum(a for a, _, _ in waves) and rng.random() < 0.5:
                body.append('<path d="M%d,%.1f L%d,%.1f L%d,%.1f L%d,%.1f L%d,%.1f Z" fill="%s" opacity="0.9"/>'
                            % (x - 26, y + 22, x - 8, y + 14, x, y + 2, x + 10, y + 16, x + 26, y + 22, snow))
    body.append(ridge_path(near, "url(#near)"))
    defs = vgrad("far", far_fill) + vgrad("near", near_fill)
    return svg("\n".join(body), defs)


def round_tree(x, ground, h, crown, trunk="#7a5230", leaf="#3f9b4b", light="#6cc76a"):
    top = ground - h
    return ('<rect x="%.0f" y="%.0f" width="%.0f" height="%.0f" rx="3" fill="%s" stroke="%s" stroke-width="3"/>'
            '<circle cx="%.0f" cy="%.0f" r="%.0f" fill="%s" stroke="%s" stroke-width="4"/>'
            '<circle cx="%.0f" cy="%.0f" r="%.0f" fill="%s"/>'
            '<circle cx="%.0f" cy="%.0f" r="%.0f" fill="%s" opacity="0.7"/>'
            % (x - crown * 0.12, top + crown * 0.5, crown * 0.24, h - crown * 0.5 + 4, trunk, OUTLINE,
               x, top, crown, leaf, OUTLINE,
               x - crown * 0.25, top - crown * 0.2, crown * 0.55, light,
               x + crown * 0.35, top + crown * 0.25, crown * 0.35, light))


def meadow_trees():
    rng = random.Random(11)
    hill = ridge(560, [(28, 2, 0.4), (14, 5, 2.0), (6, 9, 0.7)])
    body = []
    trees = []
    x = 40.0
    while x < W:
        h = rng.uniform(90, 150)
        c = rng.uniform(38, 58)
        trees.append((x, h, c))
        x += rng.uniform(150, 260)
    for tx, h, c in trees:
        body.append(wrapped(tx, c + 10, lambda cx, h=h, c=c: round_tree(cx, ridge_y(hill, cx) + 10, h, c)))
    body.append(ridge_path(hill, "url(#grass)") + crest_path(hill, OUTLINE, 4))
    # Flowers dotted along the near slope.
    for i in range(40):
        fx = (i + rng.uniform(0, 1)) * W / 40
        fy = ridge_y(hill, fx) + rng.uniform(24, 120)
        colour = rng.choice(["#ffd84a", "#ffffff", "#ff8fb0"])
        body.append(wrapped(fx, 8, lambda cx, fy=fy, colour=colour:
                            '<circle cx="%.0f" cy="%.0f" r="5" fill="%s"/>' % (cx, fy, colour)))
    defs = vgrad("grass", [(0, "#6cc76a"), (1, "#3f9b4b")])
    return svg("\n".join(body), defs)


# ---- Canopy: green light under a forest roof, misty trunks, vines and big leaves ----

def canopy_sky():
    defs = vgrad("air", [(0, "#2f7d5a"), (0.35, "#6fb98a"), (0.7, "#b9e3b4"), (1, "#e9f6d2")])
    body = ['<rect x="0" y="0" width="%d" height="%d" fill="url(#air)"/>' % (W, H)]
    # Shafts of sunlight falling through gaps in the leaves.
    for x in (140, 460, 760, 1080):
        body.append(wrapped(x, 230, lambda cx: '<path d="M%d,0 L%d,0 L%d,720 L%d,720 Z" fill="#fff7c2" opacity="0.16"/>'
                            % (cx, cx + 60, cx + 220, cx + 90)))
    # The roof of leaves along the top edge.
    roof = ridge(70, [(22, 3, 0.2), (12, 7, 1.1), (6, 13, 2.4)])
    pts = " ".join("L%d,%.1f" % (x, y) for x, y in roof)
    body.append('<path d="M0,0 %s L%d,0 Z" fill="#1f5b40"/>' % (pts, W))
    return svg("\n".join(body), defs)


def mist_band():
    rng = random.Random(23)
    body = []
    for i in range(7):
        x = (i + rng.uniform(0.2, 0.8)) * W / 7
        y = rng.uniform(230, 420)
        rx = rng.uniform(120, 200)
        ry = rng.uniform(16, 30)
        o = rng.uniform(0.25, 0.4)
        body.append(wrapped(x, rx + 10, lambda cx, y=y, rx=rx, ry=ry, o=o:
                            '<ellipse cx="%.0f" cy="%.0f" rx="%.0f" ry="%.0f" fill="#f4fbe8" opacity="%.2f"/>'
                            '<ellipse cx="%.0f" cy="%.0f" rx="%.0f" ry="%.0f" fill="#ffffff" opacity="%.2f"/>'
                            % (cx, y, rx, ry, o, cx + rx * 0.2, y - ry * 0.3, rx * 0.5, ry * 0.6, o)))
    # A few leaves drifting with the mist.
    for i in range(9):
        x = (i + rng.uniform(0.1, 0.9)) * W / 9
        y = rng.uniform(160, 480)
        a = rng.uniform(0, 180)
        body.append(wrapped(x, 20, lambda cx, y=y, a=a:
                            '<g transform="translate(%.0f %.0f) rotate(%.0f)"><path d="M-12,0 Q0,-8 12,0 '
                            'Q0,8 -12,0 Z" fill="#8cc96a" stroke="%s" stroke-width="2"/></g>' % (cx, y, a, OUTLINE)))
    return svg("\n".join(body))


def canopy_far():
    rng = random.Random(31)
    body = []
    # Far trunks fade into the haze.
    for i in range(10):
        x = (i + rng.uniform(0.2, 0.8)) * W / 10
        w = rng.uniform(26, 44)
        body.append(wrapped(x, w, lambda cx, w=w:
                            '<rect x="%.0f" y="0" width="%.0f" height="%d" fill="#5f9c83" opacity="0.8"/>'
                            % (cx - w / 2, w, H)))
    bushes = ridge(500, [(30, 3, 1.0), (16, 8, 0.3), (8, 15, 2.2)])
    body.append(ridge_path(bushes, "url(#far)"))
    defs = vgrad("far", [(0, "#4f8f6b"), (1, "#2f6b4f")])
    return svg("\n".join(body), defs)


def trunk(x, w, lean):
    return ('<path d="M%.0f,0 L%.0f,0 L%.0f,%d L%.0f,%d Z" fill="#6b4a2c" stroke="%s" stroke-width="4"/>'
            '<path d="M%.0f,0 L%.0f,%d" stroke="#8a6440" stroke-width="%.0f" opacity="0.6"/>'
            % (x - w / 2, x + w / 2, x + w / 2 + lean + 10, H, x - w / 2 + lean - 10, H, OUTLINE,
               x - w * 0.15, x - w * 0.15 + lean, H, w * 0.2))


def vine(x, length, rng):
    pts = []
    for i in range(9):
        y = length * i / 8
        pts.append("%.0f,%.0f" % (x + 10 * math.sin(i * 1.3), y))
    d = "M" + " L".join(pts)
    leaves = "".join('<ellipse cx="%.0f" cy="%.0f" rx="9" ry="5" fill="#4fae5a" stroke="%s" stroke-width="2"/>'
                     % (x + 10 * math.sin(i * 1.3) + (8 if i % 2 else -8), length * i / 8, OUTLINE)
                     for i in range(1, 9))
    return '<path d="%s" fill="none" stroke="#2f6b3a" stroke-width="4"/>%s' % (d, leaves)


def fern(x, ground, size):
    out = []
    for a in (-60, -35, -10, 15, 40, 65):
        out.append('<g transform="translate(%.0f %.0f) rotate(%d)"><path d="M0,0 Q%.0f,%.0f 0,%.0f Q%.0f,%.0f 0,0 Z" '
                   'fill="#3f9b4b" stroke="%s" stroke-width="3"/></g>'
                   % (x, ground, a, size * 0.25, -size * 0.5, -size, -size * 0.25, -size * 0.5, OUTLINE))
    return "".join(out)


def canopy_near():
    rng = random.Random(41)
    body = []
    for i in range(4):
        x = (i + rng.uniform(0.25, 0.75)) * W / 4
        w = rng.uniform(60, 84)
        lean = rng.uniform(-20, 20)
        body.append(wrapped(x, w + 40, lambda cx, w=w, lean=lean: trunk(cx, w, lean)))
    for i in range(6):
        x = (i + rng.uniform(0.1, 0.9)) * W / 6
        length = rng.uniform(180, 320)
        body.append(wrapped(x, 30, lambda cx, length=length: vine(cx, length, rng)))
    floor = ridge(610, [(14, 2, 0.9), (8, 6, 0.1)])
    body.append(ridge_path(floor, "url(#floor)") + crest_path(floor, OUTLINE, 4))
    for i in range(8):
        x = (i + rng.uniform(0.1, 0.9)) * W / 8
        size = rng.uniform(60, 90)
        body.append(wrapped(x, size, lambda cx, size=size: fern(cx, ridge_y(floor, cx) + 6, size)))
    defs = vgrad("floor", [(0, "#3f8a4a"), (1, "#24593a")])
    return svg("\n".join(body), defs)


LAYERS = {
    "meadow_sky": meadow_sky,
    "meadow_clouds": lambda: cloud_band(5, 6, 70, 300, "#e3f3ff", "#ffffff"),
    "meadow_mountains": lambda: mountains(7, 420, [(60, 2, 0.3), (34, 3, 1.7), (14, 7, 0.9)],
                                          [(0, "#8fb4d8"), (1, "#7aa0c8")],
                                          [(0, "#9ed9c4"), (1, "#7cc4b0")], "#f4f8ff"),
    "meadow_trees": meadow_trees,
    "canopy_sky": canopy_sky,
    "canopy_clouds": mist_band,
    "canopy_mountains": canopy_far,
    "canopy_trees": canopy_near,
}


def plain_sky(stops, sun=None):
    defs = vgrad("sky", stops)
    body = '<rect x="0" y="0" width="%d" height="%d" fill="url(#sky)"/>' % (W, H)
    if sun:
        x, y, r, colour = sun
        defs += ('<radialGradient id="sun" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="%s" '
                 'stop-opacity="0.85"/><stop offset="1" stop-color="%s" stop-opacity="0"/></radialGradient>'
                 % (colour, colour))
        body += ('<circle cx="%d" cy="%d" r="%d" fill="url(#sun)"/><circle cx="%d" cy="%d" r="%d" fill="%s"/>'
                 % (x, y, r * 2.6, x, y, r, colour))
    return svg(body, defs)


# ---- Harbour: sea air, a far shore with a lighthouse, near piers, posts and crates ----

def harbour_far():
    body = []
    sea_top = 430
    body.append('<rect x="0" y="%d" width="%d" height="%d" fill="url(#sea)"/>' % (sea_top, W, H - sea_top))
    shore = ridge(sea_top - 20, [(18, 2, 0.7), (9, 5, 2.1)])
    pts = " ".join("L%d,%.1f" % (x, y) for x, y in shore)
    body.append('<path d="M0,%d %s L%d,%d Z" fill="#6f93a8"/>' % (sea_top, pts, W, sea_top))
    lx = 900
    body.append('<path d="M%d,%d L%d,%d L%d,%d L%d,%d Z" fill="#f4f1e8" stroke="%s" stroke-width="3"/>'
                % (lx - 14, sea_top - 20, lx - 9, sea_top - 110, lx + 9, sea_top - 110, lx + 14, sea_top - 20, OUTLINE))
    body.append('<rect x="%d" y="%d" width="18" height="12" fill="#e8574a"/>' % (lx - 9, sea_top - 80))
    body.append('<path d="M%d,%d L%d,%d L%d,%d Z" fill="#e8574a" stroke="%s" stroke-width="3"/>'
                % (lx - 13, sea_top - 110, lx, sea_top - 128, lx + 13, sea_top - 110, OUTLINE))
    for sx in (260, 620):
        body.append('<path d="M%d,%d L%d,%d L%d,%d L%d,%d Z" fill="#3f5a73"/><path d="M%d,%d L%d,%d L%d,%d Z" '
                    'fill="#fffdf6" stroke="%s" stroke-width="2"/>'
                    % (sx - 40, sea_top + 8, sx + 40, sea_top + 8, sx + 30, sea_top + 22, sx - 30, sea_top + 22,
                       sx, sea_top + 6, sx, sea_top - 50, sx + 30, sea_top + 6, OUTLINE))
    for i in range(14):
        y = sea_top + 30 + i * 20
        body.append('<path d="M0,%d %s" fill="none" stroke="#d9f3ff" stroke-width="2" opacity="0.35"/>'
                    % (y, " ".join("Q%d,%d %d,%d" % (x + 20, y - 4, x + 40, y) for x in range(0, W, 40))))
    return svg("\n".join(body), vgrad("sea", [(0, "#3b8fc4"), (1, "#1f5f8f")]))


def crate(x, y, s):
    return ('<rect x="%.0f" y="%.0f" width="%.0f" height="%.0f" fill="#b9844f" stroke="%s" stroke-width="4"/>'
            '<path d="M%.0f,%.0f L%.0f,%.0f M%.0f,%.0f L%.0f,%.0f" stroke="#8a6440" stroke-width="5"/>'
            % (x - s / 2, y - s, s, s, OUTLINE, x - s / 2 + 4, y - s + 4, x + s / 2 - 4, y - 4,
               x + s / 2 - 4, y - s + 4, x - s / 2 + 4, y - 4))


def harbour_near():
    rng = random.Random(61)
    deck = 590
    body = ['<rect x="0" y="%d" width="%d" height="%d" fill="#1f5f8f"/>' % (deck + 30, W, H - deck - 30)]
    for x in range(0, W, 80):
        body.append('<rect x="%d" y="%d" width="22" height="%d" fill="#6b4a2c" stroke="%s" stroke-width="3"/>'
                    % (x + 20, deck - 10, H - deck + 10, OUTLINE))
    body.append('<rect x="-4" y="%d" width="%d" height="26" fill="#a57c52" stroke="%s" stroke-width="4"/>'
                % (deck, W + 8, OUTLINE))
    for i in range(5):
        x = (i + rng.uniform(0.2, 0.8)) * W / 5
        s = rng.uniform(50, 70)
        body.append(wrapped(x, s, lambda cx, s=s: crate(cx, deck, s)))
        if rng.random() < 0.5:
            body.append(wrapped(x, s, lambda cx, s=s: crate(cx + 6, deck - s, s * 0.8)))
    # Mooring posts with rope.
    for i in range(4):
        x = (i + 0.5) * W / 4
        body.append(wrapped(x, 20, lambda cx: '<rect x="%.0f" y="%d" width="24" height="70" rx="6" fill="#5a3b22" '
                            'stroke="%s" stroke-width="4"/><path d="M%.0f,%d L%.0f,%d" stroke="#e9d8b4" '
                            'stroke-width="5"/>' % (cx - 12, deck - 60, OUTLINE, cx - 12, deck - 40, cx + 12, deck - 40)))
    return svg("\n".join(body))


LAYERS.update({
    "harbour_sky": lambda: plain_sky([(0, "#4aa8e0"), (0.6, "#a6dcf5"), (1, "#eaf7fc")], (240, 140, 42, "#fff6c8")),
    "harbour_clouds": lambda: cloud_band(63, 5, 60, 260, "#e3f3ff", "#ffffff"),
    "harbour_mountains": harbour_far,
    "harbour_trees": harbour_near,
})


def write_layers(layers):
    """Writes each layer's picture as <name>.svg into the backdrops folder."""
    os.makedirs(OUT, exist_ok=True)
    for name, draw in layers.items():
        with open(os.path.join(OUT, name + ".svg"), "w") as f:
            f.write(draw())


def main():
    write_layers(LAYERS)


if __name__ == "__main__":
    main()
