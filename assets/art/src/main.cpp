// The art generator: draws every picture of the stand-in pack with Cairo.
//   tambolo_art_gen OUT_DIR CONTACT_SHEET.png FONT.ttf
// Writes OUT_DIR/<name>.png for every picture, copies the font to
// OUT_DIR/TheRifleman.ttf and writes one labelled contact sheet of it all.
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <thread>

#include "dibujo.h"

namespace fs = std::filesystem;
using namespace arte;

namespace {

bool writePicture(const Imagen& im, const fs::path& dir, std::string& error) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, im.w, im.h);
    cairo_t* cr = cairo_create(s);
    im.draw(cr);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    fs::path tmp = dir / (im.name + ".tmp");
    cairo_status_t st = cairo_surface_write_to_png(s, tmp.c_str());
    cairo_surface_destroy(s);
    if (st != CAIRO_STATUS_SUCCESS) {
        error = im.name + ": " + cairo_status_to_string(st);
        return false;
    }
    fs::rename(tmp, dir / im.name);
    return true;
}

void contactSheet(const std::vector<Imagen>& all, const fs::path& dir, const fs::path& out) {
    const int cw = 170, ch = 150, cols = 12;
    int rows = (int(all.size()) + cols - 1) / cols;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cw * cols, ch * rows);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, 0.18, 0.16, 0.2);
    cairo_paint(cr);
    for (size_t i = 0; i < all.size(); ++i) {
        int cx = int(i % cols) * cw, cy = int(i / cols) * ch;
        // checkerboard so that transparency shows
        for (int yy = 0; yy < 120; yy += 10)
            for (int xx = 0; xx < cw - 10; xx += 10) {
                bool dark = ((xx + yy) / 10) % 2;
                cairo_set_source_rgb(cr, dark ? 0.35 : 0.45, dark ? 0.35 : 0.45, dark ? 0.38 : 0.48);
                cairo_rectangle(cr, cx + 5 + xx, cy + 5 + yy, 10, 10);
                cairo_fill(cr);
            }
        cairo_surface_t* img = cairo_image_surface_create_from_png((dir / all[i].name).c_str());
        if (cairo_surface_status(img) == CAIRO_STATUS_SUCCESS) {
            double iw = cairo_image_surface_get_width(img), ih = cairo_image_surface_get_height(img);
            double k = std::min((cw - 10) / iw, 120 / ih);
            cairo_save(cr);
            cairo_translate(cr, cx + 5 + ((cw - 10) - iw * k) / 2, cy + 5 + (120 - ih * k) / 2);
            cairo_scale(cr, k, k);
            cairo_set_source_surface(cr, img, 0, 0);
            cairo_paint(cr);
            cairo_restore(cr);
        }
        cairo_surface_destroy(img);
        char label[160];
        std::snprintf(label, sizeof label, "%s %dx%d", all[i].name.c_str(), all[i].w, all[i].h);
        cairo_select_font_face(cr, "sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, 9);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_move_to(cr, cx + 5, cy + 138);
        cairo_show_text(cr, label);
    }
    cairo_destroy(cr);
    cairo_surface_write_to_png(s, out.c_str());
    cairo_surface_destroy(s);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s OUT_DIR CONTACT_SHEET.png FONT.ttf\n", argv[0]);
        return 2;
    }
    fs::path dir = argv[1];
    fs::create_directories(dir);

    std::vector<Imagen> all;
    addCurtain(all);
    addProps(all);
    addFigures(all);

    std::atomic<size_t> next{0};
    std::mutex m;
    std::vector<std::string> errors;
    unsigned n = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < n; ++t)
        pool.emplace_back([&] {
            for (size_t i; (i = next++) < all.size();) {
                std::string e;
                if (!writePicture(all[i], dir, e)) {
                    std::lock_guard<std::mutex> g(m);
                    errors.push_back(e);
                }
            }
        });
    for (auto& t : pool) t.join();
    for (auto& e : errors) std::fprintf(stderr, "art: cannot write %s\n", e.c_str());
    if (!errors.empty()) return 1;

    std::error_code ec;
    fs::copy_file(argv[3], dir / "TheRifleman.ttf", fs::copy_options::overwrite_existing, ec);
    if (ec) {
        std::fprintf(stderr, "art: cannot copy the font %s: %s\n", argv[3], ec.message().c_str());
        return 1;
    }
    contactSheet(all, dir, argv[2]);

    uintmax_t bytes = fs::file_size(dir / "TheRifleman.ttf");
    for (auto& im : all) bytes += fs::file_size(dir / im.name);
    std::printf("art pack: %zu pictures and the font, %.1f MB in %s\n", all.size(), bytes / 1e6, dir.c_str());
    return 0;
}
