// The stage figures: 22 players, the conductor (at rest, bowing, breaking his
// baton) and the tenor, drawn into the rectangles of their frame tables, plus
// the portraits and the three solo instrument pictures.
#include <cstdio>
#include <map>
#include <stdexcept>

#include "dibujo.h"
#include "orchestra/tablafotogramas.h"

namespace arte {

namespace {

const Color kCoat = rgb(0x1c1c26), kShirt = rgb(0xf8f6f0), kTrousers = rgb(0x23232c);
const Color kBrass = rgb(0xe8b830), kWoodInst = rgb(0x9a4a1a), kBlackInst = rgb(0x202020);
const Color kSilver = rgb(0xd8dde4);

struct Look {
    Color skin, hair;
    bool longHair;
};

Look lookFor(const std::string& who) {
    const Color skins[] = {rgb(0xffd8b8), rgb(0xf0c090), rgb(0xc88a5a), rgb(0x8a5a3a), rgb(0xffe0c8)};
    const Color hairs[] = {rgb(0x2a1a10), rgb(0x6a3a18), rgb(0xc8a050), rgb(0x9a9a9a), rgb(0x1a1a1a), rgb(0xa04020)};
    unsigned h = 7;
    for (char c : who) h = h * 31 + unsigned(c);
    return {skins[h % 5], hairs[(h / 5) % 6], ((h / 30) % 3) == 0};
}

// Design space of a player: 100 wide, feet on y = 200, head at the top.
struct Player {
    Look look;
    bool seated = false;
    double sway = 0;  // sideways lean of head and body, in design units
};

void head(cairo_t* cr, double cx, double cy, const Look& lk, double tilt) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, tilt);
    if (lk.longHair) {
        roundRect(cr, -20, -16, 40, 44, 14);
        set(cr, lk.hair);
        cairo_fill(cr);
    }
    ellipse(cr, 0, 0, 17, 20);
    fillR(cr, -5, -6, 24, lighter(lk.skin, 0.25), darker(lk.skin, 0.8));
    cairo_arc(cr, 0, -2, 18, PI * 1.02, PI * 1.98);
    cairo_close_path(cr);
    set(cr, lk.hair);
    cairo_fill(cr);
    circle(cr, -6, 2, 2.2);
    circle(cr, 6, 2, 2.2);
    set(cr, rgb(0x1a1010));
    cairo_fill(cr);
    cairo_arc(cr, 0, 8, 5, 0.3, PI - 0.3);
    stroke(cr, rgb(0x8a3030), 1.6);
    circle(cr, -10, 7, 3.5);
    circle(cr, 10, 7, 3.5);
    set(cr, rgb(0xff7070, 0.3));
    cairo_fill(cr);
    cairo_restore(cr);
}

// Body without arms. Returns nothing; shoulders are at (32, 54) and (68, 54) (+sway).
void body(cairo_t* cr, const Player& p, bool legs = true) {
    double s = p.sway;
    if (!legs) {
        roundRect(cr, 28 + s * 0.5, 46, 44, 84, 14);
    } else if (p.seated) {
        // chair
        roundRect(cr, 22, 118, 56, 8, 3);
        set(cr, rgb(0x5a3010));
        cairo_fill(cr);
        limb(cr, 28, 124, 28, 200, 4, rgb(0x4a2810));
        limb(cr, 72, 124, 72, 200, 4, rgb(0x4a2810));
        // thighs forward, shins down
        limb(cr, 40, 118, 36, 190, 15, kTrousers);
        limb(cr, 60, 118, 64, 190, 15, kTrousers);
        ellipse(cr, 33, 194, 11, 6);
        ellipse(cr, 67, 194, 11, 6);
        set(cr, rgb(0x0a0a0a));
        cairo_fill(cr);
        roundRect(cr, 28 + s * 0.5, 46, 44, 76, 14);
    } else {
        limb(cr, 42, 120, 40, 190, 16, kTrousers);
        limb(cr, 58, 120, 60, 190, 16, kTrousers);
        ellipse(cr, 36, 195, 12, 5.5);
        ellipse(cr, 64, 195, 12, 5.5);
        set(cr, rgb(0x0a0a0a));
        cairo_fill(cr);
        roundRect(cr, 28 + s * 0.5, 46, 44, 84, 14);
    }
    fillH(cr, 28, 72, lighter(kCoat, 0.12), kCoat);
    // shirt front and bow tie
    cairo_move_to(cr, 42 + s * 0.5, 46);
    cairo_line_to(cr, 58 + s * 0.5, 46);
    cairo_line_to(cr, 50 + s * 0.5, 88);
    cairo_close_path(cr);
    set(cr, kShirt);
    cairo_fill(cr);
    cairo_move_to(cr, 43 + s * 0.5, 47);
    cairo_line_to(cr, 57 + s * 0.5, 53);
    cairo_line_to(cr, 57 + s * 0.5, 47);
    cairo_line_to(cr, 43 + s * 0.5, 53);
    cairo_close_path(cr);
    set(cr, rgb(0x101010));
    cairo_fill(cr);
    head(cr, 50 + s, 24, p.look, s * 0.02);
}

void armTo(cairo_t* cr, const Player& p, bool right, double hx, double hy, double bend) {
    double sx = (right ? 68 : 32) + p.sway * 0.5, sy = 56;
    arm(cr, sx, sy, hx, hy, 64, bend, 11, lighter(kCoat, 0.05));
    circle(cr, hx, hy, 5.5);
    set(cr, p.look.skin);
    cairo_fill(cr);
}

// Fits the design box (x0..x1, y0..200) into the picture's safe rectangle, feet on its bottom.
void fit(cairo_t* cr, const tambolo::RectFotograma& r, double x0, double x1, double y0) {
    double s = std::min(r.width / (x1 - x0), r.height / (200 - y0));
    double w = (x1 - x0) * s;
    cairo_translate(cr, r.x + (r.width - w) / 2, r.y + r.height);
    cairo_scale(cr, s, s);
    cairo_translate(cr, -x0, -200);
}

// ---- the instruments, drawn in the player's design space ---------------------

void stringBody(cairo_t* cr, double cx, double cy, double len, double angle, Color c) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    double w = len * 0.42;
    cairo_move_to(cr, 0, -len / 2);
    cairo_curve_to(cr, w * 0.75, -len / 2, w * 0.7, -len * 0.12, w * 0.42, -len * 0.05);
    cairo_curve_to(cr, w * 0.75, len * 0.05, w * 0.8, len / 2, 0, len / 2);
    cairo_curve_to(cr, -w * 0.8, len / 2, -w * 0.75, len * 0.05, -w * 0.42, -len * 0.05);
    cairo_curve_to(cr, -w * 0.7, -len * 0.12, -w * 0.75, -len / 2, 0, -len / 2);
    cairo_close_path(cr);
    fillR(cr, -w * 0.2, -len * 0.2, len * 0.7, lighter(c, 0.35), darker(c, 0.55), true);
    stroke(cr, darker(c, 0.35), std::max(1.0, len * 0.02));
    limb(cr, 0, -len / 2, 0, -len * 1.05, len * 0.07, rgb(0x1a1208));  // neck
    circle(cr, 0, -len * 1.08, len * 0.05);
    set(cr, darker(c, 0.5));
    cairo_fill(cr);
    for (int i = -1; i <= 1; i += 2) {
        cairo_move_to(cr, i * w * 0.18, -len * 0.02);
        cairo_curve_to(cr, i * w * 0.3, -len * 0.1, i * w * 0.1, len * 0.1, i * w * 0.2, len * 0.12);
        stroke(cr, rgb(0x000000, 0.7), std::max(0.8, len * 0.012));
    }
    limb(cr, 0, -len * 1.0, 0, len * 0.35, std::max(0.5, len * 0.006), rgb(0xe0e0e0));
    roundRect(cr, -w * 0.12, len * 0.16, w * 0.24, len * 0.05, 1);
    set(cr, rgb(0x1a1208));
    cairo_fill(cr);
    cairo_restore(cr);
}

void bow(cairo_t* cr, double x0, double y0, double x1, double y1) {
    limb(cr, x0, y0, x1, y1, 2.2, rgb(0x4a2a10));
    limb(cr, x0, y0 + 2, x1, y1 + 2, 1.2, rgb(0xf0e8d0));
}

void pipe(cairo_t* cr, double x0, double y0, double x1, double y1, double w0, double w1, Color c) {
    double dx = x1 - x0, dy = y1 - y0, d = std::sqrt(dx * dx + dy * dy);
    double nx = -dy / d, ny = dx / d;
    cairo_move_to(cr, x0 + nx * w0 / 2, y0 + ny * w0 / 2);
    cairo_line_to(cr, x1 + nx * w1 / 2, y1 + ny * w1 / 2);
    cairo_line_to(cr, x1 - nx * w1 / 2, y1 - ny * w1 / 2);
    cairo_line_to(cr, x0 - nx * w0 / 2, y0 - ny * w0 / 2);
    cairo_close_path(cr);
    fillR(cr, (x0 + x1) / 2 + nx * w0 * 0.2, (y0 + y1) / 2, d * 0.6, lighter(c, 0.35), darker(c, 0.7), true);
    stroke(cr, darker(c, 0.45), 1);
}

void keys(cairo_t* cr, double x0, double y0, double x1, double y1, int n, double t, Color c) {
    for (int i = 0; i < n; ++i) {
        double f = (i + 1.0) / (n + 1);
        bool down = std::sin(t * 2 * PI * 2 + i) > 0.3;
        circle(cr, x0 + (x1 - x0) * f, y0 + (y1 - y0) * f, down ? 1.6 : 2.2);
        set(cr, c);
        cairo_fill(cr);
    }
}

void drumBowl(cairo_t* cr, double cx, double top, double r, double h) {
    cairo_move_to(cr, cx - r, top);
    cairo_curve_to(cr, cx - r, top + h, cx + r, top + h, cx + r, top);
    cairo_close_path(cr);
    fillH(cr, cx - r, cx + r, rgb(0xf0b870), rgb(0x8a4a10), true);
    stroke(cr, rgb(0x5a2a08), 1.5);
    ellipse(cr, cx, top, r, r * 0.28);
    fillR(cr, cx - r * 0.3, top - 2, r, rgb(0xfffaf0), rgb(0xd8ccb0), true);
    stroke(cr, rgb(0x8a8070), 1.5);
    limb(cr, cx - r * 0.6, top + h * 0.7, cx - r * 0.8, top + h + 14, 3, rgb(0x404040));
    limb(cr, cx + r * 0.6, top + h * 0.7, cx + r * 0.8, top + h + 14, 3, rgb(0x404040));
}

void mallet(cairo_t* cr, double hx, double hy, double tx, double ty, Color headColor) {
    limb(cr, hx, hy, tx, ty, 2.5, rgb(0x6a4020));
    circle(cr, tx, ty, 5);
    set(cr, headColor);
    cairo_fill(cr);
}

// Draws player `unit` at animation phase t (0..1) in design space; returns via the
// design extent table below.
struct Extent {
    double x0, x1, y0;
};

const std::map<std::string, Extent>& extents() {
    static const std::map<std::string, Extent> e = {
        {"arpa", {0, 100, -20}},       {"bombo", {-10, 190, 20}},     {"celesta", {-45, 100, 30}},
        {"chelo", {-10, 110, 0}},      {"clarinete", {0, 112, 0}},    {"clavecin", {-40, 100, 20}},
        {"contrabajo", {-5, 130, -50}}, {"contrafagot", {0, 136, -76}}, {"corno_ingles", {0, 100, 0}},
        {"fagot", {0, 112, -55}},    {"flauta", {0, 160, 30}},      {"flautin", {0, 110, 0}},
        {"oboe", {0, 100, 0}},         {"platos", {-15, 115, 0}},     {"timbal", {-60, 160, 40}},
        {"triangulo", {0, 110, 0}},    {"trombon", {-40, 280, 10}},   {"trompa", {-10, 110, 0}},
        {"trompeta", {0, 140, 10}},    {"tuba", {-10, 120, 20}},      {"viola", {-10, 120, 0}},
        {"violin", {-10, 120, 0}},
    };
    return e;
}

// A hand alone, drawn over what it holds.
void hand(cairo_t* cr, const Player& p, double x, double y) {
    circle(cr, x, y, 5.5);
    set(cr, p.look.skin);
    cairo_fill(cr);
}

void armOnly(cairo_t* cr, const Player& p, bool right, double hx, double hy, double bend) {
    arm(cr, (right ? 68 : 32) + p.sway * 0.5, 56, hx, hy, 64, bend, 11, lighter(kCoat, 0.05));
}

// Flute and piccolo are held across, to the player's side, at the lips. The
// flute is a long silver tube reaching far out with both elbows raised; the
// piccolo a short black one held close to the face, hands almost touching.
void woodwindAcross(cairo_t* cr, const Player& p, bool piccolo, double t) {
    body(cr, p);
    const double sn = std::sin(t * 2 * PI);
    const double len = piccolo ? 40 : 112, a = (piccolo ? -0.1 : 0.06) + 0.02 * sn;
    const double x0 = 40 + p.sway, y0 = 33;
    const double x1 = x0 + len * std::cos(a), y1 = y0 + len * std::sin(a);
    const double h1 = piccolo ? 0.3 : 0.22, h2 = piccolo ? 0.78 : 0.62;
    auto at = [&](double f, double& x, double& y) { x = x0 + (x1 - x0) * f, y = y0 + (y1 - y0) * f; };
    double ax, ay, bx, by;
    at(h1, ax, ay);
    at(h2, bx, by);
    armOnly(cr, p, false, ax, ay + 3, 1);
    armOnly(cr, p, true, bx, by + 3, 1);
    if (piccolo) {
        pipe(cr, x0 - 4, y0, x1, y1, 6, 5, rgb(0x1a1a1e));
        limb(cr, x0 - 4, y0, x0 + 3, y0 + 0.5 * std::sin(a), 6.5, kSilver);  // the silver head
        keys(cr, x0 + 8, y0, x1, y1, 3, t, kSilver);
    } else {
        pipe(cr, x0 - 8, y0, x1, y1, 6, 6, kSilver);
        limb(cr, x0 - 8, y0, x0 - 8, y0, 7, lighter(kSilver, 0.4));
        keys(cr, x0 + 20, y0 + 20 * std::sin(a), x1 - 6, y1, 8, t, rgb(0x8a9098));
    }
    hand(cr, p, ax, ay + 3);
    hand(cr, p, bx, by + 3);
}

// Oboe, clarinet and cor anglais point down from the lips in front of the
// player. The oboe is short, black and slim with a small flare and a reed; the
// clarinet longer, black, held further out, with a wide bell and silver rings;
// the cor anglais longest, of brown wood, on a bent silver crook, ending in a
// round bulb.
void woodwindDown(cairo_t* cr, const Player& p, const std::string& u, double t) {
    body(cr, p);
    const double sn = std::sin(t * 2 * PI);
    const bool oboe = u == "oboe", clarinet = u == "clarinete";
    const double a = (oboe ? 0.12 : clarinet ? 0.42 : 0.08) + 0.03 * sn;  // from the vertical
    const double len = oboe ? 64 : clarinet ? 84 : 92;
    double x0 = 50 + p.sway, y0 = 34;
    if (!oboe && !clarinet) {
        // the crook: a silver bend from the lips to the top of the body
        cairo_move_to(cr, x0, y0);
        cairo_curve_to(cr, x0 + 10, y0 + 2, x0 + 14, y0 + 8, x0 + 10, y0 + 16);
        stroke(cr, kSilver, 2.4);
        x0 += 10;
        y0 += 16;
    }
    const double x1 = x0 + len * std::sin(a), y1 = y0 + len * std::cos(a);
    double ax = x0 + (x1 - x0) * 0.3, ay = y0 + (y1 - y0) * 0.3, bx = x0 + (x1 - x0) * 0.68, by = y0 + (y1 - y0) * 0.68;
    armOnly(cr, p, false, ax - 3, ay, 1);  // elbows down and out, clear of the face
    armOnly(cr, p, true, bx + 3, by, -1);
    const Color wood = rgb(0x7a4424), black = rgb(0x141418);
    if (oboe) {
        limb(cr, x0, y0 - 5, x0, y0 + 1, 2.5, rgb(0xd8b878));  // reed
        pipe(cr, x0, y0, x1, y1, 5.5, 7, black);
        pipe(cr, x1 - 3 * std::sin(a), y1 - 3 * std::cos(a), x1 + 2 * std::sin(a), y1 + 2 * std::cos(a), 7, 10, black);
    } else if (clarinet) {
        pipe(cr, x0, y0, x0 + 10 * std::sin(a), y0 + 10 * std::cos(a), 5, 6, black);  // mouthpiece
        pipe(cr, x0, y0, x1, y1, 7, 7, black);
        for (double f : {0.15, 0.45, 0.75}) {
            const double rx = x0 + (x1 - x0) * f, ry = y0 + (y1 - y0) * f;
            limb(cr, rx - 4 * std::cos(a), ry + 4 * std::sin(a), rx + 4 * std::cos(a), ry - 4 * std::sin(a), 2, kSilver);
        }
        // the wide bell
        const double nx = std::cos(a), ny = -std::sin(a);
        cairo_move_to(cr, x1 - nx * 3.5, y1 - ny * 3.5);
        cairo_line_to(cr, x1 + nx * 3.5, y1 + ny * 3.5);
        cairo_line_to(cr, x1 + 16 * std::sin(a) + nx * 10, y1 + 16 * std::cos(a) + ny * 10);
        cairo_line_to(cr, x1 + 16 * std::sin(a) - nx * 10, y1 + 16 * std::cos(a) - ny * 10);
        cairo_close_path(cr);
        fillH(cr, x1 - 10, x1 + 10, rgb(0x3a3a40), black);
        ellipse(cr, x1 + 16 * std::sin(a), y1 + 16 * std::cos(a), 10, 3);
        set(cr, kSilver);
        cairo_fill(cr);
    } else {
        pipe(cr, x0, y0, x1, y1, 6, 7, wood);
        circle(cr, x1 + 5 * std::sin(a), y1 + 5 * std::cos(a), 10);  // the bulb
        fillR(cr, x1 - 3, y1, 10, lighter(wood, 0.35), darker(wood, 0.5));
        ellipse(cr, x1 + 13.5 * std::sin(a), y1 + 13.5 * std::cos(a), 3.5, 1.8);
        set(cr, rgb(0x1a0a04));
        cairo_fill(cr);
    }
    keys(cr, x0 + (x1 - x0) * 0.1, y0 + (y1 - y0) * 0.1, x1, y1, clarinet ? 4 : 6, t, kSilver);
    hand(cr, p, ax - 3, ay);
    hand(cr, p, bx + 3, by);
}

// The bassoon is a long reddish tube slanted across the player from hip to
// above the head, with a silver crook back to the lips. The contrabassoon is
// far bigger and darker: two tubes side by side standing on a spike on the
// floor, taller than the player, its metal bell turned down at the top and a
// long crook looping to the lips.
void bassoon(cairo_t* cr, const Player& p, bool contra, double t) {
    body(cr, p);
    const double rock = 1.6 * std::sin(t * 2 * PI);
    if (!contra) {
        const double bx = 56 + rock, by = 156, tx = 100 + rock, ty = -44;
        armOnly(cr, p, false, 80 + rock, 62, -1);
        armOnly(cr, p, true, 66 + rock, 126, 1);
        pipe(cr, bx, by, tx, ty, 12, 10, rgb(0xa04a1c));
        ellipse(cr, tx, ty, 5.5, 2.5);
        set(cr, rgb(0xf0e0b8));
        cairo_fill(cr);
        roundRect(cr, bx - 8, by - 8, 16, 24, 5);  // the boot
        fillH(cr, bx - 8, bx + 8, lighter(rgb(0xa04a1c), 0.3), darker(rgb(0xa04a1c), 0.6));
        cairo_move_to(cr, 72 + rock, 84);
        cairo_curve_to(cr, 66, 60, 60, 42, 54 + p.sway, 35);
        stroke(cr, kSilver, 2.4);
        keys(cr, bx, by, tx, ty, 7, t, kSilver);
        hand(cr, p, 80 + rock, 62);
        hand(cr, p, 66 + rock, 126);
        return;
    }
    const Color wood = rgb(0x3a2010);
    const double cx = 94 + rock;
    limb(cr, cx, 170, cx, 200, 2.5, rgb(0x707070));  // spike
    armOnly(cr, p, false, cx - 10, 78, -1);
    armOnly(cr, p, true, cx - 10, 112, 1);
    pipe(cr, cx - 9, 172, cx - 9, -30, 16, 16, wood);
    pipe(cr, cx + 9, 172, cx + 9, -50, 16, 16, wood);
    roundRect(cr, cx - 18, 160, 36, 20, 7);  // the U-bend at the foot
    fillH(cr, cx - 18, cx + 18, lighter(wood, 0.3), darker(wood, 0.6));
    // the metal bell at the top, turned down
    cairo_move_to(cr, cx + 4, -50);
    cairo_curve_to(cr, cx + 6, -72, cx + 28, -72, cx + 28, -52);
    stroke(cr, darker(kBrass, 0.9), 8);
    cairo_move_to(cr, cx + 16, -40);
    cairo_line_to(cr, cx + 40, -40);
    cairo_line_to(cr, cx + 33, -56);
    cairo_line_to(cr, cx + 23, -56);
    cairo_close_path(cr);
    fillH(cr, cx + 18, cx + 34, darker(kBrass, 0.7), lighter(kBrass, 0.4));
    // the long crook, looping from the short tube's top to the lips
    cairo_move_to(cr, cx - 8, -30);
    cairo_curve_to(cr, cx - 10, -6, cx - 40, 10, 54 + p.sway, 35);
    stroke(cr, kSilver, 2.6);
    keys(cr, cx - 8, 150, cx - 8, -20, 6, t, kSilver);
    hand(cr, p, cx - 10, 78);
    hand(cr, p, cx - 10, 112);
}

void drawPlayer(cairo_t* cr, const std::string& u, double t) {
    double ph = t * 2 * PI, sn = std::sin(ph), cs = std::cos(ph);
    Player p{lookFor(u)};
    p.sway = 2.5 * sn;
    if (u == "violin" || u == "viola") {
        double len = u == "viola" ? 62 : 54;
        body(cr, p);
        stringBody(cr, 28, 62, len, -1.15, rgb(0xb0581c));
        armTo(cr, p, false, -4 + 0 * sn, 50, -1);
        double bx = 70 + 26 * sn, by = 78 + 10 * sn;
        bow(cr, bx - 62, by - 34 + 6 * sn, bx + 30, by + 14);
        armTo(cr, p, true, bx, by, 1);
    } else if (u == "chelo") {
        p.seated = true;
        body(cr, p);
        stringBody(cr, 50, 140, 80, 0.12, rgb(0xa04a18));
        limb(cr, 54, 180, 56, 200, 2, rgb(0x404040));
        armTo(cr, p, false, 42, 100, -1);
        double bx = 70 + 24 * sn;
        bow(cr, bx - 70, 148, bx + 20, 154);
        armTo(cr, p, true, bx, 150, 1);
    } else if (u == "contrabajo") {
        body(cr, p);
        stringBody(cr, 92, 118, 118, 0.08, rgb(0x8a3a12));
        limb(cr, 97, 176, 99, 200, 2.5, rgb(0x404040));
        armTo(cr, p, false, 86, 48, -1);
        double bx = 78 + 22 * sn;
        bow(cr, bx - 10, 132, bx + 40, 142);
        armTo(cr, p, true, bx, 134, 1);
    } else if (u == "arpa") {
        p.seated = true;
        // the harp stands in front of the player, its column on the left
        cairo_move_to(cr, 8, 196);
        cairo_line_to(cr, 16, -16);
        cairo_curve_to(cr, 50, -22, 70, 30, 96, 20);
        cairo_line_to(cr, 70, 196);
        cairo_close_path(cr);
        set(cr, rgb(0x000000, 0));
        cairo_new_path(cr);
        body(cr, p);
        limb(cr, 12, 196, 18, -14, 8, kBrass);  // column
        cairo_move_to(cr, 16, -14);
        cairo_curve_to(cr, 50, -24, 70, 30, 94, 22);
        stroke(cr, darker(kBrass, 0.8), 9);
        limb(cr, 94, 22, 66, 190, 10, rgb(0xb06a2a));  // sound box
        for (int i = 0; i < 9; ++i) {
            double x = 22 + i * 7.5;
            double yTop = -12 + i * 4.5 + std::pow(i / 8.0, 2) * 10;
            limb(cr, x, yTop, x, 188 - i * 0, 1, rgb(0xfff6e0, 0.85));
        }
        ellipse(cr, 40, 196, 36, 5);
        fillGold(cr, 4, 190, 76, 200);
        armTo(cr, p, false, 34 + 6 * sn, 96 + 10 * cs, -1);
        armTo(cr, p, true, 58 - 6 * sn, 104 - 10 * cs, 1);
    } else if (u == "flauta" || u == "flautin") {
        woodwindAcross(cr, p, u == "flautin", t);
    } else if (u == "clarinete" || u == "oboe" || u == "corno_ingles") {
        woodwindDown(cr, p, u, t);
    } else if (u == "fagot" || u == "contrafagot") {
        bassoon(cr, p, u == "contrafagot", t);
    } else if (u == "trompeta") {
        body(cr, p);
        double a = -0.08 + 0.06 * sn;
        double x0 = 58, y0 = 40;
        cairo_save(cr);
        cairo_translate(cr, x0, y0);
        cairo_rotate(cr, a);
        pipe(cr, 0, 0, 62, 0, 3, 4, kBrass);
        roundRect(cr, 14, 4, 34, 9, 4);
        set(cr, kBrass);
        cairo_fill(cr);
        cairo_move_to(cr, 60, -3);
        cairo_line_to(cr, 78, -12);
        cairo_line_to(cr, 78, 12);
        cairo_line_to(cr, 60, 3);
        cairo_close_path(cr);
        fillH(cr, 60, 78, darker(kBrass, 0.8), lighter(kBrass, 0.5));
        cairo_restore(cr);
        armTo(cr, p, false, x0 + 30, y0 + 8 + 30 * a, -1);
        armTo(cr, p, true, x0 + 18, y0 + 10 + 18 * a, 1);
    } else if (u == "trombon") {
        // a wide box: the slide shoots out to the right and back
        body(cr, p);
        double slide = 40 + 60 * (0.5 + 0.5 * sn);
        double x0 = 58, y0 = 40;
        pipe(cr, x0, y0, x0 + 120, y0 + 2, 3, 3, kBrass);
        cairo_move_to(cr, x0 + 110, y0 - 8);
        cairo_line_to(cr, x0 + 140, y0 - 22);
        cairo_line_to(cr, x0 + 140, y0 + 18);
        cairo_line_to(cr, x0 + 110, y0 + 6);
        cairo_close_path(cr);
        fillH(cr, x0 + 110, x0 + 140, darker(kBrass, 0.8), lighter(kBrass, 0.5));
        pipe(cr, x0 + 10, y0 + 14, x0 + 60 + slide, y0 + 14, 3, 3, kBrass);
        pipe(cr, x0 + 10, y0 + 22, x0 + 60 + slide, y0 + 22, 3, 3, kBrass);
        limb(cr, x0 + 60 + slide, y0 + 12, x0 + 60 + slide, y0 + 24, 4, kBrass);
        armTo(cr, p, false, x0 + 6, y0 + 6, -1);
        armTo(cr, p, true, x0 + 56 + slide, y0 + 18, 1);
    } else if (u == "trompa") {
        body(cr, p);
        double cx = 64, cy = 92 + 2 * sn;
        circle(cr, cx, cy, 22);
        stroke(cr, kBrass, 5);
        circle(cr, cx, cy, 14);
        stroke(cr, darker(kBrass, 0.85), 3);
        cairo_move_to(cr, cx + 18, cy + 12);
        cairo_line_to(cr, cx + 42, cy + 30);
        cairo_line_to(cr, cx + 30, cy + 44);
        cairo_close_path(cr);
        fillH(cr, cx + 18, cx + 42, darker(kBrass, 0.7), lighter(kBrass, 0.4));
        limb(cr, cx - 16, cy - 14, 52, 36, 2.5, kBrass);
        armTo(cr, p, false, cx - 18, cy + 4, -1);
        armTo(cr, p, true, cx + 30, cy + 32, 1);
    } else if (u == "tuba") {
        p.seated = true;
        body(cr, p);
        double bob = 3 * sn;
        roundRect(cr, 40, 70 + bob, 50, 78, 22);
        fillH(cr, 40, 90, lighter(kBrass, 0.4), darker(kBrass, 0.7), true);
        stroke(cr, darker(kBrass, 0.5), 1.5);
        cairo_move_to(cr, 66, 72 + bob);
        cairo_line_to(cr, 84, 26 + bob);
        cairo_line_to(cr, 116, 26 + bob);
        cairo_line_to(cr, 92, 76 + bob);
        cairo_close_path(cr);
        fillH(cr, 66, 116, darker(kBrass, 0.8), lighter(kBrass, 0.5));
        ellipse(cr, 100, 26 + bob, 16, 5);
        set(cr, darker(kBrass, 0.4));
        cairo_fill(cr);
        limb(cr, 52, 40, 52, 72 + bob, 3, kBrass);
        armTo(cr, p, false, 46, 100 + bob, -1);
        armTo(cr, p, true, 72, 92 + bob, 1);
    } else if (u == "timbal") {
        body(cr, p);
        drumBowl(cr, -18, 128, 34, 44);
        drumBowl(cr, 118, 132, 30, 40);
        double l = std::max(0.0, sn), r = std::max(0.0, -sn);
        armTo(cr, p, false, 14, 100 - 22 * l, -1);
        armTo(cr, p, true, 86, 100 - 22 * r, 1);
        mallet(cr, 14, 100 - 22 * l, -4, 122 - 30 * l, rgb(0xf0f0e0));
        mallet(cr, 86, 100 - 22 * r, 104, 126 - 30 * r, rgb(0xf0f0e0));
    } else if (u == "bombo") {
        body(cr, p);
        double cx = 130, cy = 132;
        limb(cr, cx - 30, 196, cx, 160, 4, rgb(0x404040));
        limb(cr, cx + 30, 196, cx, 160, 4, rgb(0x404040));
        ellipse(cr, cx, cy, 20, 60);
        fillH(cr, cx - 20, cx + 20, rgb(0x7a1a1a), rgb(0x3a0808));
        ellipse(cr, cx - 4, cy, 52, 60);
        fillR(cr, cx - 20, cy - 20, 70, rgb(0xfffaf0), rgb(0xd0c4a8), true);
        stroke(cr, rgb(0x9a1a1a), 6);
        double hit = std::max(0.0, sn);
        armTo(cr, p, true, 90 - 4 * hit, 96 - 26 * hit, 1);
        mallet(cr, 90 - 4 * hit, 96 - 26 * hit, 118 - 10 * hit, 118 - 40 * hit, rgb(0xd0d0d0));
        armTo(cr, p, false, 30, 110, -1);
    } else if (u == "platos") {
        body(cr, p);
        double open = 0.5 + 0.5 * cs;  // cymbals apart and clashing
        double lx = 34 - 34 * open, rx = 66 + 34 * open, y = 76;
        for (int s = 0; s < 2; ++s) {
            double x = s ? rx : lx;
            ellipse(cr, x, y, 7, 30);
            fillH(cr, x - 7, x + 7, lighter(kBrass, 0.5), darker(kBrass, 0.6), true);
            stroke(cr, darker(kBrass, 0.4), 1);
        }
        armTo(cr, p, false, lx + (open > 0.2 ? 4 : 2), y, -1);
        armTo(cr, p, true, rx - (open > 0.2 ? 4 : 2), y, 1);
        if (open < 0.15) {
            star(cr, 50, y, 26, 0.35, 8, 0.2);
            set(cr, rgb(0xfff0a0, 0.7));
            cairo_fill(cr);
        }
    } else if (u == "triangulo") {
        body(cr, p);
        double swing = 0.12 * sn;
        cairo_save(cr);
        cairo_translate(cr, 30, 60);
        cairo_rotate(cr, swing);
        cairo_move_to(cr, 0, 6);
        cairo_line_to(cr, -16, 40);
        cairo_line_to(cr, 16, 40);
        cairo_close_path(cr);
        stroke(cr, kSilver, 3);
        cairo_restore(cr);
        armTo(cr, p, false, 30, 62, -1);
        double bx = 80 + 12 * cs, by = 82 + 12 * sn;
        armTo(cr, p, true, bx, by, 1);
        limb(cr, bx, by, bx - 34, by + 6, 1.8, kSilver);
    } else if (u == "celesta" || u == "clavecin") {
        p.seated = true;
        body(cr, p);
        bool cel = u == "celesta";
        // the keyboard cabinet stands to the player's right (our left)
        roundRect(cr, -44, cel ? 86 : 96, 64, cel ? 112 : 20, 4);
        fillV(cr, 80, 200, cel ? rgb(0x6a3a1a) : rgb(0x2a4a3a), cel ? rgb(0x2a1408) : rgb(0x10201a), true);
        stroke(cr, rgb(0x1a0a04), 1.5);
        if (!cel) {
            limb(cr, -36, 116, -36, 196, 4, rgb(0x1a2a22));
            limb(cr, 12, 116, 12, 196, 4, rgb(0x1a2a22));
        } else {
            roundRect(cr, -38, 100, 52, 60, 3);
            fillGold(cr, -38, 100, 14, 160);
        }
        double ky = cel ? 86 : 96;
        roundRect(cr, -34, ky - 8, 56, 9, 2);
        set(cr, rgb(0xf8f4e8));
        cairo_fill(cr);
        for (int i = 0; i < 7; ++i) {
            roundRect(cr, -31 + i * 8, ky - 8, 4, 5, 1);
            set(cr, rgb(0x101010));
            cairo_fill(cr);
        }
        armTo(cr, p, false, -10 + 8 * sn, ky - 8 - 4 * std::max(0.0, cs), -1);
        armTo(cr, p, true, 10 - 8 * cs, ky - 8 - 4 * std::max(0.0, sn), 1);
    } else {
        throw std::runtime_error("no drawing for " + u);
    }
}

// ---- the conductor -------------------------------------------------------------

// The conductor faces us; `beat` moves the baton arm (0..1), `bend` bows him (0..1).
void conductor(cairo_t* cr, double beat, double bend, double breakStage) {
    Player p{{rgb(0xffd8b8), rgb(0xd8d8d8), false}};
    // design: 100 wide, feet on 200
    limb(cr, 42, 122, 40, 190, 17, kTrousers);
    limb(cr, 58, 122, 60, 190, 17, kTrousers);
    ellipse(cr, 36, 195, 13, 5.5);
    ellipse(cr, 64, 195, 13, 5.5);
    set(cr, rgb(0x050505));
    cairo_fill(cr);
    cairo_save(cr);
    // bowing: the upper body pivots at the hips and drops
    cairo_translate(cr, 50, 122);
    cairo_rotate(cr, -0.0);
    cairo_scale(cr, 1, 1 - 0.45 * bend);
    cairo_translate(cr, -50, -122);
    // tails behind
    cairo_move_to(cr, 30, 100);
    cairo_line_to(cr, 24, 150);
    cairo_line_to(cr, 40, 140);
    cairo_line_to(cr, 60, 140);
    cairo_line_to(cr, 76, 150);
    cairo_line_to(cr, 70, 100);
    cairo_close_path(cr);
    set(cr, kCoat);
    cairo_fill(cr);
    body(cr, p, false);
    cairo_restore(cr);
    double sy = 56 + (122 - 56) * 0.45 * bend;
    // left hand on the hip, or sweeping out in the bow
    double lx = 18 - 30 * bend, ly = 104 - 10 * bend + 30 * bend;
    arm(cr, 32, sy, lx, ly, 66, -1, 12, lighter(kCoat, 0.05));
    circle(cr, lx, ly, 6);
    set(cr, p.look.skin);
    cairo_fill(cr);
    // baton hand
    double a = -0.9 + 0.9 * beat;
    // In the bow the baton arm comes down to the waist with the bend itself,
    // so that it sweeps down and back up as smoothly as the body bows.
    const double down = std::clamp(bend, 0.0, 1.0);
    double hx = 84 + 10 * std::cos(a * 2), hy = 40 + 30 * beat;
    double tipx = hx + 26 * std::cos(-1.2 + beat * 0.9), tipy = hy + 26 * std::sin(-1.2 + beat * 0.9);
    const double bowHx = 84, bowHy = 56 + (122 - 56) * 0.45 + 50;
    hx += (bowHx - hx) * down;
    hy += (bowHy - hy) * down;
    tipx += (bowHx + 20 - tipx) * down;
    tipy += (bowHy + 14 - tipy) * down;
    arm(cr, 68, sy, hx, hy, 66, 1, 12, lighter(kCoat, 0.05));
    if (breakStage < 0.5) {
        limb(cr, hx, hy, tipx, tipy, 2.4, rgb(0xffffff));
    } else {
        double mx = (hx + tipx) / 2, my = (hy + tipy) / 2;
        limb(cr, hx, hy, mx, my, 2.4, rgb(0xffffff));
        // the snapped half leaves from where it was, tumbling as it drops
        double fall = (breakStage - 0.5) * 2;
        limb(cr, mx + 4 * fall, my + 40 * fall, tipx + (mx + 14 - tipx) * fall, tipy + 40 * fall + (my + 8 - tipy) * fall,
             2.4, rgb(0xf0f0f0));
    }
    circle(cr, hx, hy, 6);
    set(cr, p.look.skin);
    cairo_fill(cr);
}

// ---- the tenor ------------------------------------------------------------------
void tenor(cairo_t* cr, double t) {
    Player p{{rgb(0xf0c8a0), rgb(0x1a1a1a), false}};
    double open = 0.5 + 0.5 * std::sin(t * 2 * PI);
    p.sway = 2 * std::sin(t * 2 * PI);
    // a round figure in tails
    body(cr, p);
    ellipse(cr, 50 + p.sway * 0.5, 92, 30, 34);
    fillH(cr, 20, 80, lighter(kCoat, 0.12), kCoat);
    ellipse(cr, 50 + p.sway * 0.5, 86, 12, 26);
    set(cr, kShirt);
    cairo_fill(cr);
    head(cr, 50 + p.sway, 24, p.look, 0.02 * p.sway);
    ellipse(cr, 50 + p.sway, 33, 4, 2 + 4 * open);
    set(cr, rgb(0x5a1010));
    cairo_fill(cr);
    // arms opening wide on the high notes
    double ax = 14 - 10 * open, ay = 70 - 26 * open;
    arm(cr, 32, 56, ax, ay, 64, -1, 11, kCoat);
    arm(cr, 68, 56, 100 - ax, ay, 64, 1, 11, kCoat);
    circle(cr, ax, ay, 5.5);
    circle(cr, 100 - ax, ay, 5.5);
    set(cr, p.look.skin);
    cairo_fill(cr);
    // the sung note leaves the mouth on the high notes, floats up and fades
    if (open > 0.6) {
        const double f = (open - 0.6) / 0.4;  // 0 .. 1 as the voice climbs
        noteSymbol(cr, 54 + 36 * f, 30 - 24 * f, 16, rgb(0xffe27a, std::min(1.0, f * 2.5)));
    }
}

const tambolo::TablaFotogramas tableOf(const std::string& unit) {
    const tambolo::UnidadFotogramas* u = tambolo::buscarUnidadFotogramas(unit);
    if (!u) throw std::runtime_error("no frame table " + unit);
    return u->getSpriteSheetData();
}

// The rectangle that every frame's picture covers: the figure is drawn inside it.
tambolo::RectFotograma safeRect(const tambolo::TablaFotogramas& t) {
    int x0 = 0, y0 = 0, x1 = 1 << 20, y1 = 1 << 20;
    for (auto& f : t.frames) {
        x0 = std::max(x0, f.spriteColorRect.x);
        y0 = std::max(y0, f.spriteColorRect.y);
        x1 = std::min(x1, f.spriteColorRect.x + f.spriteColorRect.width);
        y1 = std::min(y1, f.spriteColorRect.y + f.spriteColorRect.height);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Frame k (0-based) of `unit`, drawn in its box's coordinates.
using FrameDraw = std::function<void(cairo_t*, int k, const tambolo::RectFotograma& safe)>;

void addAtlas(std::vector<Imagen>& out, const std::string& unit, FrameDraw draw) {
    tambolo::TablaFotogramas t = tableOf(unit);
    int w = 0, h = 0;
    for (auto& f : t.frames) {
        w = std::max(w, f.textureRect.x + f.textureRect.width);
        h = std::max(h, f.textureRect.y + f.textureRect.height);
    }
    out.push_back({unit + ".png", w + 2, h + 2, [t, draw](cairo_t* cr) {
                       tambolo::RectFotograma safe = safeRect(t);
                       for (size_t k = 0; k < t.frames.size(); ++k) {
                           const auto& f = t.frames[k];
                           cairo_save(cr);
                           cairo_rectangle(cr, f.textureRect.x, f.textureRect.y, f.textureRect.width, f.textureRect.height);
                           cairo_clip(cr);
                           cairo_translate(cr, f.textureRect.x - f.spriteColorRect.x, f.textureRect.y - f.spriteColorRect.y);
                           // the box's own coordinates from here on
                           cairo_rectangle(cr, f.spriteColorRect.x, f.spriteColorRect.y, f.spriteColorRect.width,
                                           f.spriteColorRect.height);
                           cairo_clip(cr);
                           draw(cr, int(k), safe);
                           cairo_restore(cr);
                       }
                   }});
}

void addGrid(std::vector<Imagen>& out, const std::string& name, int cw, int chh, int cols, int cells,
             std::function<void(cairo_t*, int k, int cw, int ch)> draw) {
    int rows = (cells + cols - 1) / cols;
    out.push_back({name, cw * cols, chh * rows, [=](cairo_t* cr) {
                       for (int k = 0; k < cells; ++k) {
                           cairo_save(cr);
                           cairo_translate(cr, (k % cols) * cw, (k / cols) * chh);
                           cairo_rectangle(cr, 0, 0, cw, chh);
                           cairo_clip(cr);
                           draw(cr, k, cw, chh);
                           cairo_restore(cr);
                       }
                   }});
}

const char* const kPlayers[] = {"arpa",  "bombo",  "celesta",   "chelo",   "clarinete", "clavecin", "contrabajo",
                                "contrafagot", "corno_ingles", "fagot", "flauta",   "flautin", "oboe",
                                "platos", "timbal", "triangulo", "trombon", "trompa", "trompeta", "tuba",
                                "viola", "violin"};

void portrait(cairo_t* cr, double w, double h, const std::string& code) {
    // drawn at the size of the oval, whatever the stage size of the player
    ellipse(cr, w / 2 + 3, h / 2 + 4, w / 2 - 6, h / 2 - 6);
    set(cr, rgb(0, 0.4));
    cairo_fill(cr);
    ellipse(cr, w / 2, h / 2, w / 2 - 6, h / 2 - 6);
    fillGold(cr, 0, 0, w, h);
    ellipse(cr, w / 2, h / 2, w / 2 - 18, h / 2 - 18);
    fillR(cr, w * 0.4, h * 0.35, h * 0.6, rgb(0xfff0d0), rgb(0xb08858), true);
    cairo_save(cr);
    cairo_clip(cr);
    if (code == "vocalone") {
        cairo_translate(cr, w * 0.18, h * 0.16);
        cairo_scale(cr, w * 0.64 / 100, w * 0.64 / 100);
        tenor(cr, 0.25);
    } else {
        // frame the player; a wide instrument may run out of the oval
        const Extent& e = extents().at(code);
        tambolo::RectFotograma r{22, 24, int(w) - 44, int(h) - 30};
        fit(cr, r, std::max(e.x0, -30.0), std::min(e.x1, 130.0), e.y0);
        drawPlayer(cr, code, 0.1);
    }
    cairo_restore(cr);
}

// Back-row players stand so high on the stage that a full-height figure would
// lose its head above the canvas: they are drawn smaller, from this far down.
int backRowInset(const std::string& unit) {
    static const std::map<std::string, int> inset = {
        {"triangulo", 36}, {"platos", 32}, {"trompa", 36}, {"trompeta", 34}, {"bombo", 50}, {"trombon", 0}};
    auto it = inset.find(unit);
    return it == inset.end() ? 0 : it->second;
}

}  // namespace

void addFigures(std::vector<Imagen>& out) {
    for (const char* u : kPlayers) {
        std::string unit = u;
        int n = unit == "platos" ? 12 : int(tableOf(unit).frames.size());
        addAtlas(out, unit, [unit, n](cairo_t* cr, int k, tambolo::RectFotograma safe) {
            const Extent& e = extents().at(unit);
            int inset = backRowInset(unit);
            safe.y += inset;
            safe.height -= inset;
            fit(cr, safe, e.x0, e.x1, e.y0);
            // platos: records past the 12th repeat the last pose
            drawPlayer(cr, unit, double(std::min(k, n - 1)) / n);
        });
    }
    addAtlas(out, "director", [](cairo_t* cr, int k, const tambolo::RectFotograma& safe) {
        fit(cr, safe, -10, 110, -5);
        conductor(cr, 0.5 + 0.5 * std::sin(k / 11.0 * 2 * PI), 0, 0);
    });
    addAtlas(out, "director_saludo", [](cairo_t* cr, int k, const tambolo::RectFotograma& safe) {
        (void)safe;
        // the upright figure fills the first frame's rectangle; the same scale all through
        tambolo::RectFotograma r{248, 26, 210, 266};
        fit(cr, r, -10, 110, -5);
        double bend = k <= 16 ? std::sin(PI * k / 16.0) : 0;
        conductor(cr, 0.2, bend, 0);
    });
    addGrid(out, "director_romper_sprite.png", 330, 400, 6, 24, [](cairo_t* cr, int k, int cw, int ch) {
        // the conductor in the same place and size as at rest: the baton snaps over his knee
        (void)cw;
        (void)ch;
        // the cell stands 11 right of and 31 below the idle box's centre: this
        // puts the figure exactly where the idle frame 1 shows it
        tambolo::RectFotograma r{36, 26, 220, 266};
        cairo_save(cr);
        fit(cr, r, -10, 110, -5);
        double kk = std::min(k, 21) / 21.0;
        conductor(cr, kk < 0.4 ? kk * 2.5 : 1.0, 0, kk);
        cairo_restore(cr);
        if (k >= 9 && k <= 14) {
            // a flash of light, not a thing: see-through, so the figure keeps its shape
            star(cr, 225, 105, 30 - (k - 9) * 3, 0.4, 8, 0.1 * k);
            set(cr, rgb(0xffe060, 0.45));
            cairo_fill(cr);
        }
    });
    addGrid(out, "vocalone_sprite.png", 106, 173, 6, 18, [](cairo_t* cr, int k, int cw, int ch) {
        tambolo::RectFotograma r{6, 8, cw - 12, ch - 10};
        fit(cr, r, -5, 105, -10);
        tenor(cr, k / 18.0);
    });
    for (const char* u : kPlayers) {
        std::string code = u;
        out.push_back({"musico_" + code + ".png", 200, 240, [code](cairo_t* cr) { portrait(cr, 200, 240, code); }});
    }
    out.push_back({"musico_vocalone.png", 200, 240, [](cairo_t* cr) { portrait(cr, 200, 240, "vocalone"); }});
    // the instruments that stand beside their players
    out.push_back({"timbal_solo.png", 110, 100, [](cairo_t* cr) {
                       drumBowl(cr, 55, 24, 48, 54);
                   }});
    out.push_back({"bombo_solo.png", 100, 150, [](cairo_t* cr) {
                       ellipse(cr, 50, 70, 44, 64);
                       fillR(cr, 36, 50, 70, rgb(0xfffaf0), rgb(0xc8bca0), true);
                       stroke(cr, rgb(0x9a1a1a), 7);
                       ellipse(cr, 50, 70, 30, 46);
                       stroke(cr, rgb(0xd0c0a0, 0.7), 2);
                       limb(cr, 30, 146, 50, 128, 4, rgb(0x404040));
                       limb(cr, 70, 146, 50, 128, 4, rgb(0x404040));
                   }});
    out.push_back({"clavecin_solo.png", 190, 140, [](cairo_t* cr) {
                       // the harpsichord's long wing-shaped case, lid raised
                       cairo_move_to(cr, 6, 70);
                       cairo_line_to(cr, 60, 70);
                       cairo_curve_to(cr, 120, 70, 160, 80, 184, 92);
                       cairo_line_to(cr, 184, 104);
                       cairo_line_to(cr, 6, 104);
                       cairo_close_path(cr);
                       fillV(cr, 70, 104, rgb(0x3a6a52), rgb(0x14281e), true);
                       stroke(cr, rgb(0x0a140e), 2);
                       cairo_move_to(cr, 10, 70);
                       cairo_line_to(cr, 170, 10);
                       cairo_line_to(cr, 182, 20);
                       cairo_line_to(cr, 60, 70);
                       cairo_close_path(cr);
                       fillV(cr, 10, 70, rgb(0xf0d8a0), rgb(0xa07838), true);
                       stroke(cr, rgb(0x5a3a10), 1.5);
                       limb(cr, 20, 104, 20, 138, 5, rgb(0x14281e));
                       limb(cr, 170, 100, 170, 138, 5, rgb(0x14281e));
                       limb(cr, 90, 104, 90, 138, 5, rgb(0x14281e));
                   }});
}

}  // namespace arte
