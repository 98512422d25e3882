// The stage curtain: nine pictures of the left half, from closed to gathered,
// packed in one 2048 x 2048 sheet at the places the curtain's sheet options give.
#include "dibujo.h"

namespace arte {

namespace {

struct Trozo {
    int x, y, w, h;
};
// Where each frame's picture lies in the sheet (frame 1 closed, 9 gathered).
const Trozo kTelon[9] = {{2, 772, 682, 768},   {2, 2, 714, 768},    {686, 772, 624, 768},
                         {718, 2, 498, 768},   {1218, 2, 384, 768}, {1604, 2, 290, 768},
                         {1312, 772, 218, 768}, {1746, 772, 206, 768}, {1532, 772, 212, 768}};

// One half of red velvet, w wide and h high, hanging from its left edge.
// gather (0 closed .. 1 open) pulls the folds tighter and lifts the inner hem.
void velvet(cairo_t* cr, double w, double h, double gather) {
    const int folds = 11;
    double lift = gather * 160;  // how far the inner lower corner is drawn up
    // outline: straight top and outer edge, the inner edge curving up to the tie
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, w, 0);
    cairo_curve_to(cr, w, h * 0.5, w - gather * 30, h - lift * 1.2, w * (1 - 0.5 * gather), h - lift * 0.3);
    cairo_curve_to(cr, w * 0.5, h, w * 0.2, h, 0, h);
    cairo_close_path(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    // folds: a horizontal gradient repeating light and dark stripes
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, 0);
    for (int i = 0; i <= folds * 4; ++i) {
        double t = double(i) / (folds * 4);
        double phase = std::cos(t * folds * 2 * PI);
        double depth = 0.55 + 0.45 * phase;
        depth = std::pow(depth, 1.0 + gather);
        Color deep = rgb(0x3a0006), lit = rgb(0xd8202c);
        Color c = mix(deep, lit, depth);
        stop(p, t, c);
    }
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // soft vertical shading: darker at the top, lit by the footlights below
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_pattern_t* v = cairo_pattern_create_linear(0, 0, 0, h);
    stop(v, 0, rgb(0x000000, 0.55));
    stop(v, 0.25, rgb(0x000000, 0.1));
    stop(v, 0.8, rgb(0x000000, 0.0));
    stop(v, 1.0, rgb(0xff9040, 0.18));
    cairo_set_source(cr, v);
    cairo_fill(cr);
    cairo_pattern_destroy(v);
    // the inner edge is darker where the cloth turns away
    cairo_rectangle(cr, w - 24, 0, 24, h);
    fillH(cr, w - 24, w, rgb(0, 0), rgb(0x000000, 0.45));
    cairo_restore(cr);
    // golden fringe along the hem
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, 0, h - 6);
    cairo_curve_to(cr, w * 0.2, h - 6, w * 0.5, h - 6, w * (1 - 0.5 * gather), h - lift * 0.3 - 6);
    cairo_set_line_width(cr, 10);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, h - 14, 0, h);
    stop(g, 0, rgb(0xffe48a));
    stop(g, 1, rgb(0x9a6a12));
    cairo_set_source(cr, g);
    cairo_stroke(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
    // a tie-back cord once the half is gathered
    if (gather > 0.3) {
        double ty = h * 0.62;
        cairo_save(cr);
        cairo_move_to(cr, 0, ty - 10);
        cairo_curve_to(cr, w * 0.4, ty + 6, w * 0.8, ty + 6, w + 2, ty - 4);
        cairo_set_line_width(cr, 9);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        set(cr, rgb(0xe8b840));
        cairo_stroke(cr);
        ellipse(cr, w * 0.82, ty + 8, 11, 16);
        fillGold(cr, w * 0.82 - 11, ty, w * 0.82 + 11, ty + 24);
        cairo_restore(cr);
    }
}

}  // namespace

void addCurtain(std::vector<Imagen>& out) {
    out.push_back({"telon.png", 2048, 2048, [](cairo_t* cr) {
                       for (int k = 0; k < 9; ++k) {
                           const Trozo& t = kTelon[k];
                           double gather = (682.0 - std::min(682, t.w)) / (682.0 - 206.0);
                           if (k == 1) gather = 0;  // a touch wider than closed: the halves still overlap
                           cairo_save(cr);
                           cairo_rectangle(cr, t.x, t.y, t.w, t.h);
                           cairo_clip(cr);
                           cairo_translate(cr, t.x, t.y);
                           velvet(cr, t.w, t.h, std::clamp(gather, 0.0, 1.0));
                           cairo_restore(cr);
                       }
                   }});
}

}  // namespace arte
