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
#include "orchestra/tablafotogramas.h"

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

// Frame `frame` (1-based) of a frame-table atlas as a sprite shows it: its frame
// box centred on (x, y), mirrored about that centre when asked.
void drawFrame(cairo_t* cr, const fs::path& dir, const std::string& unit, int frame, double x, double y,
               bool mirror = false) {
    const tambolo::UnidadFotogramas* u = tambolo::buscarUnidadFotogramas(unit);
    const auto t = u->getSpriteSheetData();
    const auto& f = t.frames[frame - 1];
    cairo_surface_t* img = cairo_image_surface_create_from_png((dir / (unit + ".png")).c_str());
    cairo_save(cr);
    cairo_translate(cr, x, y);
    if (mirror) cairo_scale(cr, -1, 1);
    double px = -f.spriteSourceSize.width / 2.0 + f.spriteColorRect.x;
    double py = -f.spriteSourceSize.height / 2.0 + f.spriteColorRect.y;
    cairo_rectangle(cr, px, py, f.spriteColorRect.width, f.spriteColorRect.height);
    cairo_clip(cr);
    cairo_set_source_surface(cr, img, px - f.textureRect.x, py - f.textureRect.y);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(img);
}

// A still of the stage with every player on frame 1, curtain open, to judge the
// pictures together at their real places and sizes.
void stagePreview(const fs::path& dir, const fs::path& out) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1024, 768);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    auto image = [&](const std::string& name, double x, double y, bool centred, bool mirror = false) {
        cairo_surface_t* img = cairo_image_surface_create_from_png((dir / name).c_str());
        double w = cairo_image_surface_get_width(img), h = cairo_image_surface_get_height(img);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        if (mirror) cairo_scale(cr, -1, 1);
        cairo_set_source_surface(cr, img, centred ? -w / 2 : 0, centred ? -h / 2 : 0);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_surface_destroy(img);
    };
    auto sprite = [&](const std::string& unit, double x, double y, int frame, bool mirror = false) {
        drawFrame(cr, dir, unit, frame, x, y, mirror);
    };
    image("fondovacio.png", 512, 344, true);
    image("luzpiso02.png", 0, 0, false);
    struct M { const char* code; double x, y; const char* solo; double sx, sy; };
    const M roster[] = {{"timbal", 118, 95, "timbal_solo.png", 75, 130}, {"triangulo", 230, 80, nullptr, 0, 0},
                        {"platos", 322, 80, nullptr, 0, 0}, {"trompa", 420, 90, nullptr, 0, 0},
                        {"trombon", 538, 85, nullptr, 0, 0}, {"trompeta", 640, 90, nullptr, 0, 0},
                        {"tuba", 760, 95, nullptr, 0, 0}, {"bombo", 860, 80, "bombo_solo.png", 975, 100},
                        {"celesta", 122, 270, nullptr, 0, 0}, {"corno_ingles", 225, 237, nullptr, 0, 0},
                        {"clarinete", 400, 230, nullptr, 0, 0}, {"oboe", 310, 230, nullptr, 0, 0},
                        {"flauta", 550, 237, nullptr, 0, 0}, {"fagot", 750, 257, nullptr, 0, 0},
                        {"flautin", 660, 235, nullptr, 0, 0}, {"contrafagot", 875, 272, nullptr, 0, 0},
                        {"violin", 410, 410, nullptr, 0, 0}, {"viola", 325, 420, nullptr, 0, 0},
                        {"chelo", 240, 455, nullptr, 0, 0}, {"contrabajo", 140, 512, nullptr, 0, 0},
                        {"arpa", 740, 458, nullptr, 0, 0}, {"clavecin", 825, 515, "clavecin_solo.png", 900, 505}};
    for (const M& m : roster) {
        if (m.solo) image(m.solo, m.sx, m.sy, true);
        sprite(m.code, m.x, m.y, 1, std::string(m.code) == "fagot");
    }
    // the tenor: first grid cell
    {
        cairo_surface_t* img = cairo_image_surface_create_from_png((dir / "vocalone_sprite.png").c_str());
        cairo_save(cr);
        cairo_rectangle(cr, 615 - 53, 400 - 86.5, 106, 173);
        cairo_clip(cr);
        cairo_set_source_surface(cr, img, 615 - 53, 400 - 86.5);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_surface_destroy(img);
    }
    // the curtain, open, in its stage placement (frame 9 at 1532,772 212x768)
    {
        cairo_surface_t* img = cairo_image_surface_create_from_png((dir / "telon.png").c_str());
        for (int side = 0; side < 2; ++side) {
            cairo_save(cr);
            cairo_translate(cr, side ? 832 : 192, 304);
            if (side) cairo_scale(cr, -1, 1);
            cairo_rectangle(cr, -360, -384, 212, 768);
            cairo_clip(cr);
            cairo_set_source_surface(cr, img, -360 - 1532, -384 - 772);
            cairo_paint(cr);
            cairo_restore(cr);
        }
        cairo_surface_destroy(img);
    }
    image("tarima.png", 512, 344, true, true);
    sprite("director", 512, 547, 1);
    image("pergamino_arriba.png", 512, 70, true);
    const char* cubes[] = {"cubo01.png", "cubo02.png", "brillo03.png", "cubo04.png"};
    for (int i = 0; i < 4; ++i) image(cubes[i], 128 + 256 * i, 256, true);
    for (int i = 0; i < 3; ++i) image("batuta.png", 50 + 50 * i, 728, true);
    image("botonpausa.png", 974, 738, true);
    cairo_destroy(cr);
    cairo_surface_write_to_png(s, out.c_str());
    cairo_surface_destroy(s);
}

// Every player on frame 1 at the atlas's own resolution, side by side and
// labelled, to tell the instruments apart at a glance.
void lineUp(const fs::path& dir, const fs::path& out) {
    const char* units[] = {"violin", "viola", "chelo", "contrabajo", "arpa", "clavecin", "flauta", "flautin",
                           "oboe", "clarinete", "corno_ingles", "fagot", "contrafagot", "celesta", "trompa",
                           "trombon", "trompeta", "tuba", "timbal", "bombo", "platos", "triangulo"};
    const int cw = 320, ch = 340, cols = 8, n = sizeof units / sizeof units[0];
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cw * cols, ch * ((n + cols - 1) / cols));
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, 0.45, 0.3, 0.2);
    cairo_paint(cr);
    for (int i = 0; i < n; ++i) {
        const auto box = tambolo::buscarUnidadFotogramas(units[i])->getSpriteSheetData().frames[0].spriteSourceSize;
        drawFrame(cr, dir, units[i], 1, (i % cols) * cw + cw / 2.0, (i / cols) * ch + 5 + box.height / 2.0);
        cairo_select_font_face(cr, "sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, 14);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_move_to(cr, (i % cols) * cw + 8, (i / cols) * ch + ch - 10);
        cairo_show_text(cr, units[i]);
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
    stagePreview(dir, fs::path(argv[2]).parent_path() / "stage_preview.png");
    lineUp(dir, fs::path(argv[2]).parent_path() / "line_up.png");

    uintmax_t bytes = fs::file_size(dir / "TheRifleman.ttf");
    for (auto& im : all) bytes += fs::file_size(dir / im.name);
    std::printf("art pack: %zu pictures and the font, %.1f MB in %s\n", all.size(), bytes / 1e6, dir.c_str());
    return 0;
}
