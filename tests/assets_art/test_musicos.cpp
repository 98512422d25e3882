// Players of instruments that look alike from afar (the double reeds and the
// clarinet, the two bassoons, the flute and the piccolo) are told apart on
// stage: their figures, each brought to one size, differ in shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "orchestra/tablafotogramas.h"
#include "pack_png.h"

namespace {

constexpr int kW = 64, kH = 128;  // the common size the figures are brought to

// Frame 1 of a player, as its opaque part, cropped to that part and scaled to kW x kH.
std::vector<bool> figure(const std::string& unit) {
    std::vector<bool> out(size_t(kW) * kH, false);
    const tambolo::UnidadFotogramas* u = tambolo::buscarUnidadFotogramas(unit);
    EXPECT_NE(u, nullptr) << unit;
    if (!u) return out;
    const auto f = u->getSpriteSheetData().frames.at(0);
    cairo_surface_t* s = cairo_image_surface_create_from_png(packPath(unit + ".png").c_str());
    EXPECT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS) << unit;
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) return out;
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    auto opaque = [&](int x, int y) {
        return (*reinterpret_cast<const uint32_t*>(data + (f.textureRect.y + y) * stride + 4 * (f.textureRect.x + x)) >>
                24) >= 128;
    };
    int x0 = f.textureRect.width, y0 = f.textureRect.height, x1 = -1, y1 = -1;
    for (int y = 0; y < f.textureRect.height; ++y)
        for (int x = 0; x < f.textureRect.width; ++x)
            if (opaque(x, y)) {
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
            }
    if (x1 >= x0 && y1 >= y0)
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                out[size_t(y) * kW + x] = opaque(x0 + (x * (x1 - x0 + 1)) / kW, y0 + (y * (y1 - y0 + 1)) / kH);
    cairo_surface_destroy(s);
    return out;
}

// Intersection over union of two figures: 1 for the same shape.
double overlap(const std::vector<bool>& a, const std::vector<bool>& b) {
    size_t both = 0, either = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        both += a[i] && b[i];
        either += a[i] || b[i];
    }
    return either ? double(both) / either : 1;
}

TEST(Musicians, LookAlikeInstrumentsShowDifferentFigures) {
    const std::vector<std::vector<std::string>> groups = {
        {"oboe", "clarinete", "corno_ingles"}, {"fagot", "contrafagot"}, {"flauta", "flautin"}};
    for (const auto& g : groups)
        for (size_t i = 0; i < g.size(); ++i)
            for (size_t j = i + 1; j < g.size(); ++j) {
                // Drawn alike but for their colours, two of them overlap by more than 0.9.
                const double o = overlap(figure(g[i]), figure(g[j]));
                EXPECT_LE(o, 0.82) << g[i] << " and " << g[j] << " have nearly the same figure";
            }
}

}  // namespace
