#!/usr/bin/env python3
"""Draws the enemies' SVG frames into assets/sprites/enemies/.

Each creature is drawn once as shapes with a few pose knobs (feet, wings, mouth, eyes, tilt), and
every frame of its animations is that drawing with the knobs set. All art faces left. Rerun from
the repository root after changing a drawing and commit the SVGs: the game never needs Python.

    python3 tools/art/gen_enemies.py
"""
import os

OUT = os.path.join("assets", "sprites", "enemies")
INK = "#1d3447"


def svg(w, h, body, defs=""):
    d = f"  <defs>\n{defs}  </defs>\n" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f"{d}{body}</svg>\n")


def radial(id_, stops, cx=0.35, cy=0.3, r=0.75):
    s = "".join(f'      <stop offset="{o}" stop-color="{c}"/>\n' for o, c in stops)
    return f'    <radialGradient id="{id_}" cx="{cx}" cy="{cy}" r="{r}">\n{s}    </radialGradient>\n'


def eye(x, y, r, mood):
    """An eye looking left: open, squeezed (hurt) or crossed out (dead)."""
    if mood == "hurt":
        return (f'  <path d="M{x - r},{y - r * 0.6} L{x + r * 0.6},{y} L{x - r},{y + r * 0.6}" fill="none" '
                f'stroke="{INK}" stroke-width="2.6" stroke-linecap="round" stroke-linejoin="round"/>\n')
    if mood == "dead":
        k = r * 0.75
        return (f'  <path d="M{x - k},{y - k} L{x + k},{y + k} M{x - k},{y + k} L{x + k},{y - k}" '
                f'stroke="{INK}" stroke-width="2.6" stroke-linecap="round"/>\n')
    return (f'  <circle cx="{x}" cy="{y}" r="{r}" fill="#ffffff" stroke="{INK}" stroke-width="2"/>\n'
            f'  <circle cx="{x - r * 0.35}" cy="{y + r * 0.1}" r="{r * 0.5}" fill="{INK}"/>\n'
            f'  <circle cx="{x - r * 0.5}" cy="{y - r * 0.2}" r="{r * 0.18}" fill="#ffffff"/>\n')


def flip_upside_down(w, h, body):
    return f'  <g transform="translate({w},{h}) rotate(180)">\n{body}  </g>\n'


def write(name, text):
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write(text)


# ------------------------------------------------------------------ the snapper: bites, can be stomped

def snapper(feet=(0, 0), squash=0, mouth=0.25, mood="open", dead=False):
    defs = radial("shell", [(0, "#ffb36b"), (0.6, "#f07a3a"), (1, "#c4512a")])
    cy = 36 + squash
    ry = 21 - squash
    b = ""
    fa, fb = feet
    b += f'  <ellipse cx="{27 + fa}" cy="{57}" rx="8" ry="5" fill="#b24722" stroke="{INK}" stroke-width="2"/>\n'
    b += f'  <ellipse cx="{55 + fb}" cy="{57}" rx="8" ry="5" fill="#b24722" stroke="{INK}" stroke-width="2"/>\n'
    b += f'  <path d="M52,{cy - ry + 2} Q56,{cy - ry - 9} 64,{cy - ry - 7}" fill="none" stroke="{INK}" stroke-width="2.5" stroke-linecap="round"/>\n'
    b += f'  <ellipse cx="65" cy="{cy - ry - 7}" rx="5" ry="3.2" fill="#7cc45a" stroke="{INK}" stroke-width="1.6"/>\n'
    b += f'  <ellipse cx="44" cy="{cy}" rx="31" ry="{ry}" fill="url(#shell)" stroke="{INK}" stroke-width="2.5"/>\n'
    b += f'  <path d="M30,{cy + ry - 5} Q46,{cy + ry + 1} 64,{cy + ry - 6}" fill="none" stroke="#ffd9a8" stroke-width="3" stroke-linecap="round" opacity="0.8"/>\n'
    # The mouth: a wedge cut into the front, wider when it bites.
    gap = 3 + 14 * mouth
    b += (f'  <path d="M12,{cy + 2 - gap / 2} L36,{cy + 4} L12,{cy + 2 + gap / 2} Q9,{cy + 2} 12,{cy + 2 - gap / 2} Z" '
          f'fill="#6b1f2a" stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>\n')
    if mouth > 0.4:
        for i in range(3):
            x = 15 + i * 6
            b += f'  <path d="M{x},{cy + 2 - gap / 2 + 0.5} l2.5,4 l2.5,-4 Z" fill="#ffffff"/>\n'
            b += f'  <path d="M{x},{cy + 2 + gap / 2 - 0.5} l2.5,-4 l2.5,4 Z" fill="#ffffff"/>\n'
    b += eye(30, cy - 9, 7, "dead" if dead else mood)
    b += f'  <path d="M40,{cy - 14} Q48,{cy - 8} 58,{cy - 12}" fill="none" stroke="#ffe2c0" stroke-width="2.5" stroke-linecap="round" opacity="0.7"/>\n'
    if mood == "hurt":
        b += f'  <path d="M62,{cy - 20} q3,5 0,7 q-3,-2 0,-7 Z" fill="#9fd8ff" stroke="{INK}" stroke-width="1.2"/>\n'
    if dead:
        b = flip_upside_down(80, 64, b)
    return svg(80, 64, b, defs)


# ------------------------------------------------------------------ the thornback: spines, no stomping

def thornback(feet=(0, 0), bob=0, spines=1.0, mood="open", dead=False, mouth=False):
    defs = radial("dome", [(0, "#5fb39a"), (0.65, "#2f7d6d"), (1, "#1f5a52")])
    cy = 38 + bob
    b = ""
    fa, fb = feet
    for x, off in ((24, fa), (38, fb), (52, fa), (64, fb)):
        b += f'  <rect x="{x + off - 3}" y="{50 + bob}" width="6" height="{10 - bob}" rx="3" fill="#2a4b44" stroke="{INK}" stroke-width="1.8"/>\n'
    # The spines stand along the back; bristled they grow longer.
    for i, x in enumerate((28, 38, 48, 58, 67)):
        top = cy - 22 - (6 + 4 * (i % 2)) * spines
        b += (f'  <path d="M{x - 5},{cy - 14} L{x},{top} L{x + 5},{cy - 14} Z" fill="#f1e6c8" stroke="{INK}" '
              f'stroke-width="2" stroke-linejoin="round"/>\n')
    b += f'  <path d="M14,{cy + 14} Q16,{cy - 22} 46,{cy - 22} Q76,{cy - 22} 76,{cy + 14} Z" fill="url(#dome)" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>\n'
    b += f'  <path d="M30,{cy - 12} Q46,{cy - 18} 62,{cy - 12}" fill="none" stroke="#9be0c8" stroke-width="2.5" stroke-linecap="round" opacity="0.7"/>\n'
    b += f'  <path d="M40,{cy + 2} L50,{cy - 6} L60,{cy + 2} M46,{cy + 8} L54,{cy + 2} L62,{cy + 8}" fill="none" stroke="#1f5a52" stroke-width="2"/>\n'
    # The face at the front.
    b += f'  <ellipse cx="18" cy="{cy + 6}" rx="11" ry="9" fill="#8fb07a" stroke="{INK}" stroke-width="2.2"/>\n'
    b += eye(16, cy + 3, 4.5, "dead" if dead else mood)
    if mood == "open" and not dead:
        b += f'  <path d="M10,{cy - 3} L21,{cy}" stroke="{INK}" stroke-width="2.4" stroke-linecap="round"/>\n'
    if mouth:
        b += f'  <path d="M8,{cy + 10} Q14,{cy + 15} 20,{cy + 11} Z" fill="#6b1f2a" stroke="{INK}" stroke-width="1.6"/>\n'
    else:
        b += f'  <path d="M9,{cy + 11} Q13,{cy + 13} 18,{cy + 12}" fill="none" stroke="{INK}" stroke-width="1.8" stroke-linecap="round"/>\n'
    if dead:
        b = flip_upside_down(80, 64, b)
    return svg(80, 64, b, defs)


# ------------------------------------------------------------------ the swingtail: hangs by one hand

def swingtail(legs=0, mood="open", dead=False, mouth=False):
    """96 x 96; the hand holds the vine at the top centre (48, 2)."""
    defs = radial("fur", [(0, "#b07cc4"), (0.6, "#7b4f8e"), (1, "#583569")])
    b = ""
    if not dead:
        b += f'  <path d="M48,3 Q50,16 47,28" fill="none" stroke="{INK}" stroke-width="9" stroke-linecap="round"/>\n'
        b += f'  <path d="M48,3 Q50,16 47,28" fill="none" stroke="#7b4f8e" stroke-width="5.5" stroke-linecap="round"/>\n'
        b += f'  <circle cx="48" cy="4" r="5" fill="#f2c6a0" stroke="{INK}" stroke-width="2"/>\n'
    # The tail curls away behind.
    b += f'  <path d="M58,66 Q82,70 80,50 Q78,38 68,42" fill="none" stroke="{INK}" stroke-width="7" stroke-linecap="round"/>\n'
    b += f'  <path d="M58,66 Q82,70 80,50 Q78,38 68,42" fill="none" stroke="#7b4f8e" stroke-width="4" stroke-linecap="round"/>\n'
    # Legs swing with the swing: forward (left) or back (right).
    lx = -8 * legs
    for dx in (-5, 5):
        b += f'  <path d="M{48 + dx},70 Q{46 + dx + lx / 2},82 {44 + dx + lx},90" fill="none" stroke="{INK}" stroke-width="8" stroke-linecap="round"/>\n'
        b += f'  <path d="M{48 + dx},70 Q{46 + dx + lx / 2},82 {44 + dx + lx},90" fill="none" stroke="#6a4079" stroke-width="4.5" stroke-linecap="round"/>\n'
        b += f'  <ellipse cx="{43 + dx + lx}" cy="91" rx="4.5" ry="3" fill="#f2c6a0" stroke="{INK}" stroke-width="1.6"/>\n'
    b += f'  <ellipse cx="50" cy="58" rx="15" ry="17" fill="url(#fur)" stroke="{INK}" stroke-width="2.5"/>\n'
    b += f'  <ellipse cx="47" cy="61" rx="8" ry="10" fill="#e8b8d6" opacity="0.55"/>\n'
    if mouth and not dead:
        # A kick: the free arm swipes forward.
        b += f'  <path d="M40,50 Q26,52 18,44" fill="none" stroke="{INK}" stroke-width="8" stroke-linecap="round"/>\n'
        b += f'  <path d="M40,50 Q26,52 18,44" fill="none" stroke="#7b4f8e" stroke-width="4.5" stroke-linecap="round"/>\n'
        b += f'  <path d="M14,40 l4,3 M13,45 l5,1 M16,49 l3,-2" stroke="{INK}" stroke-width="2" stroke-linecap="round"/>\n'
    else:
        b += f'  <path d="M40,50 Q34,62 38,72" fill="none" stroke="{INK}" stroke-width="8" stroke-linecap="round"/>\n'
        b += f'  <path d="M40,50 Q34,62 38,72" fill="none" stroke="#7b4f8e" stroke-width="4.5" stroke-linecap="round"/>\n'
    # The head, the face towards the left.
    b += f'  <circle cx="56" cy="30" r="5" fill="#7b4f8e" stroke="{INK}" stroke-width="2"/>\n'
    b += f'  <circle cx="42" cy="36" r="15" fill="url(#fur)" stroke="{INK}" stroke-width="2.5"/>\n'
    b += f'  <ellipse cx="35" cy="40" rx="9" ry="8" fill="#f2c6a0" stroke="{INK}" stroke-width="1.8"/>\n'
    b += eye(37, 31, 4.5, "dead" if dead else mood)
    b += eye(47, 31, 4, "dead" if dead else mood)
    if mouth and not dead:
        b += f'  <path d="M29,42 Q34,50 40,43 Z" fill="#6b1f2a" stroke="{INK}" stroke-width="1.6"/>\n'
        b += f'  <path d="M31,43 l2,2.5 l2,-2.5 Z" fill="#ffffff"/>\n'
    else:
        b += f'  <path d="M30,43 Q34,46 38,43" fill="none" stroke="{INK}" stroke-width="1.8" stroke-linecap="round"/>\n'
    if dead:
        b = f'  <g transform="rotate(150 48 56)">\n{b}  </g>\n'
    return svg(96, 96, b, defs)


# ------------------------------------------------------------------ the buzzwing: flies a path

def buzzwing(wing=0, tilt=0, mood="open", dead=False, mouth=False):
    defs = radial("bug", [(0, "#8fd0e8"), (0.6, "#3c8fb3"), (1, "#27607e")])
    defs += radial("wing", [(0, "#ffffff"), (1, "#cfe9ff")], 0.5, 0.5, 0.6)
    b = ""
    # Wings flap between up (wing 0) and down (wing 1).
    up = 1 - wing
    for dx, alpha in ((8, 0.75), (-4, 0.9)):
        ry = 10 + 6 * up
        cy = 20 - 10 * up + 8 * wing
        b += (f'  <ellipse cx="{46 + dx}" cy="{cy}" rx="9" ry="{ry}" fill="url(#wing)" opacity="{alpha}" '
              f'stroke="{INK}" stroke-width="1.8" transform="rotate({20 - 40 * wing + dx} {46 + dx} {cy + ry / 2})"/>\n')
    b += f'  <path d="M66,40 L78,44 L66,47 Z" fill="#f3b24a" stroke="{INK}" stroke-width="1.8" stroke-linejoin="round"/>\n'
    b += f'  <ellipse cx="44" cy="40" rx="24" ry="17" fill="url(#bug)" stroke="{INK}" stroke-width="2.5"/>\n'
    for x in (46, 56):
        b += f'  <path d="M{x},25 Q{x + 4},40 {x},56" fill="none" stroke="#f3b24a" stroke-width="4" stroke-linecap="round"/>\n'
    b += f'  <path d="M22,28 Q14,16 8,14 M26,25 Q22,12 18,8" fill="none" stroke="{INK}" stroke-width="2" stroke-linecap="round"/>\n'
    b += f'  <circle cx="8" cy="14" r="2.5" fill="#f3b24a" stroke="{INK}" stroke-width="1.4"/>\n'
    b += f'  <circle cx="18" cy="8" r="2.5" fill="#f3b24a" stroke="{INK}" stroke-width="1.4"/>\n'
    b += eye(28, 36, 7, "dead" if dead else mood)
    if mouth and not dead:
        b += f'  <path d="M20,46 L12,50 L20,50 L12,55" fill="none" stroke="{INK}" stroke-width="2.2" stroke-linejoin="round"/>\n'
    else:
        b += f'  <path d="M20,48 Q24,51 28,48" fill="none" stroke="{INK}" stroke-width="1.8" stroke-linecap="round"/>\n'
    for x in (36, 46, 54):
        b += f'  <path d="M{x},56 l-2,6" stroke="{INK}" stroke-width="2" stroke-linecap="round"/>\n'
    if tilt:
        b = f'  <g transform="rotate({tilt} 44 40)">\n{b}  </g>\n'
    if dead:
        b = flip_upside_down(80, 64, b)
    return svg(80, 64, b, defs)


# ------------------------------------------------------------------ the spitpod: the turret plant

def spitpod(sway=0, swell=0, snout=0.3, mood="open", dead=False):
    defs = radial("pod", [(0, "#ff9fc0"), (0.6, "#d94f7f"), (1, "#9c2e5a")])
    defs += ('    <linearGradient id="stem" x1="0" y1="0" x2="1" y2="0">\n'
             '      <stop offset="0" stop-color="#4f9a3e"/>\n      <stop offset="1" stop-color="#2f6e2a"/>\n'
             '    </linearGradient>\n')
    b = ""
    if dead:
        defs = radial("pod", [(0, "#c9a89a"), (0.6, "#8e6a5e"), (1, "#5f463e")])
    bx = 42 + sway
    by = 42 if not dead else 70
    r = 20 + swell
    b += f'  <path d="M40,96 Q{38 + sway / 2},{70 if not dead else 84} {bx},{by + r - 4}" fill="none" stroke="{INK}" stroke-width="9" stroke-linecap="round"/>\n'
    b += f'  <path d="M40,96 Q{38 + sway / 2},{70 if not dead else 84} {bx},{by + r - 4}" fill="none" stroke="url(#stem)" stroke-width="5.5" stroke-linecap="round"/>\n'
    for side in (-1, 1):
        b += (f'  <path d="M40,92 Q{40 + side * 22},{80} {40 + side * 28},{88} Q{40 + side * 16},{96} 40,92 Z" '
              f'fill="#5fb04a" stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>\n')
    # The snout tube points left; it opens wide to spit.
    sw = 6 + 6 * snout
    b += (f'  <path d="M{bx - r + 6},{by - sw} L{bx - r - 12},{by - sw - 2} L{bx - r - 12},{by + sw + 2} '
          f'L{bx - r + 6},{by + sw} Z" fill="#c2406d" stroke="{INK}" stroke-width="2.2" stroke-linejoin="round"/>\n')
    b += f'  <ellipse cx="{bx - r - 12}" cy="{by}" rx="3.5" ry="{sw + 2}" fill="#4a1030" stroke="{INK}" stroke-width="2"/>\n'
    b += f'  <circle cx="{bx}" cy="{by}" r="{r}" fill="url(#pod)" stroke="{INK}" stroke-width="2.5"/>\n'
    for sx, sy, sr in ((8, -10, 3.2), (12, 4, 2.4), (2, 12, 2.8)):
        b += f'  <circle cx="{bx + sx}" cy="{by + sy}" r="{sr}" fill="#ffd3e2" opacity="0.8"/>\n'
    b += f'  <path d="M{bx - 6},{by - r + 1} Q{bx - 2},{by - r - 10} {bx + 6},{by - r - 8}" fill="#5fb04a" stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>\n'
    b += eye(bx - 6, by - 7, 5.5, "dead" if dead else mood)
    return svg(80, 96, b, defs)


def vine():
    b = f'  <path d="M0,4 Q8,1 16,4 T32,4" fill="none" stroke="{INK}" stroke-width="4"/>\n'
    b += '  <path d="M0,4 Q8,1 16,4 T32,4" fill="none" stroke="#5f9a3a" stroke-width="2.4"/>\n'
    b += '  <path d="M9,3 q2,-3 5,-2 q-2,2 -5,2 Z" fill="#7cc45a"/>\n'
    return svg(32, 8, b)


def anchor():
    b = f'  <path d="M2,20 Q16,12 30,20" fill="none" stroke="{INK}" stroke-width="9" stroke-linecap="round"/>\n'
    b += '  <path d="M2,20 Q16,12 30,20" fill="none" stroke="#8a5a34" stroke-width="5.5" stroke-linecap="round"/>\n'
    b += f'  <circle cx="16" cy="16" r="6" fill="#a8733f" stroke="{INK}" stroke-width="2"/>\n'
    b += '  <path d="M22,13 q4,-6 9,-5 q-3,5 -9,5 Z" fill="#7cc45a" stroke="#1d3447" stroke-width="1.4"/>\n'
    return svg(32, 32, b)


def main():
    os.makedirs(OUT, exist_ok=True)
    write("snapper_idle_1", snapper())
    write("snapper_idle_2", snapper(squash=1.5, mouth=0.15))
    write("snapper_walk_1", snapper(feet=(-4, 4)))
    write("snapper_walk_2", snapper(feet=(4, -4), squash=1))
    write("snapper_bite", snapper(mouth=1.0))
    write("snapper_hurt", snapper(mouth=0.5, mood="hurt"))
    write("snapper_die", snapper(mouth=0.6, dead=True))

    write("thornback_idle_1", thornback())
    write("thornback_idle_2", thornback(bob=1, spines=0.85))
    write("thornback_walk_1", thornback(feet=(-3, 3)))
    write("thornback_walk_2", thornback(feet=(3, -3), bob=1))
    write("thornback_attack", thornback(spines=1.6, mouth=True))
    write("thornback_hurt", thornback(mood="hurt", mouth=True))
    write("thornback_die", thornback(spines=0.6, dead=True))

    write("swingtail_swing_1", swingtail(legs=1))
    write("swingtail_swing_2", swingtail(legs=-1))
    write("swingtail_idle", swingtail(legs=0))
    write("swingtail_attack", swingtail(legs=1.4, mouth=True))
    write("swingtail_hurt", swingtail(legs=0, mood="hurt"))
    write("swingtail_die", swingtail(legs=0, dead=True))

    write("buzzwing_fly_1", buzzwing(wing=0))
    write("buzzwing_fly_2", buzzwing(wing=1))
    write("buzzwing_attack", buzzwing(wing=0.5, tilt=-12, mouth=True))
    write("buzzwing_hurt", buzzwing(wing=0.5, mood="hurt"))
    write("buzzwing_die", buzzwing(wing=1, dead=True))

    write("spitpod_idle_1", spitpod())
    write("spitpod_idle_2", spitpod(sway=2, swell=0.5))
    write("spitpod_attack_1", spitpod(sway=3, swell=3, snout=0.1))
    write("spitpod_attack_2", spitpod(sway=-3, swell=-1, snout=1.0))
    write("spitpod_hurt", spitpod(sway=4, mood="hurt"))
    write("spitpod_die", spitpod(dead=True))

    write("vine", vine())
    write("anchor_branch", anchor())


if __name__ == "__main__":
    main()
