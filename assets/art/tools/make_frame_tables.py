#!/usr/bin/env python3
"""Writes orchestra/units/*.cpp: the frame tables of the stage figures.

Run by hand when a figure's frames change shape; the art generator then draws
each frame into exactly these rectangles. Every table keeps the box, the foot
line and the record names of its sheet; the atlas rectangles are packed here
around the few that are pinned to known places.
"""
import math, os, sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), '..', '..', '..'))
OUT = os.path.join(ROOT, 'orchestra', 'units')

# unit: (box w, box h, foot, base rect (x, y, w) of the figure, frames)
# The base rect is what every frame's picture fits in; some frames widen it.
SHEETS = {
    'arpa':         (154, 307, 252, (22, 49, 112), 12),
    'bombo':        (307, 307, 255, (103, 52, 155), 12),
    'celesta':      (154, 307, 242, (4, 58, 146), 12),
    'chelo':        (154, 307, 244, (14, 44, 128), 12),
    'clarinete':    (154, 307, 236, (24, 56, 108), 12),
    'clavecin':     (154, 307, 253, (10, 62, 134), 12),
    'contrabajo':   (154, 307, 239, (10, 24, 136), 12),
    'contrafagot':  (154, 307, 251, (1, 48, 152), 12),
    'corno_ingles': (154, 307, 249, (22, 60, 112), 12),
    'fagot':        (307, 307, 236, (92, 40, 130), 12),
    'flauta':       (154, 307, 227, (2, 68, 122), 12),
    'flautin':      (154, 307, 236, (8, 70, 128), 12),
    'oboe':         (154, 307, 238, (22, 62, 112), 12),
    'platos':       (154, 307, 237, (18, 70, 120), 12),
    'timbal':       (154, 154, 152, (12, 8, 130), 12),
    'triangulo':    (154, 307, 237, (20, 62, 114), 12),
    'trombon':      (307, 154, 154, (40, 6, 226), 12),
    'trompa':       (154, 307, 223, (18, 52, 118), 12),
    'trompeta':     (154, 307, 230, (14, 60, 126), 12),
    'tuba':         (154, 154, 154, (15, 2, 116), 12),
    'viola':        (154, 307, 237, (16, 60, 122), 12),
    'violin':       (154, 154, 149, (14, 4, 126), 12),
    'director':     (512, 512, 379, (138, 113, 220), 11),
}

# Pictures pinned to known atlas places: unit -> {frame: (x, y)}
PINNED = {
    'arpa': {1: (112, 406), 12: (0, 0)},
    'bombo': {1: (157, 0)},
    'contrafagot': {1: (152, 609)},
    'tuba': {1: (240, 2)},
    'director': {1: (802, 529)},
    'director_saludo': {1: (1, 1)},
    'platos': {12: (128, 340)},
}
MARGIN0 = {'director': 1, 'director_saludo': 1, 'tuba': 2, 'trombon': 2, 'violin': 2, 'timbal': 2}


def frame_rects(unit):
    """spriteColorRect of every frame, in frame order."""
    if unit == 'director_saludo':
        rects = []
        for k in range(1, 27):
            foot = 292 if k % 3 != 2 else 294
            # frames 2..17 bend forward and back up, the rest stand upright;
            # the picture drops and widens towards the sweeping arm
            b = math.sin(math.pi * (k - 1) / 16.0) if k <= 17 else 0.0
            drop = int(round(70 * b))
            widen = int(round(40 * b))
            top = 26 + drop
            rects.append((248 - widen if k > 1 else 248, top if k > 1 else 26, 210 + widen if k > 1 else 210, foot - (top if k > 1 else 26)))
        rects[0] = (248, 26, 210, 266)
        return rects
    if unit == 'director_rotura':
        return [(40, 60 + (k % 3), 250, 330 - (k % 3)) for k in range(1, 22)]
    if unit == 'vocalone':
        return [(64, 120 + (k % 2), 128, 360 - (k % 2)) for k in range(1, 13)]
    bw, bh, foot, (x0, y0, w0), n = SHEETS[unit]
    h0 = foot - y0
    rects = []
    for k in range(1, n + 1):
        x, y, w, h = x0, y0, w0, h0
        ph = (k - 1) / n * 2 * math.pi
        if unit in ('arpa', 'flauta'):
            pass  # one picture size for the whole loop
        elif unit == 'contrafagot':
            if k in (2, 3, 4, 5, 9, 10, 11):
                x, w = 0, 154
        elif unit == 'tuba':
            if k != 7:
                y, h = 0, 154
            if k == 1:
                x, w = 15, 116
            else:
                grow = int(round(2 + 2 * math.sin(ph)))
                x, w = x0 - grow, w0 + grow
        elif k > 1 and not (unit == 'platos' and k == 12):
            up = int(round(3 + 3 * math.sin(ph)))
            side = int(round(2 + 2 * math.cos(ph)))
            y = max(0, y0 - up)
            h = foot - y
            x = max(0, x0 - side)
            w = min(bw - x, w0 + side + int(round(2 + 2 * math.sin(ph * 2))))
        rects.append((x, y, w, h))
    return rects


def names(unit):
    if unit == 'platos':
        n = ['platos%04d.png' % k for k in range(1, 12)]
        copies = ['platos0012 copy %d.png' % c for c in range(2, 14)]
        return n + sorted(copies, key=lambda s: s.encode()) + ['platos0012.png']
    if unit == 'corno_ingles':
        return ['corno ingles%04d.png' % k for k in range(1, 13)]
    if unit == 'director':
        return ['director zelvoran3%04d.png' % k for k in range(1, 12)]
    if unit == 'director_saludo':
        return ['director_saludo%04d.png' % (k + 1) for k in range(1, 27)]
    if unit == 'director_rotura':
        return ['romper_batuta%04d.png' % k for k in range(1, 22)]
    if unit == 'vocalone':
        return ['vocalone%04d.png' % k for k in range(1, 13)]
    return ['%s%04d.png' % (unit, k) for k in range(1, 13)]


def box(unit):
    if unit == 'director_saludo':
        return (550, 330)
    if unit == 'director_rotura':
        return (330, 400)
    if unit == 'vocalone':
        return (256, 512)
    return SHEETS[unit][:2]


def overlaps(a, b, m):
    return not (a[0] + a[2] + m <= b[0] or b[0] + b[2] + m <= a[0] or
                a[1] + a[3] + m <= b[1] or b[1] + b[3] + m <= a[1])


def pack(unit, sizes):
    """textureRect of every distinct picture; pinned ones keep their place."""
    pins = PINNED.get(unit, {})
    m0 = MARGIN0.get(unit, 0)
    gap = 2
    placed = {}
    for k, (px, py) in pins.items():
        placed[k] = (px, py) + sizes[k]
    area = sum(w * h for (w, h) in sizes.values())
    width = max(int(math.sqrt(area) * 1.15), max(r[0] + r[2] for r in placed.values()) if placed else 0,
                max(w for (w, h) in sizes.values()) + m0)
    order = sorted((k for k in sizes if k not in placed), key=lambda k: (-sizes[k][1], k))
    for k in order:
        w, h = sizes[k]
        xs = sorted({m0} | {r[0] + r[2] + gap for r in placed.values()})
        ys = sorted({m0} | {r[1] + r[3] + gap for r in placed.values()})
        best = None
        for y in ys:
            for x in xs:
                if x + w > width:
                    continue
                cand = (x, y, w, h)
                if all(not overlaps(cand, r, gap) for r in placed.values()):
                    if best is None or (y, x) < (best[1], best[0]):
                        best = cand
                    break
            if best is not None and best[1] <= y:
                break
        placed[k] = best
    return placed


def table(unit):
    nm = names(unit)
    rects = frame_rects(unit)
    bw, bh = box(unit)
    # picture identity: platos frames 12..24 are one picture
    pic = {k: k for k in range(1, len(nm) + 1)}
    if unit == 'platos':
        rects = rects[:11] + [rects[11]] * 13
        for k in range(12, 25):
            pic[k] = 12
    sizes = {}
    for k, p in pic.items():
        r = rects[k - 1]
        sizes[p] = (r[2], r[3])
    tex = pack(unit, sizes)
    rows = []
    for k in range(1, len(nm) + 1):
        rows.append((nm[k - 1], rects[k - 1], tex[pic[k]], (bw, bh)))
    return rows


def emit(unit, rows):
    ns = unit
    lines = []
    lines.append('// Frame table of the %s sheet: one record per picture, in byte order' % unit)
    lines.append('// of the names. Written by assets/art/tools/make_frame_tables.py;')
    lines.append('// the art generator draws every frame into these rectangles.')
    lines.append('#include "orchestra/tablafotogramas.h"')
    lines.append('')
    lines.append('namespace tambolo::%s {' % ns)
    lines.append('')
    lines.append('TablaFotogramas getSpriteSheetData() {')
    lines.append('    TablaFotogramas t;')
    lines.append('    t.frames = {')
    for (name, s, tr, (bw, bh)) in rows:
        lines.append('        {"%s", {%d, %d, %d, %d}, {%d, %d, %d, %d}, {%d, %d}, true, false},' %
                     ((name,) + tuple(s) + tuple(tr) + (bw, bh)))
    lines.append('    };')
    lines.append('    return t;')
    lines.append('}')
    lines.append('')
    lines.append('}  // namespace tambolo::%s' % ns)
    lines.append('')
    return '\n'.join(lines)


UNITS = sorted(list(SHEETS) + ['director_saludo', 'director_rotura', 'vocalone'])

if __name__ == '__main__':
    for u in UNITS:
        rows = table(u)
        assert [r[0] for r in rows] == sorted([r[0] for r in rows], key=lambda s: s.encode()), u
        with open(os.path.join(OUT, u + '.cpp'), 'w') as f:
            f.write(emit(u, rows))
    print('wrote %d units' % len(UNITS))
