// The four cube pictures and their highlights are told apart without colour:
// seen through a simulation of the three kinds of dichromacy (Machado, Oliveira
// and Fernandes 2009, full severity), every two cubes still differ clearly over
// a share of the picture, and each highlight carries the very symbol of its own
// cube, not another's.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "pack_png.h"

namespace {

struct Rgb {
    double r, g, b;
};

using Matrix = std::array<std::array<double, 3>, 3>;

struct Simulation {
    const char* name;
    Matrix m;  // on linear RGB
};

const Simulation kSimulations[] = {
    {"protanopia", {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia", {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopia", {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}}},
};

double toLinear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
double toSrgb(double c) {
    c = std::clamp(c, 0.0, 1.0);
    return c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
}

// The picture as the player sees it on the stage's dark red curtain, through
// one simulation: sRGB values 0..1, row by row.
struct Picture {
    int w = 0, h = 0;
    std::vector<Rgb> px;
};

Picture seen(const std::string& name, const Matrix& m) {
    Picture p;
    cairo_surface_t* s = cairo_image_surface_create_from_png(packPath(name).c_str());
    EXPECT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS) << name;
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) return p;
    p.w = cairo_image_surface_get_width(s);
    p.h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    const Rgb curtain{0.45, 0.05, 0.06};
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x) {
            const uint32_t v = *reinterpret_cast<const uint32_t*>(data + y * stride + 4 * x);
            const double a = (v >> 24) / 255.0;  // premultiplied: colour + (1 - a) * background
            const Rgb c{((v >> 16) & 255) / 255.0 + (1 - a) * curtain.r, ((v >> 8) & 255) / 255.0 + (1 - a) * curtain.g,
                        (v & 255) / 255.0 + (1 - a) * curtain.b};
            const double l[3] = {toLinear(c.r), toLinear(c.g), toLinear(c.b)};
            double o[3];
            for (int i = 0; i < 3; ++i) o[i] = m[i][0] * l[0] + m[i][1] * l[1] + m[i][2] * l[2];
            p.px.push_back({toSrgb(o[0]), toSrgb(o[1]), toSrgb(o[2])});
        }
    cairo_surface_destroy(s);
    return p;
}

double distance(const Rgb& a, const Rgb& b) {
    return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b));
}

// Share of the picture where two pictures differ by more than a third of the
// colour range: what a glance takes as "not the same".
double shareApart(const Picture& a, const Picture& b) {
    if (a.px.size() != b.px.size() || a.px.empty()) return 0;
    size_t n = 0;
    for (size_t i = 0; i < a.px.size(); ++i) n += distance(a.px[i], b.px[i]) > 0.33;
    return double(n) / a.px.size();
}

// The outlines of a picture: how sharply its brightness changes at each pixel.
// Colour falls out; the symbol's edges (and the cube's rim) stay.
std::vector<double> outlines(const Picture& p) {
    std::vector<double> l, g(p.px.size(), 0.0);
    for (const Rgb& c : p.px) l.push_back(0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b);
    for (int y = 1; y + 1 < p.h; ++y)
        for (int x = 1; x + 1 < p.w; ++x) {
            const int i = y * p.w + x;
            g[i] = std::abs(l[i + 1] - l[i - 1]) + std::abs(l[i + p.w] - l[i - p.w]);
        }
    return g;
}

// Normalised cross-correlation of two pictures' outlines: 1 for the same shapes.
double likeness(const Picture& a, const Picture& b) {
    const auto x = outlines(a), y = outlines(b);
    if (x.size() != y.size() || x.empty()) return 0;
    double mx = 0, my = 0;
    for (size_t i = 0; i < x.size(); ++i) mx += x[i], my += y[i];
    mx /= x.size(), my /= y.size();
    double sxy = 0, sxx = 0, syy = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        sxy += (x[i] - mx) * (y[i] - my);
        sxx += (x[i] - mx) * (x[i] - mx);
        syy += (y[i] - my) * (y[i] - my);
    }
    return sxx > 0 && syy > 0 ? sxy / std::sqrt(sxx * syy) : 0;
}

std::string cubeFile(int k) { return "cubo0" + std::to_string(k) + ".png"; }
std::string highlightFile(int k) { return "brillo0" + std::to_string(k) + ".png"; }

void PrintTo(const Simulation& s, std::ostream* os) { *os << s.name; }

class CubesWithoutColour : public ::testing::TestWithParam<Simulation> {};

TEST_P(CubesWithoutColour, EveryTwoCubesAndEveryTwoHighlightsStayApart) {
    const Matrix& m = GetParam().m;
    for (auto file : {cubeFile, highlightFile})
        for (int a = 1; a <= 4; ++a)
            for (int b = a + 1; b <= 4; ++b) {
                const double share = shareApart(seen(file(a), m), seen(file(b), m));
                EXPECT_GE(share, 0.06) << file(a) << " and " << file(b) << " differ over only " << share * 100
                                       << "% of the picture";
            }
}

// Each highlight looks more like its own cube than like any other: it carries
// the same symbol in the same place.
TEST_P(CubesWithoutColour, EachHighlightLooksMostLikeItsOwnCube) {
    const Matrix& m = GetParam().m;
    for (int k = 1; k <= 4; ++k) {
        const Picture h = seen(highlightFile(k), m);
        const double own = likeness(h, seen(cubeFile(k), m));
        for (int j = 1; j <= 4; ++j) {
            if (j == k) continue;
            const double other = likeness(h, seen(cubeFile(j), m));
            EXPECT_GE(own, other + 0.1) << highlightFile(k) << " looks like " << cubeFile(j) << " (" << other
                                        << ") about as much as like " << cubeFile(k) << " (" << own << ")";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Dichromacy, CubesWithoutColour, ::testing::ValuesIn(kSimulations),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
