// Stage, menus, panels, buttons, cubes and small marks.
#include <cstdio>

#include "dibujo.h"

namespace arte {

namespace {

const Color kWoodLight = rgb(0xc98b4a), kWoodDark = rgb(0x6b3a16);

// A gilded round button face with a drop shadow; the icon is drawn by `icon`.
void roundButton(cairo_t* cr, double w, double h, Color face, const std::function<void(cairo_t*, double, double, double)>& icon) {
    double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2 - 4;
    circle(cr, cx + 2, cy + 3, r);
    set(cr, rgb(0, 0.35));
    cairo_fill(cr);
    circle(cr, cx, cy, r);
    fillGold(cr, cx - r, cy - r, cx + r, cy + r);
    circle(cr, cx, cy, r * 0.84);
    fillR(cr, cx - r * 0.3, cy - r * 0.35, r * 1.1, lighter(face, 0.45), darker(face, 0.55));
    ellipse(cr, cx, cy - r * 0.45, r * 0.55, r * 0.25);
    set(cr, rgb(0xffffff, 0.22));
    cairo_fill(cr);
    icon(cr, cx, cy, r * 0.84);
}

// A rectangular gilded plaque with a coloured face.
void plaque(cairo_t* cr, double w, double h, Color face, double radius) {
    roundRect(cr, 4, 6, w - 6, h - 8, radius);
    set(cr, rgb(0, 0.35));
    cairo_fill(cr);
    roundRect(cr, 2, 2, w - 6, h - 8, radius);
    fillGold(cr, 0, 0, w * 0.3, h);
    roundRect(cr, 9, 9, w - 20, h - 22, radius * 0.7);
    fillV(cr, 9, h - 13, lighter(face, 0.3), darker(face, 0.6));
    roundRect(cr, 14, 12, w - 30, (h - 22) * 0.38, radius * 0.5);
    set(cr, rgb(0xffffff, 0.15));
    cairo_fill(cr);
}

void wood(cairo_t* cr, double x, double y, double w, double h, Color base) {
    cairo_rectangle(cr, x, y, w, h);
    fillV(cr, y, y + h, lighter(base, 0.15), darker(base, 0.55));
    // planks and grain
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    for (double px = x; px < x + w; px += 96) {
        limb(cr, px, y, px, y + h, 2, rgb(0x2a1405, 0.5));
        for (int g = 0; g < 5; ++g) {
            double gx = px + 14 + g * 17;
            cairo_move_to(cr, gx, y);
            cairo_curve_to(cr, gx + 6, y + h * 0.3, gx - 6, y + h * 0.6, gx + 3, y + h);
            stroke(cr, rgb(0x3a1c08, 0.18), 1.5);
        }
    }
    cairo_restore(cr);
}

// The empty orchestra stage, 1200 x 900, shown centred at canvas (512, 344), so
// picture y = canvas y + 106 (tall screens show it 40 units higher). Two wooden
// risers step up towards a panelled back wall: the back one carries percussion
// and brass (feet at canvas y 160..182), the middle one the woodwinds (feet at
// 310..370), and the main floor the strings, harp and tenor (feet from 482).
// The tops are deep enough that the rows also stand on them when shown higher.
constexpr double kBackTop = 254, kBackEdge = 332;  // canvas 148..226
constexpr double kMidTop = 396, kMidEdge = 524;    // canvas 290..418
constexpr double kFloorTop = 574;                  // canvas 468

// Boards of a riser's (or the floor's) top surface, seen slightly from above:
// long planks running across the stage, joints staggered from board to board.
void boards(cairo_t* cr, double y0, double y1, Color base, int rows) {
    cairo_rectangle(cr, 0, y0, 1200, y1 - y0);
    fillV(cr, y0, y1, darker(base, 0.62), lighter(base, 0.12));
    cairo_save(cr);
    cairo_rectangle(cr, 0, y0, 1200, y1 - y0);
    cairo_clip(cr);
    for (int r = 0; r < rows; ++r) {
        // boards get deeper towards the audience
        double t0 = double(r) / rows, t1 = double(r + 1) / rows;
        double ya = y0 + (y1 - y0) * (t0 * 0.6 + t0 * t0 * 0.4);
        double yb = y0 + (y1 - y0) * (t1 * 0.6 + t1 * t1 * 0.4);
        limb(cr, 0, yb, 1200, yb, 1.4, rgb(0x1e0c03, 0.55));
        limb(cr, 0, yb + 1.5, 1200, yb + 1.5, 1, rgb(0xffd9a0, 0.10));
        double off = (r * 173) % 240;
        for (double x = off - 240; x < 1200; x += 240 + (r % 3) * 37) {
            limb(cr, x, ya + 1, x, yb - 1, 1.2, rgb(0x1e0c03, 0.45));
        }
        // grain
        for (int g = 0; g < 3; ++g) {
            double gy = ya + (yb - ya) * (0.25 + g * 0.25);
            cairo_move_to(cr, 0, gy);
            for (double x = 0; x <= 1200; x += 60)
                cairo_line_to(cr, x, gy + std::sin(x * 0.013 + r * 1.7 + g) * (yb - ya) * 0.08);
            stroke(cr, rgb(0x3a1a06, 0.16), 1);
        }
    }
    cairo_restore(cr);
}

// The front face of a riser: vertical panels under a gilded nosing, darker at the
// foot, with a soft shadow where the riser above overhangs.
void riserFace(cairo_t* cr, double y0, double y1, Color base) {
    cairo_rectangle(cr, 0, y0, 1200, y1 - y0);
    fillV(cr, y0, y1, darker(base, 0.55), darker(base, 0.32));
    for (int i = 0; i < 16; ++i) {
        double x = 8 + i * 75;
        roundRect(cr, x, y0 + 12, 63, y1 - y0 - 20, 4);
        fillV(cr, y0 + 12, y1 - 8, darker(base, 0.40), darker(base, 0.62), true);
        stroke(cr, rgb(0x140602, 0.55), 1.5);
        limb(cr, x + 3, y1 - 9, x + 60, y1 - 9, 1, rgb(0xffc890, 0.12));
    }
    // the nosing: a rounded lip catching the light, gilded
    cairo_rectangle(cr, 0, y0 - 3, 1200, 9);
    fillGold(cr, 0, y0 - 3, 0, y0 + 6);
    limb(cr, 0, y0 + 7, 1200, y0 + 7, 2, rgb(0x120500, 0.6));
    // shadow under the lip
    cairo_rectangle(cr, 0, y0 + 6, 1200, 16);
    fillV(cr, y0 + 6, y0 + 22, rgb(0, 0.45), rgb(0, 0));
}

// A soft contact shadow at the back of a surface, where it meets the wall or face above.
void contactShadow(cairo_t* cr, double y, double depth, double a) {
    cairo_rectangle(cr, 0, y, 1200, depth);
    fillV(cr, y, y + depth, rgb(0x000000, a), rgb(0x000000, 0));
}

void tieredStage(cairo_t* cr) {
    const Color wall = rgb(0x5a2a12), wood = rgb(0xb8743a), floor = rgb(0xa8642e);
    // --- back wall: a warm panelled shell with a moulded rail and sconces -------
    cairo_rectangle(cr, 0, 0, 1200, kBackTop);
    fillV(cr, 0, kBackTop, rgb(0x170904), darker(wall, 0.95));
    for (int i = 0; i < 12; ++i) {
        double x = 14 + i * 98;
        // tall panel with an arched top
        cairo_move_to(cr, x, kBackTop - 26);
        cairo_line_to(cr, x, 70);
        cairo_curve_to(cr, x, 38, x + 86, 38, x + 86, 70);
        cairo_line_to(cr, x + 86, kBackTop - 26);
        cairo_close_path(cr);
        fillV(cr, 40, kBackTop, rgb(0x2a1208, 0.9), rgb(0x7a4020, 0.9), true);
        stroke(cr, rgb(0x0e0402, 0.7), 2.5);
        // inner fielded panel
        cairo_move_to(cr, x + 12, kBackTop - 40);
        cairo_line_to(cr, x + 12, 80);
        cairo_curve_to(cr, x + 12, 58, x + 74, 58, x + 74, 80);
        cairo_line_to(cr, x + 74, kBackTop - 40);
        cairo_close_path(cr);
        stroke(cr, rgb(0xffc080, 0.12), 1.5);
        // fluted pilaster between panels
        double px = x + 92;
        cairo_rectangle(cr, px - 3, 30, 8, kBackTop - 30);
        fillH(cr, px - 3, px + 5, rgb(0x3a1a0a), rgb(0x8a5226));
    }
    // the rail along the top of the panels and the dado at their foot
    cairo_rectangle(cr, 0, 22, 1200, 12);
    fillGold(cr, 0, 22, 0, 34);
    cairo_rectangle(cr, 0, kBackTop - 26, 1200, 26);
    fillV(cr, kBackTop - 26, kBackTop, rgb(0x6a3618), rgb(0x2a1208));
    limb(cr, 0, kBackTop - 26, 1200, kBackTop - 26, 3, rgb(0xd8a060, 0.55));
    // sconces: small lamps throwing warm light up and down the wall
    for (int i = 0; i < 5; ++i) {
        double x = 120 + i * 240, y = 120;
        circle(cr, x, y, 110);
        fillR(cr, x, y, 110, rgb(0xffb060, 0.32), rgb(0xffb060, 0));
        roundRect(cr, x - 7, y - 4, 14, 22, 4);
        fillGold(cr, x - 7, y - 4, x + 7, y + 18);
        ellipse(cr, x, y - 10, 9, 12);
        fillR(cr, x, y - 12, 12, rgb(0xfffbe0), rgb(0xffb040, 0.8));
    }
    // overall warm glow in the centre, darker towards the wings
    cairo_rectangle(cr, 0, 0, 1200, kBackTop);
    fillR(cr, 600, 200, 700, rgb(0xffa050, 0.16), rgb(0x000000, 0.35));

    // --- back riser: percussion and brass ---------------------------------------
    boards(cr, kBackTop, kBackEdge, darker(wood, 0.92), 4);
    contactShadow(cr, kBackTop, 18, 0.55);
    riserFace(cr, kBackEdge, kMidTop, wood);
    // --- middle riser: woodwinds and celesta -------------------------------------
    boards(cr, kMidTop, kMidEdge, wood, 6);
    contactShadow(cr, kMidTop, 16, 0.6);
    riserFace(cr, kMidEdge, kFloorTop, wood);
    // --- main floor: strings, harp, harpsichord and the tenor --------------------
    cairo_rectangle(cr, 0, kFloorTop, 1200, 900 - kFloorTop);
    fillV(cr, kFloorTop, 900, darker(floor, 0.7), darker(floor, 0.45));
    // floor boards run towards the audience, fanning out in perspective
    for (int i = -14; i <= 14; ++i) {
        cairo_move_to(cr, 600 + i * 44, kFloorTop);
        cairo_line_to(cr, 600 + i * 92, 900);
        stroke(cr, rgb(0x2a1204, 0.45), 1.8);
        cairo_move_to(cr, 601.5 + i * 44, kFloorTop);
        cairo_line_to(cr, 602 + i * 92, 900);
        stroke(cr, rgb(0xffd9a0, 0.08), 1);
    }
    for (int r = 0; r < 6; ++r) {  // staggered board ends
        double y = kFloorTop + 30 + r * r * 9 + r * 30;
        for (int i = -14 + (r % 2); i <= 14; i += 2) {
            double t = (y - kFloorTop) / (900 - kFloorTop);
            double xa = 600 + i * (44 + 48 * t), xb = 600 + (i + 1) * (44 + 48 * t);
            limb(cr, xa, y, xb, y, 1.2, rgb(0x2a1204, 0.4));
        }
    }
    contactShadow(cr, kFloorTop, 22, 0.6);
    // light pools on the three levels, warm and strongest in the centre
    cairo_rectangle(cr, 0, kBackTop, 1200, kBackEdge - kBackTop);
    fillR(cr, 600, (kBackTop + kBackEdge) / 2, 560, rgb(0xffc080, 0.22), rgb(0, 0.25));
    cairo_rectangle(cr, 0, kMidTop, 1200, kMidEdge - kMidTop);
    fillR(cr, 600, (kMidTop + kMidEdge) / 2, 600, rgb(0xffc080, 0.24), rgb(0, 0.22));
    cairo_rectangle(cr, 0, kFloorTop, 1200, 900 - kFloorTop);
    fillR(cr, 600, 700, 560, rgb(0xffc080, 0.26), rgb(0, 0.2));
    // the wings fall into shadow
    cairo_rectangle(cr, 0, 0, 160, 900);
    fillH(cr, 0, 160, rgb(0, 0.55), rgb(0, 0));
    cairo_rectangle(cr, 1040, 0, 160, 900);
    fillH(cr, 1040, 1200, rgb(0, 0), rgb(0, 0.55));
}

// The parchment scroll used for titles and the unlock line.
void scroll(cairo_t* cr, double w, double h) {
    double r = h * 0.22;
    cairo_move_to(cr, r, h * 0.12);
    cairo_curve_to(cr, w * 0.35, h * 0.02, w * 0.65, h * 0.2, w - r, h * 0.1);
    cairo_line_to(cr, w - r, h * 0.9);
    cairo_curve_to(cr, w * 0.65, h * 0.98, w * 0.35, h * 0.8, r, h * 0.9);
    cairo_close_path(cr);
    fillV(cr, 0, h, rgb(0xf6e7bf), rgb(0xd9bd84), true);
    stroke(cr, rgb(0x7a5424), 3);
    for (int side = 0; side < 2; ++side) {
        double cx = side ? w - r : r;
        roundRect(cr, cx - r * 0.7, h * 0.04, r * 1.4, h * 0.92, r * 0.7);
        fillH(cr, cx - r * 0.7, cx + r * 0.7, rgb(0xb08850), rgb(0xf2dcaa), true);
        stroke(cr, rgb(0x7a5424), 3);
        ellipse(cr, cx, h * 0.5, r * 0.25, h * 0.38);
        set(cr, rgb(0x7a5424, 0.35));
        cairo_fill(cr);
    }
}

// The four cube symbols, drawn in the cube's medallion centred on (cx, cy) with
// r the medallion's radius. Each cube has its own, so that the cubes are told
// apart by shape as well as by colour (a colour-blind player sees red and green
// nearly alike): an eighth note, a sharp, a flat and a fermata.
void cubeSymbol(cairo_t* cr, int which, double cx, double cy, double r, Color c) {
    cairo_save(cr);
    set(cr, c);
    switch (which) {
        case 0:  // eighth note
            noteSymbol(cr, cx - r * 0.18, cy + r * 0.36, r * 1.15, c);
            break;
        case 1: {  // sharp: two upright strokes, two heavy bars rising to the right
            const double w = r * 0.13;
            for (int i = 0; i < 2; ++i) {
                const double x = cx + (i ? 1 : -1) * r * 0.24;
                cairo_rectangle(cr, x - w / 2, cy - r * 0.72 + (i ? -r * 0.06 : r * 0.06), w, r * 1.44);
                cairo_fill(cr);
            }
            for (int i = 0; i < 2; ++i) {
                const double y = cy + (i ? 1 : -1) * r * 0.24;
                const double h = r * 0.2;
                cairo_move_to(cr, cx - r * 0.6, y + r * 0.12);
                cairo_line_to(cr, cx + r * 0.6, y - r * 0.12);
                cairo_line_to(cr, cx + r * 0.6, y - r * 0.12 - h);
                cairo_line_to(cr, cx - r * 0.6, y + r * 0.12 - h);
                cairo_close_path(cr);
                cairo_fill(cr);
            }
            break;
        }
        case 2: {  // flat: a tall stem and a bowl closing on it at the foot
            const double x = cx - r * 0.3, w = r * 0.17;
            cairo_rectangle(cr, x - w / 2, cy - r * 0.8, w, r * 1.5);
            cairo_fill(cr);
            cairo_move_to(cr, x, cy + r * 0.7);
            cairo_curve_to(cr, cx + r * 0.55, cy + r * 0.25, cx + r * 0.6, cy - r * 0.3, cx + r * 0.1, cy - r * 0.22);
            cairo_curve_to(cr, cx - r * 0.05, cy - r * 0.2, x, cy - r * 0.1, x, cy);
            cairo_line_to(cr, x, cy + r * 0.2);
            cairo_curve_to(cr, x + r * 0.15, cy + r * 0.02, cx + r * 0.32, cy - r * 0.05, cx + r * 0.02, cy + r * 0.45);
            cairo_close_path(cr);
            cairo_fill(cr);
            break;
        }
        default: {  // fermata: a thick arch over a dot
            cairo_new_path(cr);
            cairo_arc(cr, cx, cy + r * 0.32, r * 0.7, PI, 2 * PI);
            cairo_arc_negative(cr, cx, cy + r * 0.32, r * 0.44, 2 * PI, PI);
            cairo_close_path(cr);
            cairo_fill(cr);
            circle(cr, cx, cy + r * 0.14, r * 0.17);
            cairo_fill(cr);
            break;
        }
    }
    cairo_restore(cr);
}

// A cube, or its highlight (glow): the same face colour, the same medallion and
// symbol in the same place, so a cube and its highlight read as one piece.
void cube(cairo_t* cr, double s, int which, Color face, bool glow) {
    const double mx = s * 0.45, my = s * 0.5, mr = s * 0.3;
    if (glow) {
        for (int i = 6; i >= 1; --i) {
            roundRect(cr, 6 - i * 0.8, 6 - i * 0.8, s - 12 + i * 1.6, s - 12 + i * 1.6, 16);
            stroke(cr, rgb(0xfff0a0, 0.12 * (7 - i)), 2.5);
        }
        roundRect(cr, 8, 8, s - 16, s - 16, 14);
        fillR(cr, s * 0.4, s * 0.35, s * 0.8, lighter(face, 0.7), lighter(face, 0.15));
        roundRect(cr, 8, 8, s - 16, s - 16, 14);
        stroke(cr, rgb(0xffffff), 4);
        circle(cr, mx, my, mr);
        set(cr, rgb(0xffffff));
        cairo_fill(cr);
        cubeSymbol(cr, which, mx, my, mr, darker(face, 0.3));
        return;
    }
    roundRect(cr, 7, 9, s - 12, s - 12, 14);
    set(cr, rgb(0, 0.4));
    cairo_fill(cr);
    roundRect(cr, 4, 4, s - 12, s - 12, 14);
    fillR(cr, s * 0.35, s * 0.3, s * 0.85, lighter(face, 0.35), darker(face, 0.45));
    roundRect(cr, 4, 4, s - 12, s - 12, 14);
    stroke(cr, darker(face, 0.35), 3);
    roundRect(cr, 12, 10, s - 28, (s - 12) * 0.35, 10);
    set(cr, rgb(0xffffff, 0.2));
    cairo_fill(cr);
    circle(cr, mx, my, mr);
    set(cr, rgb(0xfff7e0, 0.9));
    cairo_fill(cr);
    cubeSymbol(cr, which, mx, my, mr, darker(face, 0.3));
}

void bigStar(cairo_t* cr, double cx, double cy, double r, bool filled) {
    star(cr, cx + 2, cy + 3, r, 0.45);
    set(cr, rgb(0, 0.35));
    cairo_fill(cr);
    star(cr, cx, cy, r, 0.45);
    if (filled)
        fillR(cr, cx - r * 0.3, cy - r * 0.3, r * 1.2, rgb(0xfff6b0), rgb(0xd08a10), true);
    else {
        set(cr, rgb(0x5a4a3a, 0.6));
        cairo_fill_preserve(cr);
    }
    stroke(cr, rgb(0x7a4a08), std::max(1.5, r * 0.08));
}

// One piece of the baton's stick from a round end at (x0, y0) to a splintered end
// at (x1, y1): the break is a zigzag of wood fibres, the broken end shows raw wood.
void stickPiece(cairo_t* cr, double x0, double y0, double x1, double y1, double w, bool roundEnd) {
    double dx = x1 - x0, dy = y1 - y0, len = std::sqrt(dx * dx + dy * dy);
    double ux = dx / len, uy = dy / len, nx = -uy, ny = ux, hw = w / 2;
    // zigzag across the break: alternating long and short fibres
    const double teeth[] = {0.0, 4.2, 0.4, 6.0, 0.8, 3.4, 0.0};
    const int n = sizeof(teeth) / sizeof(teeth[0]);
    cairo_new_path(cr);
    cairo_move_to(cr, x0 + nx * hw, y0 + ny * hw);
    for (int i = 0; i < n; ++i) {
        double t = hw - (2 * hw) * i / (n - 1);
        double f = teeth[i] - 1.6;
        cairo_line_to(cr, x1 + nx * t + ux * f, y1 + ny * t + uy * f);
    }
    cairo_line_to(cr, x0 - nx * hw, y0 - ny * hw);
    if (roundEnd) cairo_arc_negative(cr, x0, y0, hw, std::atan2(-ny, -nx), std::atan2(ny, nx));
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    stroke(cr, rgb(0x3a2410, 0.9), 2.2, true);
    cairo_pattern_t* p = cairo_pattern_create_linear(x0 + nx * hw, y0 + ny * hw, x0 - nx * hw, y0 - ny * hw);
    stop(p, 0, rgb(0xfffdf6));
    stop(p, 1, rgb(0xc8bca4));
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // raw pale-brown wood showing at the break
    cairo_move_to(cr, x1 - ux * 3 + nx * hw * 0.8, y1 - uy * 3 + ny * hw * 0.8);
    cairo_line_to(cr, x1 + ux * 2.2 + nx * hw * 0.1, y1 + uy * 2.2 + ny * hw * 0.1);
    cairo_line_to(cr, x1 - ux * 3 - nx * hw * 0.8, y1 - uy * 3 - ny * hw * 0.8);
    cairo_close_path(cr);
    set(cr, rgb(0xc89a5a, 0.9));
    cairo_fill(cr);
}

// The conductor's baton: a white stick with a wooden handle. Broken, it has
// snapped in the middle: the handle half keeps its slant, the tip half lies
// fallen aside at a sharp angle, with a few splinters between them.
void baton(cairo_t* cr, double w, double h, bool broken) {
    if (!broken) {
        cairo_save(cr);
        cairo_translate(cr, w / 2, h / 2);
        cairo_rotate(cr, 0.5);
        limb(cr, 0, -h * 0.42, 0, h * 0.3, 4, rgb(0xf8f4ea));
        limb(cr, 0, -h * 0.42, 0, h * 0.3, 1.2, rgb(0xffffff));
        roundRect(cr, -5, h * 0.22, 10, h * 0.22, 4);
        fillH(cr, -5, 5, rgb(0xa86a30), rgb(0x5a3010));
        cairo_restore(cr);
        return;
    }
    double sx = w / 46.0, sy = h / 74.0;
    cairo_save(cr);
    cairo_scale(cr, sx, sy);
    // the handle half, on the intact baton's slant, ending at a splintered break
    stickPiece(cr, 12.5, 55.5, 24.0, 34.0, 4.6, true);
    cairo_save(cr);
    cairo_translate(cr, 23, 37);
    cairo_rotate(cr, 0.5);
    roundRect(cr, -5.5, 74 * 0.22, 11, 74 * 0.22, 4);
    fillH(cr, -5.5, 5.5, rgb(0xa86a30), rgb(0x4a2810), true);
    stroke(cr, rgb(0x2a1408, 0.9), 1.2);
    cairo_restore(cr);
    // the tip half, fallen over to the left, its break towards the handle half
    stickPiece(cr, 5.0, 10.0, 26.5, 27.5, 4.6, true);
    // splinters flying off the break
    limb(cr, 31.0, 30.0, 36.0, 27.5, 1.6, rgb(0xe8dcc0));
    limb(cr, 29.5, 35.5, 34.5, 38.5, 1.4, rgb(0xe8dcc0));
    limb(cr, 33.0, 21.5, 35.5, 17.5, 1.3, rgb(0xe8dcc0));
    cairo_restore(cr);
}

void menuTitle(cairo_t* cr, double cx, double cy) {
    // a gilded banner with the game's name
    double w = 520, h = 150;
    cairo_save(cr);
    cairo_translate(cr, cx - w / 2, cy - h / 2);
    cairo_move_to(cr, 0, 30);
    cairo_curve_to(cr, w * 0.3, -10, w * 0.7, -10, w, 30);
    cairo_line_to(cr, w - 30, h / 2 + 10);
    cairo_line_to(cr, w, h - 10);
    cairo_curve_to(cr, w * 0.7, h - 50, w * 0.3, h - 50, 0, h - 10);
    cairo_line_to(cr, 30, h / 2 + 10);
    cairo_close_path(cr);
    fillV(cr, 0, h, rgb(0x9a0c18), rgb(0x4a0008), true);
    cairo_set_line_width(cr, 8);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, h);
    stop(p, 0, rgb(0xfff1a8));
    stop(p, 0.5, rgb(0xb07a18));
    stop(p, 1, rgb(0xffe080));
    cairo_set_source(cr, p);
    cairo_stroke(cr);
    cairo_pattern_destroy(p);
    text(cr, "TAMBOLO", w / 2 + 3, h / 2 - 8 + 3, 76, rgb(0, 0.5));
    text(cr, "TAMBOLO", w / 2, h / 2 - 8, 76, rgb(0xffe27a));
    noteSymbol(cr, 48, h / 2 - 12, 40, rgb(0xffe27a));
    noteSymbol(cr, w - 62, h / 2 - 12, 40, rgb(0xffe27a));
    cairo_restore(cr);
}

}  // namespace

void addProps(std::vector<Imagen>& out) {
    // --- the stage -------------------------------------------------------
    out.push_back({"fondovacio.png", 1200, 900, [](cairo_t* cr) { tieredStage(cr); }});
    for (int n = 1; n <= 2; ++n)
        out.push_back({n == 1 ? "luzpiso01.png" : "luzpiso02.png", 1024, 768, [n](cairo_t* cr) {
                           // warm pools of light on the floor, from lamps at the stage front
                           int lamps = n == 1 ? 3 : 5;
                           for (int i = 0; i < lamps; ++i) {
                               double x = 1024.0 * (i + 0.5) / lamps;
                               cairo_save(cr);
                               cairo_move_to(cr, x - 60, 768);
                               cairo_line_to(cr, x - 260, 0);
                               cairo_line_to(cr, x + 260, 0);
                               cairo_line_to(cr, x + 60, 768);
                               cairo_close_path(cr);
                               cairo_pattern_t* p = cairo_pattern_create_linear(0, 768, 0, 0);
                               stop(p, 0, rgb(0xffe0a0, n == 1 ? 0.22 : 0.26));
                               stop(p, 1, rgb(0xffe0a0, 0.0));
                               cairo_set_source(cr, p);
                               cairo_fill(cr);
                               cairo_pattern_destroy(p);
                               ellipse(cr, x, 560, 200, 90);
                               fillR(cr, x, 560, 200, rgb(0xfff0c0, 0.3), rgb(0xfff0c0, 0));
                               cairo_restore(cr);
                           }
                       }});
    out.push_back({"tarima.png", 1200, 900, [](cairo_t* cr) {
                       // the stage front: a wooden apron along the bottom, footlights on its lip
                       double top = 770;
                       cairo_rectangle(cr, 0, top, 1200, 14);
                       fillV(cr, top, top + 14, rgb(0xe0a060), rgb(0x8a4a18));
                       wood(cr, 0, top + 14, 1200, 900 - top - 14, rgb(0x8a4e22));
                       cairo_rectangle(cr, 0, top + 14, 1200, 20);
                       set(cr, rgb(0, 0.3));
                       cairo_fill(cr);
                       for (int i = 0; i < 9; ++i) {
                           double x = 110 + i * 122.5;
                           ellipse(cr, x, top + 4, 26, 10);
                           fillR(cr, x, top, 40, rgb(0xfff6c8), rgb(0xe0a040, 0.6));
                           ellipse(cr, x, top + 2, 60, 18);
                           fillR(cr, x, top, 60, rgb(0xfff0b0, 0.45), rgb(0xfff0b0, 0));
                       }
                       // gilded moulding
                       cairo_rectangle(cr, 0, 884, 1200, 16);
                       fillGold(cr, 0, 884, 0, 900);
                   }});
    // --- menus and title --------------------------------------------------
    out.push_back({"bg01.png", 1024, 768, [](cairo_t* cr) {
                       // a gilded proscenium frame over the closed curtain
                       cairo_rectangle(cr, 0, 0, 1024, 768);
                       cairo_rectangle(cr, 44, 60, 936, 668);
                       cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
                       fillGold(cr, 0, 0, 60, 768);
                       cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
                       cairo_rectangle(cr, 30, 48, 964, 692);
                       stroke(cr, rgb(0x5a3408), 4);
                       // valance with scallops
                       cairo_move_to(cr, 44, 60);
                       for (int i = 0; i < 12; ++i) {
                           double x = 44 + i * 78;
                           cairo_curve_to(cr, x + 10, 130, x + 68, 130, x + 78, 60);
                       }
                       cairo_close_path(cr);
                       fillV(cr, 60, 130, rgb(0x7a0a12), rgb(0xb01822));
                       for (int i = 0; i <= 12; ++i) {
                           circle(cr, 44 + i * 78, 64, 7);
                           fillGold(cr, 40 + i * 78, 58, 50 + i * 78, 72);
                       }
                       // floor of the apron
                       cairo_rectangle(cr, 44, 700, 936, 28);
                       fillV(cr, 700, 728, rgb(0xa86a34), rgb(0x5a2e10));
                   }});
    out.push_back({"bg02.png", 1024, 768, [](cairo_t* cr) {
                       // left: a music stand with a score and floating notes
                       cairo_save(cr);
                       cairo_translate(cr, 95, 0);  // placed 95 units left of the canvas origin
                       limb(cr, 150, 690, 150, 420, 8, rgb(0x2a2a2a));
                       limb(cr, 110, 700, 150, 660, 6, rgb(0x2a2a2a));
                       limb(cr, 190, 700, 150, 660, 6, rgb(0x2a2a2a));
                       cairo_move_to(cr, 70, 330);
                       cairo_line_to(cr, 230, 330);
                       cairo_line_to(cr, 240, 440);
                       cairo_line_to(cr, 60, 440);
                       cairo_close_path(cr);
                       fillV(cr, 330, 440, rgb(0xfaf2dc), rgb(0xd8c8a0), true);
                       stroke(cr, rgb(0x3a2a1a), 3);
                       for (int l = 0; l < 5; ++l)
                           for (int s = 0; s < 2; ++s) {
                               double y = 348 + s * 48 + l * 6;
                               limb(cr, 80, y, 222, y, 1, rgb(0x3a2a1a, 0.7));
                           }
                       const double nx[] = {90, 140, 60, 180, 120};
                       const double ny[] = {280, 230, 190, 160, 110};
                       for (int i = 0; i < 5; ++i) noteSymbol(cr, nx[i], ny[i], 34 - i * 2, rgb(0xffe27a, 0.9 - i * 0.1));
                       cairo_restore(cr);
                   }});
    out.push_back({"bg03.png", 1024, 768, [](cairo_t* cr) {
                       // the game's name on a banner, centred on the canvas once placed 110 units right
                       menuTitle(cr, 512 - 110, 230);
                   }});
    out.push_back({"botonmenu.png", 320, 88, [](cairo_t* cr) { plaque(cr, 320, 88, rgb(0x8a1420), 24); }});
    out.push_back({"button.png", 160, 160, [](cairo_t* cr) {
                       roundButton(cr, 160, 160, rgb(0x8a1420), [](cairo_t*, double, double, double) {});
                   }});
    out.push_back({"boton_home.png", 76, 56, [](cairo_t* cr) {
                       plaque(cr, 76, 56, rgb(0x204a8a), 12);
                       cairo_move_to(cr, 38, 12);
                       cairo_line_to(cr, 56, 28);
                       cairo_line_to(cr, 51, 28);
                       cairo_line_to(cr, 51, 42);
                       cairo_line_to(cr, 25, 42);
                       cairo_line_to(cr, 25, 28);
                       cairo_line_to(cr, 20, 28);
                       cairo_close_path(cr);
                       set(cr, rgb(0xfff4d0));
                       cairo_fill(cr);
                   }});
    out.push_back({"botonpausa.png", 76, 56, [](cairo_t* cr) {
                       plaque(cr, 76, 56, rgb(0x204a8a), 12);
                       roundRect(cr, 27, 15, 8, 24, 2);
                       roundRect(cr, 41, 15, 8, 24, 2);
                       set(cr, rgb(0xfff4d0));
                       cairo_fill(cr);
                   }});
    out.push_back({"botonsiguiente.png", 240, 240, [](cairo_t* cr) {
                       roundButton(cr, 240, 240, rgb(0x1a6a3a), [](cairo_t* cr, double cx, double cy, double r) {
                           cairo_move_to(cr, cx - r * 0.35, cy - r * 0.55);
                           cairo_line_to(cr, cx + r * 0.5, cy);
                           cairo_line_to(cr, cx - r * 0.35, cy + r * 0.55);
                           cairo_close_path(cr);
                           set(cr, rgb(0xfff4d0));
                           cairo_fill(cr);
                       });
                   }});
    for (int s = 1; s <= 3; ++s) {
        char name[32];
        std::snprintf(name, sizeof name, "samplestar0%d.png", s);
        out.push_back({name, 96, 34, [s](cairo_t* cr) {
                           for (int i = 0; i < 3; ++i) bigStar(cr, 16 + i * 32, 17, 14, i < s);
                       }});
    }
    out.push_back({"logos_quenvar.png", 420, 300, [](cairo_t* cr) {
                       // the studio mark: a golden lyre in a red medallion
                       circle(cr, 210, 120, 100);
                       fillGold(cr, 110, 20, 310, 220);
                       circle(cr, 210, 120, 86);
                       fillR(cr, 180, 90, 120, rgb(0xc02030), rgb(0x4a0610));
                       cairo_move_to(cr, 160, 70);
                       cairo_curve_to(cr, 120, 120, 170, 180, 210, 185);
                       cairo_curve_to(cr, 250, 180, 300, 120, 260, 70);
                       stroke(cr, rgb(0xffe08a), 9);
                       limb(cr, 160, 80, 260, 80, 6, rgb(0xffe08a));
                       for (int i = 0; i < 4; ++i) limb(cr, 185 + i * 17, 82, 192 + i * 9, 175, 2, rgb(0xfff4d0));
                       text(cr, "QUENVAR", 210, 262, 44, rgb(0x5a0a10));
                   }});
    out.push_back({"chica_Auriculares.png", 360, 360, [](cairo_t* cr) {
                       // a smiling listener with big earphones, in a round cameo
                       circle(cr, 180, 180, 170);
                       fillGold(cr, 10, 10, 350, 350);
                       circle(cr, 180, 180, 156);
                       fillR(cr, 150, 140, 220, rgb(0xfff2d8), rgb(0xe0b880));
                       ellipse(cr, 180, 330, 110, 70);
                       fillV(cr, 260, 360, rgb(0x3a6ab0), rgb(0x1a3a70));
                       ellipse(cr, 180, 170, 88, 100);
                       set(cr, rgb(0x5a3018));
                       cairo_fill(cr);
                       ellipse(cr, 180, 190, 66, 78);
                       fillR(cr, 165, 170, 90, rgb(0xffe0c4), rgb(0xe8a882));
                       circle(cr, 158, 182, 7);
                       circle(cr, 202, 182, 7);
                       set(cr, rgb(0x2a1a10));
                       cairo_fill(cr);
                       cairo_arc(cr, 180, 210, 22, 0.2, PI - 0.2);
                       stroke(cr, rgb(0xa03030), 4);
                       cairo_arc(cr, 180, 170, 92, PI * 1.05, PI * 1.95);
                       stroke(cr, rgb(0x222222), 12);
                       for (int s = -1; s <= 1; s += 2) {
                           ellipse(cr, 180 + s * 92, 190, 24, 38);
                           fillR(cr, 180 + s * 88, 180, 40, rgb(0xe04050), rgb(0x600a18));
                       }
                       noteSymbol(cr, 300, 90, 36, rgb(0x8a1420));
                       noteSymbol(cr, 60, 110, 28, rgb(0x8a1420));
                   }});
    out.push_back({"credits.png", 440, 1800, [](cairo_t* cr) {
                       // an upright scroll: the title scroll turned a quarter, rolled at the top and bottom
                       cairo_save(cr);
                       cairo_translate(cr, 440, 0);
                       cairo_rotate(cr, PI / 2);
                       scroll(cr, 1800, 440);
                       cairo_restore(cr);
                       struct L { const char* t; double size; bool bold; };
                       const L lines[] = {{"TAMBOLO", 54, true}, {"", 30, false},
                                          {"Idea y programa", 26, false}, {"Pelmorth", 36, true}, {"", 30, false},
                                          {"Estudio", 26, false}, {"Quenvar", 36, true}, {"", 30, false},
                                          {"Musica", 26, false}, {"Grandes maestros", 32, true},
                                          {"de dominio publico", 26, false}, {"", 30, false},
                                          {"Orquesta", 26, false}, {"Veintitres musicos", 32, true},
                                          {"y un director", 32, true}, {"", 30, false},
                                          {"Gracias por jugar", 34, true}, {"Thanks for playing", 30, false}};
                       double y = 200;
                       for (const L& l : lines) {
                           if (*l.t) text(cr, l.t, 220, y, l.size, rgb(0x4a2a10), l.bold);
                           y += l.size * 2.1;
                       }
                       // the notes dance below the last line, clear of the text and above the lower roll
                       for (int i = 0; i < 6; ++i)
                           noteSymbol(cr, 130 + (i % 3) * 90, y + 40 + (i / 3) * 90 + (i % 2) * 30, 40, rgb(0x8a1420, 0.8));
                   }});
    // --- the level ---------------------------------------------------------
    out.push_back({"pergamino_arriba.png", 980, 110, [](cairo_t* cr) { scroll(cr, 980, 110); }});
    out.push_back({"pergamino_abajo.png", 920, 110, [](cairo_t* cr) { scroll(cr, 920, 110); }});
    const Color caras[4] = {rgb(0xc0392b), rgb(0x2e86c1), rgb(0x27ae60), rgb(0xd4a017)};
    for (int i = 0; i < 4; ++i) {
        char c[32], b[32];
        std::snprintf(c, sizeof c, "cubo0%d.png", i + 1);
        std::snprintf(b, sizeof b, "brillo0%d.png", i + 1);
        Color f = caras[i];
        out.push_back({c, 110, 110, [i, f](cairo_t* cr) { cube(cr, 110, i, f, false); }});
        out.push_back({b, 110, 110, [i, f](cairo_t* cr) { cube(cr, 110, i, f, true); }});
    }
    out.push_back({"fondo_popup.png", 820, 400, [](cairo_t* cr) {
                       roundRect(cr, 6, 10, 812, 386, 30);
                       set(cr, rgb(0, 0.4));
                       cairo_fill(cr);
                       roundRect(cr, 2, 2, 812, 386, 30);
                       fillV(cr, 0, 400, rgb(0xf8ebc8), rgb(0xdcc08a), true);
                       stroke(cr, rgb(0x8a5a20), 5);
                       roundRect(cr, 18, 18, 780, 354, 22);
                       stroke(cr, rgb(0xb08040, 0.6), 2);
                   }});
    for (int up = 0; up < 2; ++up)
        out.push_back({up ? "marco_arriba.png" : "marco_abajo.png", 860, 56, [up](cairo_t* cr) {
                           roundRect(cr, 4, 8, 852, 40, 20);
                           fillGold(cr, 0, up ? 8 : 48, 0, up ? 48 : 8);
                           roundRect(cr, 4, 8, 852, 40, 20);
                           stroke(cr, rgb(0x5a3408), 3);
                           for (int i = 0; i < 3; ++i) {
                               double x = 430 + (i - 1) * 120;
                               circle(cr, x, 28, 14);
                               fillR(cr, x - 4, 24, 16, rgb(0xff6070), rgb(0x8a0a18));
                           }
                           circle(cr, 20, 28, 20);
                           circle(cr, 840, 28, 20);
                           fillGold(cr, 0, 8, 0, 48);
                       }});
    out.push_back({"nota.png", 110, 110, [](cairo_t* cr) { bigStar(cr, 55, 57, 50, true); }});
    out.push_back({"estrella_particula.png", 26, 26, [](cairo_t* cr) {
                       star(cr, 13, 13, 12, 0.42);
                       fillR(cr, 11, 10, 14, rgb(0xffffff), rgb(0xffc020));
                   }});
    auto resultButton = [&](const char* name, Color face, int icon) {
        out.push_back({name, 90, 90, [face, icon](cairo_t* cr) {
                           roundButton(cr, 90, 90, face, [icon](cairo_t* cr, double cx, double cy, double r) {
                               set(cr, rgb(0xfff4d0));
                               if (icon == 0) {  // a grid of levels
                                   for (int i = 0; i < 4; ++i)
                                       roundRect(cr, cx - r * 0.5 + (i % 2) * r * 0.55, cy - r * 0.5 + (i / 2) * r * 0.55,
                                                 r * 0.42, r * 0.42, 3);
                                   cairo_fill(cr);
                               } else if (icon == 1) {  // a turning arrow
                                   cairo_arc(cr, cx, cy, r * 0.45, -PI * 0.3, PI * 1.4);
                                   stroke(cr, rgb(0xfff4d0), r * 0.16);
                                   double a = -PI * 0.3;
                                   double ax = cx + r * 0.45 * std::cos(a), ay = cy + r * 0.45 * std::sin(a);
                                   cairo_move_to(cr, ax + r * 0.25, ay - r * 0.05);
                                   cairo_line_to(cr, ax - r * 0.1, ay - r * 0.3);
                                   cairo_line_to(cr, ax - r * 0.05, ay + r * 0.22);
                                   cairo_close_path(cr);
                                   cairo_fill(cr);
                               } else {  // play forward
                                   cairo_move_to(cr, cx - r * 0.3, cy - r * 0.45);
                                   cairo_line_to(cr, cx + r * 0.45, cy);
                                   cairo_line_to(cr, cx - r * 0.3, cy + r * 0.45);
                                   cairo_close_path(cr);
                                   cairo_fill(cr);
                               }
                           });
                       }});
    };
    resultButton("samplebotonmenu.png", rgb(0x204a8a), 0);
    resultButton("samplebotonreinicio.png", rgb(0x8a1420), 1);
    resultButton("samplebotonsiguiente.png", rgb(0x1a6a3a), 2);
    out.push_back({"batuta.png", 46, 74, [](cairo_t* cr) { baton(cr, 46, 74, false); }});
    out.push_back({"batutarota.png", 46, 74, [](cairo_t* cr) { baton(cr, 46, 74, true); }});
    out.push_back({"batutarotura.png", 96, 96, [](cairo_t* cr) {
                       // a sharp snap: an uneven burst of spikes around a white-hot
                       // core, with a few sparks flying off
                       const double spikes[] = {46, 27, 40, 24, 47, 29, 36, 22, 44, 26, 39, 23, 46, 28, 35, 25};
                       const int n = sizeof(spikes) / sizeof(spikes[0]);
                       auto burst = [&](double scale) {
                           for (int i = 0; i < n * 2; ++i) {
                               double a = 0.15 + i * PI / n;
                               double r = (i % 2) ? spikes[i / 2] * 0.42 * scale : spikes[i / 2] * scale;
                               double x = 48 + r * std::cos(a), y = 48 + r * std::sin(a);
                               i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
                           }
                           cairo_close_path(cr);
                       };
                       circle(cr, 48, 48, 44);
                       fillR(cr, 48, 48, 44, rgb(0xffd040, 0.55), rgb(0xff6010, 0.0));
                       burst(1.0);
                       fillR(cr, 48, 48, 46, rgb(0xfff8c0), rgb(0xff5a10, 0.85), true);
                       cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
                       stroke(cr, rgb(0xc02808, 0.9), 2);
                       burst(0.62);
                       fillR(cr, 48, 48, 30, rgb(0xffffff), rgb(0xffe060), true);
                       stroke(cr, rgb(0xffa020, 0.8), 1.2);
                       circle(cr, 48, 48, 9);
                       set(cr, rgb(0xffffff));
                       cairo_fill(cr);
                       const double sparks[][2] = {{8, 14}, {88, 20}, {90, 76}, {12, 84}, {50, 4}, {4, 50}};
                       for (auto& s : sparks) {
                           star(cr, s[0], s[1], 4.5, 0.35, 4, 0.3);
                           set(cr, rgb(0xfff0a0));
                           cairo_fill(cr);
                       }
                   }});
    out.push_back({"popupexit02.png", 640, 380, [](cairo_t* cr) {
                       // The Game Over popup and the exit panel: a deep burgundy panel in a
                       // gilded frame, dark enough that the game's white texts and the
                       // accept/cancel icons over its lower half read clearly.
                       roundRect(cr, 8, 12, 630, 366, 34);
                       set(cr, rgb(0, 0.5));
                       cairo_fill(cr);
                       roundRect(cr, 2, 2, 630, 366, 34);
                       fillGold(cr, 0, 0, 120, 380);
                       roundRect(cr, 2, 2, 630, 366, 34);
                       stroke(cr, rgb(0x5a3a08), 2);
                       // a dark groove inside the gilding
                       roundRect(cr, 14, 14, 606, 342, 26);
                       set(cr, rgb(0x2a1404));
                       cairo_fill(cr);
                       // the panel itself, warm in the middle, darker towards the frame
                       roundRect(cr, 17, 17, 600, 336, 24);
                       cairo_pattern_t* p = cairo_pattern_create_radial(317, 170, 30, 317, 185, 360);
                       stop(p, 0, rgb(0x7a1828));
                       stop(p, 0.55, rgb(0x55101c));
                       stop(p, 1, rgb(0x2c060c));
                       cairo_set_source(cr, p);
                       cairo_fill_preserve(cr);
                       cairo_pattern_destroy(p);
                       cairo_save(cr);
                       cairo_clip(cr);
                       // faint damask pattern: rows of small lozenges
                       for (int row = 0; row < 12; ++row)
                           for (int col = 0; col < 22; ++col) {
                               double x = 24 + col * 28 + (row % 2) * 14, y = 22 + row * 30;
                               cairo_move_to(cr, x, y - 9);
                               cairo_line_to(cr, x + 6, y);
                               cairo_line_to(cr, x, y + 9);
                               cairo_line_to(cr, x - 6, y);
                               cairo_close_path(cr);
                           }
                       set(cr, rgb(0x000000, 0.10));
                       cairo_fill(cr);
                       // inner vignette along the frame
                       for (int i = 0; i < 10; ++i) {
                           roundRect(cr, 17 + i * 2.2, 17 + i * 2.2, 600 - i * 4.4, 336 - i * 4.4, 24 - i);
                           stroke(cr, rgb(0x000000, 0.07), 4.4);
                       }
                       cairo_restore(cr);
                       // a thin gilded fillet inside the edge
                       roundRect(cr, 30, 30, 574, 310, 16);
                       set(cr, rgb(0xe0b04a, 0.75));
                       cairo_set_line_width(cr, 1.6);
                       cairo_stroke(cr);
                       // small gilded fleurons in the corners of the fillet
                       const double corners[][2] = {{30, 30}, {604, 30}, {30, 340}, {604, 340}};
                       for (auto& c : corners) {
                           double dx = c[0] < 300 ? 1 : -1, dy = c[1] < 180 ? 1 : -1;
                           double x = c[0] + dx * 14, y = c[1] + dy * 14;
                           star(cr, x, y, 9, 0.35, 4, PI / 4);
                           fillGold(cr, x - 9, y - 9, x + 9, y + 9, true);
                           stroke(cr, rgb(0x5a3a08), 1);
                       }
                       // a gilded rule with a lozenge between the texts and the icons
                       for (int side = -1; side <= 1; side += 2) {
                           cairo_move_to(cr, 317 + side * 16, 232);
                           cairo_line_to(cr, 317 + side * 150, 232);
                           stroke(cr, rgb(0xe0b04a, 0.6), 1.6);
                       }
                       cairo_move_to(cr, 317, 224);
                       cairo_line_to(cr, 326, 232);
                       cairo_line_to(cr, 317, 240);
                       cairo_line_to(cr, 308, 232);
                       cairo_close_path(cr);
                       fillGold(cr, 308, 224, 326, 240);
                   }});
    out.push_back({"icono_aceptar.png", 100, 100, [](cairo_t* cr) {
                       roundButton(cr, 100, 100, rgb(0x1f8a3a), [](cairo_t* cr, double cx, double cy, double r) {
                           cairo_move_to(cr, cx - r * 0.5, cy);
                           cairo_line_to(cr, cx - r * 0.12, cy + r * 0.4);
                           cairo_line_to(cr, cx + r * 0.5, cy - r * 0.4);
                           cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                           cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
                           stroke(cr, rgb(0xfff4d0), r * 0.2);
                       });
                   }});
    out.push_back({"icono_cancelar.png", 100, 100, [](cairo_t* cr) {
                       roundButton(cr, 100, 100, rgb(0xa01a20), [](cairo_t* cr, double cx, double cy, double r) {
                           cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                           limb(cr, cx - r * 0.4, cy - r * 0.4, cx + r * 0.4, cy + r * 0.4, r * 0.2, rgb(0xfff4d0));
                           limb(cr, cx - r * 0.4, cy + r * 0.4, cx + r * 0.4, cy - r * 0.4, r * 0.2, rgb(0xfff4d0));
                       });
                   }});
    out.push_back({"tutorial.png", 1024, 768, [](cairo_t* cr) {
                       // pointing hands and arrows over the board, the batons, the pause button
                       // and the conductor; the rest stays clear so the stage shows through
                       auto hand = [](cairo_t* cr, double x, double y, double rot) {
                           cairo_save(cr);
                           cairo_translate(cr, x, y);
                           cairo_rotate(cr, rot);
                           roundRect(cr, -9, -48, 18, 46, 9);          // index finger
                           roundRect(cr, -22, -12, 48, 44, 14);        // palm and fist
                           set(cr, rgb(0xffe0c4));
                           cairo_fill_preserve(cr);
                           stroke(cr, rgb(0x5a3018), 3);
                           roundRect(cr, -9, -48, 18, 46, 9);
                           set(cr, rgb(0xffe0c4));
                           cairo_fill_preserve(cr);
                           stroke(cr, rgb(0x5a3018), 3);
                           roundRect(cr, -26, 26, 56, 20, 6);           // cuff
                           set(cr, rgb(0xffffff));
                           cairo_fill_preserve(cr);
                           stroke(cr, rgb(0x5a3018), 3);
                           cairo_restore(cr);
                       };
                       auto arrow = [](cairo_t* cr, double x0, double y0, double cx, double cy, double x1, double y1) {
                           cairo_move_to(cr, x0, y0);
                           cairo_curve_to(cr, cx, cy, cx, cy, x1, y1);
                           cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                           stroke(cr, rgb(0x000000, 0.5), 14, true);
                           stroke(cr, rgb(0xffe27a), 8);
                           double a = std::atan2(y1 - cy, x1 - cx);
                           cairo_move_to(cr, x1 + 18 * std::cos(a), y1 + 18 * std::sin(a));
                           cairo_line_to(cr, x1 + 16 * std::cos(a + 2.2), y1 + 16 * std::sin(a + 2.2));
                           cairo_line_to(cr, x1 + 16 * std::cos(a - 2.2), y1 + 16 * std::sin(a - 2.2));
                           cairo_close_path(cr);
                           set(cr, rgb(0xffe27a));
                           cairo_fill_preserve(cr);
                           stroke(cr, rgb(0x000000, 0.5), 2);
                       };
                       hand(cr, 140, 320, 0);                          // hold a cube
                       arrow(cr, 400, 320, 520, 420, 630, 320);        // swap two cubes
                       arrow(cr, 630, 200, 510, 120, 390, 200);
                       arrow(cr, 300, 640, 220, 690, 170, 715);        // the batons
                       arrow(cr, 820, 720, 900, 760, 955, 742);        // the pause button
                       hand(cr, 640, 500, -0.9);                       // tap the conductor
                   }});
}

}  // namespace arte
