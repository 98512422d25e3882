// A scene of 200 display objects (images, rectangles, texts, groups and 10
// animated sprites) with 20 running transitions: what one frame costs to
// update, and to draw, against a raw SDL program drawing the same pictures
// through the same renderer: headless on the software canvas, and in the
// window (run under xvfb-run without a display) through SDL's renderer with
// textures, present included, in interleaved rounds.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <vector>

#include "internal.h"

using namespace engine;
using Clock = std::chrono::steady_clock;

namespace {

void writePng(const std::string& path, int w, int h, unsigned rgb) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, (rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255, 200));
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
}

double msPer(int n, const std::function<void()>& fn) {
    auto t0 = Clock::now();
    for (int i = 0; i < n; ++i) fn();
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count() / n;
}

struct Scene200 {
    int objects = 0;
    int tweens = 0;
    int sprites = 0;
};

Scene200 build(Engine& e) {
    Scene200 s;
    Node stage = e.display().stage();
    Id sheet = e.sprites().newGridSheet("cells.png", 64, 64, 8);
    std::vector<Node> groups;
    for (int g = 0; g < 10; ++g) {
        groups.push_back(e.display().newGroup(stage));
        ++s.objects;
    }
    for (int i = 0; s.objects < 190; ++i) {
        Node parent = groups[size_t(i % 10)];
        float x = float((i * 53) % 960), y = float((i * 97) % 700);
        Node n;
        switch (i % 4) {
            case 0: n = e.display().newImage(parent, "big.png", x, y); break;
            case 1: n = e.display().newImage(parent, "small.png", x, y); break;
            case 2: n = e.display().newRect(parent, x, y, 80, 40); break;
            case 3: {
                TextOptions o;
                o.text = "Créditos " + std::to_string(i);
                o.fontSize = 20;
                o.hasPosition = true, o.left = x, o.top = y;
                n = e.display().newText(parent, o);
                break;
            }
        }
        n.setAlpha(0.9f);
        ++s.objects;
        if (s.tweens < 20 && i % 3 == 0) {
            TweenOptions t;
            t.timeMs = 1e9;  // runs through the whole measurement
            e.transitions().to(n, TweenTarget{.x = x + 500, .alpha = 0.2f}, t);
            ++s.tweens;
        }
    }
    for (int i = 0; i < 10; ++i) {
        SequenceDef seq;
        seq.name = "run";
        seq.start = 1;
        seq.count = 8;
        seq.timeMs = 800;
        Sprite sp = e.sprites().newSprite(groups[size_t(i)], FrameSet{sheet, 1, 8}, {seq});
        sp.setPosition(100 + 80 * i, 600);
        if (i % 2) sp.setMirrored(true);
        sp.play();
        ++s.objects;
        ++s.sprites;
    }
    return s;
}

// The frame as a flat list of copies and fills, for drawing it by hand.
struct Cmd {
    SDL_Texture* tex;
    SDL_Rect src;
    bool whole;
    SDL_FRect dst;
    SDL_Color mod;
    int flip;
};

void collect(const Engine::Impl& m, Id id, const Xform& parent, float alpha, std::vector<Cmd>& out) {
    const NodeRec* n = m.node(id);
    if (!n || !n->visible || alpha * n->alpha <= 0) return;
    float a = alpha * n->alpha;
    Xform x = parent.then(Xform{n->xScale, n->yScale, n->x, n->y});
    if (n->kind == NodeKind::Group) {
        for (Id c : n->children) collect(m, c, x, a, out);
        return;
    }
    float l = -n->width / 2, t = -n->height / 2;
    float px = l, py = t, pw = n->width, ph = n->height;
    SDL_Texture* tex = nullptr;
    if (n->kind == NodeKind::Text) tex = n->textTexture;
    if (n->kind == NodeKind::Image || n->kind == NodeKind::Sprite)
        if (const TextureRec* r = m.texture(n->texture)) tex = r->texture;
    if (n->kind != NodeKind::Rectangle) px += n->picX, py += n->picY, pw = n->picW, ph = n->picH;
    Vec2 p = x.apply(px, py), q = x.apply(px + pw, py + ph);
    Cmd c{tex, {n->srcX, n->srcY, n->srcW, n->srcH}, n->kind == NodeKind::Text || n->srcW == 0,
          {std::min(p.x, q.x), std::min(p.y, q.y), std::abs(q.x - p.x), std::abs(q.y - p.y)},
          {Uint8(n->fill.r * 255), Uint8(n->fill.g * 255), Uint8(n->fill.b * 255), Uint8(a * 255)},
          x.sx < 0 ? SDL_FLIP_HORIZONTAL : 0};
    if (n->kind == NodeKind::Rectangle || tex) out.push_back(c);
}

void drawRaw(SDL_Renderer* r, const std::vector<Cmd>& cmds) {
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    for (const Cmd& c : cmds) {
        if (!c.tex) {
            SDL_SetRenderDrawColor(r, c.mod.r, c.mod.g, c.mod.b, c.mod.a);
            SDL_RenderFillRectF(r, &c.dst);
            continue;
        }
        SDL_SetTextureColorMod(c.tex, c.mod.r, c.mod.g, c.mod.b);
        SDL_SetTextureAlphaMod(c.tex, c.mod.a);
        if (c.flip)
            SDL_RenderCopyExF(r, c.tex, c.whole ? nullptr : &c.src, &c.dst, 0, nullptr, SDL_FLIP_HORIZONTAL);
        else
            SDL_RenderCopyF(r, c.tex, c.whole ? nullptr : &c.src, &c.dst);
    }
}

std::string minMedMax(std::vector<double> v, int decimals, const char* unit) {
    std::sort(v.begin(), v.end());
    char b[160];
    std::snprintf(b, sizeof b, "min %.*f  median %.*f  max %.*f %s", decimals, v.front(), decimals, v[v.size() / 2],
                  decimals, v.back(), unit);
    return b;
}

// The raw program's frame in the window: the same copies straight into the
// window (1024 x 768: the canvas fills it), then presented.
void drawRawWindow(Engine::Impl& m, const std::vector<Cmd>& cmds) {
    SDL_SetRenderTarget(m.renderer, nullptr);
    drawRaw(m.renderer, cmds);
    SDL_RenderPresent(m.renderer);
}

// Engine and raw frames in interleaved rounds of `frames` each; per frame ms.
void compare(const char* what, int rounds, int frames, const std::function<void()>& engineFrame,
             const std::function<void()>& rawFrame, size_t calls) {
    std::vector<double> engineMs, rawMs, ratio;
    for (int r = 0; r < rounds; ++r) {
        engineMs.push_back(msPer(frames, engineFrame));
        rawMs.push_back(msPer(frames, rawFrame));
        ratio.push_back(engineMs.back() / rawMs.back());
    }
    std::vector<double> sorted = ratio;
    std::sort(sorted.begin(), sorted.end());
    const double median = sorted[sorted.size() / 2];
    std::printf("  %s, %d rounds of %d frames each way, interleaved:\n", what, rounds, frames);
    std::printf("    engine frame               %s\n", minMedMax(engineMs, 3, "ms").c_str());
    std::printf("    raw SDL, same frame        %s   (%zu draw calls)\n", minMedMax(rawMs, 3, "ms").c_str(), calls);
    std::printf("    engine / raw               %s   (goal: median <= 1.3 x)  %s\n", minMedMax(ratio, 2, "x").c_str(),
                median <= 1.3 ? "ok" : "MISSED");
}

}  // namespace

int main() {
    setenv("SDL_AUDIODRIVER", "dummy", 0);  // the window's mixer needs no sound card
    std::string dir = (std::filesystem::temp_directory_path() / "tambolo_bench_engine").string();
    std::filesystem::create_directories(dir);
    writePng(dir + "/big.png", 128, 96, 0xc02030);
    writePng(dir + "/small.png", 32, 32, 0x30c020);
    writePng(dir + "/cells.png", 256, 128, 0x2030c0);

    for (bool headless : {true, false}) {
        EngineConfig c;
        c.headless = headless;
        c.assetDir = dir;
        c.dataDir = dir + "/data";
        Engine e(c);
        e.setEventSink([](double, const std::string&) {});
        Engine::Impl& m = e.impl();
        if (!headless && !m.window) {
            std::printf("window: none could be opened (no display?); run under xvfb-run for its figures\n");
            break;
        }
        Scene200 s = build(e);
        for (int i = 0; i < 30; ++i) {  // warm up: every picture decoded and made a texture
            e.step();
            m.drawFrame();
        }
        std::vector<Cmd> cmds;
        collect(m, m.root, Xform{}, 1, cmds);
        if (headless) {
            std::printf("engine core: a scene of %d display objects, %d running transitions, %d animated sprites\n",
                        s.objects, s.tweens, s.sprites);
            std::vector<double> update;
            for (int r = 0; r < 10; ++r) update.push_back(msPer(300, [&] { e.step(); }));
            std::printf("  update per frame             %s   (goal < 0.5 ms)  %s\n", minMedMax(update, 4, "ms").c_str(),
                        *std::max_element(update.begin(), update.end()) < 0.5 ? "ok" : "MISSED");
            compare("headless software canvas 1024x768", 10, 30, [&] { m.drawFrame(); },
                    [&] { drawRaw(m.renderer, cmds); }, cmds.size());
        } else {
            SDL_RendererInfo info{};
            SDL_GetRendererInfo(m.renderer, &info);
            char what[160];
            std::snprintf(what, sizeof what, "window %dx%d, SDL renderer \"%s\", textures, present included", m.windowW,
                          m.windowH, info.name);
            // The window loop's drawing, made to redraw the whole frame (the
            // scene moves everywhere anyway): into the picture it keeps, then
            // onto the window, and presented.
            compare(what, 10, 60,
                    [&] {
                        m.frameOutdated();
                        m.dirtyAll = true;
                        m.drawWindowFrame();
                        m.present();
                    },
                    [&] { drawRawWindow(m, cmds); }, cmds.size());
        }
    }
    return 0;
}
