#!/usr/bin/env python3
"""Draws the backdrop layers of Web Tower with the helpers of gen_backdrops.py: a violet night with
stars and a pale moon (drawn as bands, since a gradient shows as one flat colour), far off the
tower's dark silhouette hung with great webs, drifting silk strands for the cloud layer, and near
the battlements and arches of the tower's walls with threads hanging from them. Run from the
repository root.

    python3 tools/art/gen_backdrops_tower.py
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_backdrops import OUT, OUTLINE, H, W, ridge, ridge_path, ridge_y, svg, wrapped, write_layers  # noqa: E402


def bands(colours, top=0, bottom=H):
    step = (bottom - top) / len(colours)
    return "".join('<rect x="0" y="%.1f" width="%d" height="%.1f" fill="%s"/>' % (top + i * step, W, step + 1, c)
                   for i, c in enumerate(colours))


def tower_sky():
    body = [bands(["#1f1a3d", "#28204a", "#312757", "#3b2f63", "#47386f", "#54427a", "#644e84", "#76598c"])]
    rng = random.Random(81)
    for _ in range(70):
        x, y = rng.uniform(0, W), rng.uniform(8, 420)
        body.append('<circle cx="%.0f" cy="%.0f" r="%.1f" fill="#f4efff" opacity="%.2f"/>'
                    % (x, y, rng.uniform(0.9, 2.2), rng.uniform(0.35, 0.9)))
    body.append('<circle cx="930" cy="150" r="70" fill="#efe8ff" opacity="0.18"/>'
                '<circle cx="930" cy="150" r="52" fill="#f3eeff"/>'
                '<circle cx="912" cy="138" r="9" fill="#ddd3f2"/><circle cx="948" cy="168" r="6" fill="#ddd3f2"/>')
    return svg("\n".join(body))


def web(cx, cy, r, opacity):
    parts = []
    for k in range(8):
        a = math.pi * 2 * k / 8
        parts.append('<path d="M%.0f,%.0f L%.0f,%.0f" stroke="#d9d0f0" stroke-width="1.6"/>'
                     % (cx, cy, cx + r * math.cos(a), cy + r * math.sin(a)))
    for ring in (0.3, 0.55, 0.8, 1.0):
        pts = []
        for k in range(9):
            a = math.pi * 2 * k / 8
            pts.append("%.0f,%.0f" % (cx + r * ring * math.cos(a), cy + r * ring * math.sin(a)))
        parts.append('<polyline points="%s" fill="none" stroke="#d9d0f0" stroke-width="1.3"/>' % " ".join(pts))
    return '<g opacity="%.2f">%s</g>' % (opacity, "".join(parts))


def tower_far():
    rng = random.Random(83)
    ground = 600
    body = []
    # Spires of the tower's far side.
    for i in range(5):
        x = (i + rng.uniform(0.25, 0.75)) * W / 5
        h = rng.uniform(260, 420)
        w = rng.uniform(70, 110)

        def spire(cx, h=h, w=w):
            s = ('<path d="M%.0f,%d L%.0f,%.0f L%.0f,%.0f L%.0f,%.0f L%.0f,%d Z" fill="#2e2650"/>'
                 % (cx - w / 2, ground, cx - w / 2, ground - h, cx, ground - h - 70, cx + w / 2, ground - h, cx + w / 2, ground))
            for k in range(3):
                s += ('<rect x="%.0f" y="%.0f" width="12" height="22" rx="6" fill="#f5c86a" opacity="0.8"/>'
                      % (cx - 6, ground - h + 40 + k * 80))
            return s
        body.append(wrapped(x, 120, spire))
    for i in range(4):
        x = (i + rng.uniform(0.2, 0.8)) * W / 4
        body.append(wrapped(x, 130, lambda cx: web(cx, 300 + (cx % W) % 97, 110, 0.35)))
    base = ridge(ground, [(6, 3, 0.2), (3, 9, 1.1)])
    body.append(ridge_path(base, "#2a2348"))
    return svg("\n".join(body))


def strands():
    rng = random.Random(87)
    body = []
    for _ in range(18):
        x, y = rng.uniform(0, W), rng.uniform(120, 480)
        length = rng.uniform(80, 180)
        sag = rng.uniform(10, 30)
        body.append('<path d="M%.0f,%.0f q%.0f,%.0f %.0f,0" fill="none" stroke="#efe8ff" stroke-width="2" opacity="0.45"/>'
                    % (x, y, length / 2, sag, length))
        body.append('<circle cx="%.0f" cy="%.0f" r="2.5" fill="#ffffff" opacity="0.7"/>' % (x + length / 2, y + sag / 2))
    return svg("\n".join(body))


def tower_near():
    rng = random.Random(89)
    top = 560
    body = []
    # Arches of the wall, with threads hanging from their keystones.
    for i in range(6):
        x = (i + 0.5) * W / 6

        def arch(cx):
            return ('<path d="M%.0f,%d L%.0f,%d A70,70 0 0 1 %.0f,%d L%.0f,%d Z" fill="#3a3160" stroke="%s" stroke-width="3"/>'
                    '<path d="M%.0f,%d L%.0f,%d" stroke="#efe8ff" stroke-width="2" opacity="0.7"/>'
                    '<circle cx="%.0f" cy="%d" r="5" fill="#efe8ff" opacity="0.8"/>'
                    % (cx - 70, H, cx - 70, top + 60, cx + 70, top + 60, cx + 70, H, OUTLINE,
                       cx, top - 10, cx, top + 60 + math.floor(cx) % W % 40, cx, top + 60 + math.floor(cx) % W % 40))
        body.append(wrapped(x, 90, arch))
    wall = [(0, top), (W, top)]
    merlons = []
    for i in range(16):
        x = i * W / 16
        merlons.append('<rect x="%.0f" y="%d" width="%.0f" height="34" fill="#4a3f78" stroke="%s" stroke-width="3"/>'
                       % (x + 8, top - 34, W / 16 - 40, OUTLINE))
    body.insert(0, "".join(merlons))
    body.insert(1, '<rect x="0" y="%d" width="%d" height="%d" fill="#4a3f78"/>' % (top, W, H - top))
    body.insert(2, '<path d="M0,%d L%d,%d" stroke="%s" stroke-width="3"/>' % (top, W, top, OUTLINE))
    for i in range(40):
        x, y = rng.uniform(0, W), rng.uniform(top + 8, H - 8)
        body.append('<rect x="%.0f" y="%.0f" width="26" height="12" rx="3" fill="#564a86" opacity="0.7"/>' % (x, y))
    return svg("\n".join(body))


LAYERS = {
    "tower_sky": tower_sky,
    "tower_clouds": strands,
    "tower_mountains": tower_far,
    "tower_trees": tower_near,
}


def main():
    write_layers(LAYERS)


if __name__ == "__main__":
    main()
