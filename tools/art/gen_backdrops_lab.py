#!/usr/bin/env python3
"""Draws the backdrop layers of the Laboratory with the helpers of gen_backdrops.py: a deep teal
hall (drawn as bands, since a gradient shows as one flat colour) with a ribbed ceiling, rising
bubbles for the cloud layer, tall glass tanks with dim shapes far off, and near pipes, gauges and
blinking consoles. Run from the repository root.

    python3 tools/art/gen_backdrops_lab.py
"""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_backdrops import OUT, OUTLINE, H, W, svg, wrapped, write_layers  # noqa: E402
from gen_backdrops_tower import bands  # noqa: E402


def lab_sky():
    body = [bands(["#0f2a33", "#12323c", "#163a45", "#1a434f", "#1e4c59", "#235663", "#28606d", "#2d6a77"])]
    for i in range(0, W, 80):
        body.append('<rect x="%d" y="0" width="10" height="%d" fill="#0c232b" opacity="0.6"/>' % (i, H))
    body.append('<rect x="0" y="0" width="%d" height="46" fill="#0a1e25"/>' % W)
    for i in range(0, W, 160):
        body.append('<rect x="%d" y="46" width="60" height="10" rx="4" fill="#bff6ff" opacity="0.55"/>' % (i + 50))
    return svg("\n".join(body))


def bubbles():
    rng = random.Random(91)
    body = []
    for _ in range(40):
        x, y, r = rng.uniform(0, W), rng.uniform(140, 560), rng.uniform(3, 9)
        body.append('<circle cx="%.0f" cy="%.0f" r="%.1f" fill="none" stroke="#bff6ff" stroke-width="2" opacity="0.45"/>'
                    '<circle cx="%.0f" cy="%.0f" r="%.1f" fill="#ffffff" opacity="0.5"/>' % (x, y, r, x - r / 3, y - r / 3, r / 4))
    return svg("\n".join(body))


def lab_far():
    rng = random.Random(93)
    floor = 600
    body = []
    for i in range(6):
        x = (i + 0.5) * W / 6
        h = rng.uniform(220, 320)

        def tank(cx, h=h, k=i):
            return ('<rect x="%.0f" y="%.0f" width="110" height="%.0f" rx="40" fill="#3f8f9a" opacity="0.55" stroke="#174049" stroke-width="6"/>'
                    '<ellipse cx="%.0f" cy="%.0f" rx="26" ry="%d" fill="#174049" opacity="0.5"/>'
                    '<rect x="%.0f" y="%.0f" width="130" height="24" rx="6" fill="#174049"/>'
                    '<rect x="%.0f" y="%d" width="130" height="24" rx="6" fill="#174049"/>'
                    % (cx - 55, floor - h, h, cx, floor - h / 2, 30 + 8 * (k % 3), cx - 65, floor - h - 12, cx - 65, floor - 12))
        body.append(wrapped(x, 80, tank))
    body.append('<rect x="0" y="%d" width="%d" height="%d" fill="#143741"/>' % (floor + 12, W, H - floor - 12))
    return svg("\n".join(body))


def lab_near():
    rng = random.Random(95)
    top = 590
    body = ['<rect x="0" y="%d" width="%d" height="%d" fill="#2b4f58"/>' % (top, W, H - top),
            '<path d="M0,%d L%d,%d" stroke="%s" stroke-width="3"/>' % (top, W, top, OUTLINE)]
    for i in range(5):
        x = (i + 0.5) * W / 5

        def console(cx):
            lights = "".join('<circle cx="%.0f" cy="%d" r="5" fill="%s"/>' % (cx - 40 + 20 * k, top - 40, c)
                             for k, c in enumerate(("#ff5a4a", "#ffd36b", "#7dffb0", "#8ff5ff", "#ff5a4a")))
            return ('<rect x="%.0f" y="%d" width="120" height="70" rx="8" fill="#3c6a74" stroke="%s" stroke-width="3"/>'
                    '<rect x="%.0f" y="%d" width="70" height="20" rx="4" fill="#0f2a33"/>%s'
                    '<circle cx="%.0f" cy="%d" r="13" fill="#e9f4f6" stroke="%s" stroke-width="3"/>'
                    '<path d="M%.0f,%d l8,-6" stroke="%s" stroke-width="3"/>'
                    % (cx - 60, top - 70, OUTLINE, cx - 50, top - 62, lights, cx + 40, top - 52, OUTLINE, cx + 40, top - 52, OUTLINE))
        body.append(wrapped(x, 80, console))
    for y, c in ((top + 30, "#8aa3aa"), (top + 70, "#6f8a92")):
        # Past both edges, so the pipe's outline has no ends where the picture repeats.
        body.append('<rect x="-4" y="%d" width="%d" height="16" fill="%s" stroke="%s" stroke-width="3"/>' % (y, W + 8, c, OUTLINE))
        for i in range(0, W, 128):
            body.append('<rect x="%d" y="%d" width="14" height="24" rx="3" fill="#56707a" stroke="%s" stroke-width="2"/>' % (i + rng.randint(0, 40), y - 4, OUTLINE))
    return svg("\n".join(body))


LAYERS = {"lab_sky": lab_sky, "lab_clouds": bubbles, "lab_mountains": lab_far, "lab_trees": lab_near}


def main():
    write_layers(LAYERS)


if __name__ == "__main__":
    main()
