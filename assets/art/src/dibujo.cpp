#include "dibujo.h"

namespace arte {

void fillV(cairo_t* cr, double y0, double y1, Color top, Color bottom, bool preserve) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    stop(p, 0, top);
    stop(p, 1, bottom);
    cairo_set_source(cr, p);
    preserve ? cairo_fill_preserve(cr) : cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void fillH(cairo_t* cr, double x0, double x1, Color left, Color right, bool preserve) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, 0, x1, 0);
    stop(p, 0, left);
    stop(p, 1, right);
    cairo_set_source(cr, p);
    preserve ? cairo_fill_preserve(cr) : cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void fillR(cairo_t* cr, double hx, double hy, double r, Color light, Color dark, bool preserve) {
    cairo_pattern_t* p = cairo_pattern_create_radial(hx, hy, r * 0.05, hx, hy, r);
    stop(p, 0, light);
    stop(p, 1, dark);
    cairo_set_source(cr, p);
    preserve ? cairo_fill_preserve(cr) : cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void stroke(cairo_t* cr, Color c, double width, bool preserve) {
    set(cr, c);
    cairo_set_line_width(cr, width);
    preserve ? cairo_stroke_preserve(cr) : cairo_stroke(cr);
}

void roundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    r = std::min(r, std::min(w, h) / 2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, PI / 2, PI);
    cairo_arc(cr, x + r, y + r, r, PI, 3 * PI / 2);
    cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * PI);
    cairo_restore(cr);
}

void circle(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * PI);
}

void star(cairo_t* cr, double cx, double cy, double r, double inner, int points, double rot) {
    for (int i = 0; i < points * 2; ++i) {
        double a = rot + i * PI / points;
        double rr = (i % 2) ? r * inner : r;
        double x = cx + rr * std::cos(a), y = cy + rr * std::sin(a);
        i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

void limb(cairo_t* cr, double x0, double y0, double x1, double y1, double w, Color c) {
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    stroke(cr, c, w);
    cairo_restore(cr);
}

void arm(cairo_t* cr, double sx, double sy, double hx, double hy, double len, double bend, double w, Color c) {
    double dx = hx - sx, dy = hy - sy;
    double d = std::sqrt(dx * dx + dy * dy);
    double half = len / 2;
    double ex = (sx + hx) / 2, ey = (sy + hy) / 2;
    if (d < len && d > 0.001) {
        double off = std::sqrt(std::max(0.0, half * half - d * d / 4)) * bend;
        ex += -dy / d * off;
        ey += dx / d * off;
    }
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_move_to(cr, sx, sy);
    cairo_line_to(cr, ex, ey);
    cairo_line_to(cr, hx, hy);
    stroke(cr, c, w);
    cairo_restore(cr);
}

void fillGold(cairo_t* cr, double x0, double y0, double x1, double y1, bool preserve) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    stop(p, 0.0, rgb(0xfff1a8));
    stop(p, 0.25, rgb(0xe0b040));
    stop(p, 0.5, rgb(0x9a6a12));
    stop(p, 0.75, rgb(0xe8c058));
    stop(p, 1.0, rgb(0x8a5a10));
    cairo_set_source(cr, p);
    preserve ? cairo_fill_preserve(cr) : cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void text(cairo_t* cr, const std::string& s, double cx, double cy, double size, Color c, bool bold) {
    cairo_save(cr);
    cairo_select_font_face(cr, "Gentium Book Basic", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, cy - e.height / 2 - e.y_bearing);
    set(cr, c);
    cairo_show_text(cr, s.c_str());
    cairo_restore(cr);
}

void noteSymbol(cairo_t* cr, double cx, double cy, double s, Color c) {
    cairo_save(cr);
    set(cr, c);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, -0.35);
    cairo_scale(cr, s * 0.30, s * 0.21);
    cairo_arc(cr, 0, 0, 1, 0, 2 * PI);
    cairo_restore(cr);
    cairo_fill(cr);
    double sx = cx + s * 0.27;
    cairo_rectangle(cr, sx - s * 0.05, cy - s * 0.95, s * 0.07, s * 0.95);
    cairo_fill(cr);
    cairo_move_to(cr, sx, cy - s * 0.95);
    cairo_curve_to(cr, sx + s * 0.35, cy - s * 0.75, sx + s * 0.45, cy - s * 0.5, sx + s * 0.28, cy - s * 0.25);
    cairo_curve_to(cr, sx + s * 0.32, cy - s * 0.5, sx + s * 0.2, cy - s * 0.62, sx, cy - s * 0.7);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace arte
