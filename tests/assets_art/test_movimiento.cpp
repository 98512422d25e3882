// Every animation of the stage moves smoothly: from one frame to the next, as
// the sprite shows them in its frame box, no part of the figure jumps further
// than a few units. Looping sequences are checked across the loop too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "orchestra/tablafotogramas.h"
#include "pack_png.h"

namespace {

// The opaque part of one frame, in its frame box.
struct Silhouette {
    int w = 0, h = 0;
    std::vector<bool> on;
};

class Atlas {
public:
    explicit Atlas(const std::string& name) : s_(cairo_image_surface_create_from_png(packPath(name).c_str())) {
        ok_ = cairo_surface_status(s_) == CAIRO_STATUS_SUCCESS;
        if (!ok_) return;
        w_ = cairo_image_surface_get_width(s_);
        h_ = cairo_image_surface_get_height(s_);
        stride_ = cairo_image_surface_get_stride(s_);
        data_ = cairo_image_surface_get_data(s_);
    }
    ~Atlas() { cairo_surface_destroy(s_); }
    bool ok() const { return ok_; }
    bool opaque(int x, int y) const {
        if (x < 0 || y < 0 || x >= w_ || y >= h_) return false;
        return (*reinterpret_cast<const uint32_t*>(data_ + y * stride_ + 4 * x) >> 24) >= 128;
    }
    // The picture at (ax, ay, w x h) in the atlas, drawn at (ox, oy) of a box bw x bh.
    Silhouette frame(int ax, int ay, int w, int h, int ox, int oy, int bw, int bh) const {
        Silhouette s{bw, bh, std::vector<bool>(size_t(bw) * bh, false)};
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (ox + x >= 0 && ox + x < bw && oy + y >= 0 && oy + y < bh)
                    s.on[size_t(oy + y) * bw + ox + x] = opaque(ax + x, ay + y);
        return s;
    }

private:
    cairo_surface_t* s_;
    bool ok_ = false;
    int w_ = 0, h_ = 0, stride_ = 0;
    const unsigned char* data_ = nullptr;
};

// Distance from every point of the box to the nearest opaque point of s
// (two-pass chamfer with 3-4 weights, divided by 3: close to Euclidean).
std::vector<float> distanceTo(const Silhouette& s) {
    const float inf = std::numeric_limits<float>::max() / 4;
    std::vector<float> d(s.on.size());
    for (size_t i = 0; i < d.size(); ++i) d[i] = s.on[i] ? 0 : inf;
    auto at = [&](int x, int y) -> float& { return d[size_t(y) * s.w + x]; };
    for (int y = 0; y < s.h; ++y)
        for (int x = 0; x < s.w; ++x) {
            float& v = at(x, y);
            if (x > 0) v = std::min(v, at(x - 1, y) + 3);
            if (y > 0) {
                v = std::min(v, at(x, y - 1) + 3);
                if (x > 0) v = std::min(v, at(x - 1, y - 1) + 4);
                if (x + 1 < s.w) v = std::min(v, at(x + 1, y - 1) + 4);
            }
        }
    for (int y = s.h - 1; y >= 0; --y)
        for (int x = s.w - 1; x >= 0; --x) {
            float& v = at(x, y);
            if (x + 1 < s.w) v = std::min(v, at(x + 1, y) + 3);
            if (y + 1 < s.h) {
                v = std::min(v, at(x, y + 1) + 3);
                if (x + 1 < s.w) v = std::min(v, at(x + 1, y + 1) + 4);
                if (x > 0) v = std::min(v, at(x - 1, y + 1) + 4);
            }
        }
    for (float& v : d) v /= 3;
    return d;
}

// How far the figure moves between two frames: the largest distance from a
// point of either silhouette to the other (Hausdorff distance), in units.
double motion(const Silhouette& a, const Silhouette& b) {
    const auto da = distanceTo(a), db = distanceTo(b);
    double m = 0;
    for (size_t i = 0; i < a.on.size(); ++i) {
        if (b.on[i]) m = std::max(m, double(da[i]));
        if (a.on[i]) m = std::max(m, double(db[i]));
    }
    return m;
}

struct Sequence {
    const char* name;
    const char* atlas;
    const char* unit;  // frame table, or nullptr for a grid image
    int frames;
    bool loops;
    int cellW = 0, cellH = 0;
};

void PrintTo(const Sequence& s, std::ostream* os) { *os << s.name; }

const Sequence kSequences[] = {
    {"arpa", "arpa.png", "arpa", 12, true},
    {"bombo", "bombo.png", "bombo", 12, true},
    {"celesta", "celesta.png", "celesta", 12, true},
    {"chelo", "chelo.png", "chelo", 12, true},
    {"clarinete", "clarinete.png", "clarinete", 12, true},
    {"clavecin", "clavecin.png", "clavecin", 12, true},
    {"contrabajo", "contrabajo.png", "contrabajo", 12, true},
    {"contrafagot", "contrafagot.png", "contrafagot", 12, true},
    {"corno_ingles", "corno_ingles.png", "corno_ingles", 12, true},
    {"fagot", "fagot.png", "fagot", 12, true},
    {"flauta", "flauta.png", "flauta", 12, true},
    {"flautin", "flautin.png", "flautin", 12, true},
    {"oboe", "oboe.png", "oboe", 12, true},
    {"platos", "platos.png", "platos", 12, true},
    {"timbal", "timbal.png", "timbal", 12, true},
    {"triangulo", "triangulo.png", "triangulo", 12, true},
    {"trombon", "trombon.png", "trombon", 12, true},
    {"trompa", "trompa.png", "trompa", 12, true},
    {"trompeta", "trompeta.png", "trompeta", 12, true},
    {"tuba", "tuba.png", "tuba", 12, true},
    {"viola", "viola.png", "viola", 12, true},
    {"violin", "violin.png", "violin", 12, true},
    {"director", "director.png", "director", 11, true},
    {"director_saludo", "director_saludo.png", "director_saludo", 26, false},
    {"director_rotura", "director_romper_sprite.png", nullptr, 22, false, 330, 400},
    {"vocalone", "vocalone_sprite.png", nullptr, 18, true, 106, 173},
};

std::vector<Silhouette> framesOf(const Sequence& s) {
    std::vector<Silhouette> out;
    Atlas a(s.atlas);
    EXPECT_TRUE(a.ok()) << s.atlas;
    if (!a.ok()) return out;
    if (s.unit) {
        const tambolo::UnidadFotogramas* u = tambolo::buscarUnidadFotogramas(s.unit);
        EXPECT_NE(u, nullptr) << s.unit;
        if (!u) return out;
        const tambolo::TablaFotogramas t = u->getSpriteSheetData();
        for (int i = 0; i < s.frames && i < int(t.frames.size()); ++i) {
            const auto& f = t.frames[i];
            out.push_back(a.frame(f.textureRect.x, f.textureRect.y, f.textureRect.width, f.textureRect.height,
                                  f.spriteColorRect.x, f.spriteColorRect.y, f.spriteSourceSize.width,
                                  f.spriteSourceSize.height));
        }
    } else {
        auto [w, h] = pngSize(s.atlas);
        const int cols = w / s.cellW;
        for (int i = 0; i < s.frames; ++i)
            out.push_back(a.frame((i % cols) * s.cellW, (i / cols) * s.cellH, s.cellW, s.cellH, 0, 0, s.cellW, s.cellH));
    }
    return out;
}

class EveryAnimation : public ::testing::TestWithParam<Sequence> {};

TEST_P(EveryAnimation, MovesSmoothlyFromFrameToFrame) {
    const Sequence& s = GetParam();
    const std::vector<Silhouette> f = framesOf(s);
    ASSERT_EQ(int(f.size()), s.frames);
    const int steps = s.loops ? s.frames : s.frames - 1;
    std::vector<double> m;
    for (int i = 0; i < steps; ++i) m.push_back(motion(f[i], f[(i + 1) % s.frames]));
    // A step may be up to twice as long as the longer of its two neighbours
    // (plus a couple of units of drawing noise): motion that speeds up and
    // slows down passes, a jump does not.
    for (int i = 0; i < steps; ++i) {
        const bool hasBefore = s.loops || i > 0, hasAfter = s.loops || i + 1 < steps;
        double neighbours = 0;
        if (hasBefore) neighbours = std::max(neighbours, m[(i + steps - 1) % steps]);
        if (hasAfter) neighbours = std::max(neighbours, m[(i + 1) % steps]);
        EXPECT_LE(m[i], 2 * neighbours + 2)
            << s.name << " frame " << i + 1 << " to " << (i + 1) % s.frames + 1 << " moves " << m[i]
            << " units, its neighbours at most " << neighbours;
    }
}

INSTANTIATE_TEST_SUITE_P(Stage, EveryAnimation, ::testing::ValuesIn(kSequences),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
