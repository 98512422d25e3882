// Small drawing helpers shared by the art generator's pictures.
#pragma once

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace arte {

constexpr double PI = 3.14159265358979323846;

struct Color {
    double r, g, b, a = 1.0;
};

inline Color rgb(int hex, double a = 1.0) {
    return {((hex >> 16) & 255) / 255.0, ((hex >> 8) & 255) / 255.0, (hex & 255) / 255.0, a};
}
inline Color mix(Color a, Color b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
inline Color darker(Color c, double f) { return {c.r * f, c.g * f, c.b * f, c.a}; }
inline Color lighter(Color c, double f) { return mix(c, {1, 1, 1, c.a}, f); }

inline void set(cairo_t* cr, Color c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }
inline void stop(cairo_pattern_t* p, double o, Color c) {
    cairo_pattern_add_color_stop_rgba(p, o, c.r, c.g, c.b, c.a);
}

// Fills the current path with a vertical gradient from top colour to bottom colour.
void fillV(cairo_t* cr, double y0, double y1, Color top, Color bottom, bool preserve = false);
void fillH(cairo_t* cr, double x0, double x1, Color left, Color right, bool preserve = false);
// Fills with a radial highlight: light at (hx, hy), dark towards radius r.
void fillR(cairo_t* cr, double hx, double hy, double r, Color light, Color dark, bool preserve = false);
void stroke(cairo_t* cr, Color c, double width, bool preserve = false);

void roundRect(cairo_t* cr, double x, double y, double w, double h, double r);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void circle(cairo_t* cr, double cx, double cy, double r);
void star(cairo_t* cr, double cx, double cy, double r, double inner, int points = 5, double rot = -PI / 2);
// A thick round-capped segment, for limbs and sticks.
void limb(cairo_t* cr, double x0, double y0, double x1, double y1, double w, Color c);
// A two-segment limb (shoulder, elbow, hand) with the elbow bent to one side.
void arm(cairo_t* cr, double sx, double sy, double hx, double hy, double len, double bend, double w, Color c);

// Gold, as on picture frames: a linear gradient over the current path.
void fillGold(cairo_t* cr, double x0, double y0, double x1, double y1, bool preserve = false);

// Text with cairo's toy API in the game's serif face, centred on (cx, cy).
void text(cairo_t* cr, const std::string& s, double cx, double cy, double size, Color c, bool bold = true);

// A music note symbol (eighth note) with its head centred at (cx, cy).
void noteSymbol(cairo_t* cr, double cx, double cy, double s, Color c);

// One picture of the pack: its file name, size and drawing.
struct Imagen {
    std::string name;
    int w, h;
    std::function<void(cairo_t*)> draw;
};

void addProps(std::vector<Imagen>& out);      // buttons, panels, stage, cubes, ...
void addFigures(std::vector<Imagen>& out);    // atlases, grid sheets, portraits, solos
void addCurtain(std::vector<Imagen>& out);    // telon.png

}  // namespace arte
