// Drawing through SDL's renderer. Headless: a software renderer on a surface
// of the configured window size (the same bytes every run). Window: SDL's
// renderer on the window. Either way the whole window is drawn: the canvas
// scaled uniformly and centred, and whatever lies beyond its edges in the
// bands, all with nearest-neighbour scaling.
//
// During a cross-fade each scene's view is drawn as one picture: the old one
// whole, then the new one drawn whole into a picture of its own and laid over
// it at the fade's opacity, so no object of either turns see-through on its own.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <unordered_map>

#include "internal.h"
#include "media/files.h"
#include "png_write.h"
#include "scene_impl.h"

namespace engine {

namespace {
// The window rectangle an object (not a group) may touch, given its
// transform to window pixels: a rectangle's box with the outline's outer
// half; the picture of an image, sprite or text (a sprite's frame box is
// larger than what it draws).
Rect windowRect(const NodeRec& n, const Xform& x) {
    const float left = -n.width / 2, top = -n.height / 2;
    Vec2 a, b;
    if (n.kind == NodeKind::Rectangle) {
        const float s = n.strokeWidth / 2;
        a = x.apply(left - s, top - s), b = x.apply(left + n.width + s, top + n.height + s);
    } else {
        a = x.apply(left + n.picX, top + n.picY), b = x.apply(left + n.picX + n.picW, top + n.picY + n.picH);
    }
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

Uint8 to8(float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

void makeSoftwareCanvas(Engine::Impl& m) {
    m.surface = SDL_CreateRGBSurfaceWithFormat(0, m.windowW, m.windowH, 32, SDL_PIXELFORMAT_RGB888);
    if (m.surface) m.renderer = SDL_CreateSoftwareRenderer(m.surface);
    if (!m.renderer) m.engine.console(std::string("no software renderer: ") + SDL_GetError());
}
// A GL renderer whose GL is itself drawn in software (no graphics hardware:
// a virtual machine, a virtual X server) spends several times what SDL's own
// software renderer spends on the same frame.
bool emulatedGpu(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::strncmp(info.name, "opengl", 6) != 0)
        return false;
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(0x1F01 /* GL_RENDERER */) : nullptr;
    if (!name) return false;
    const std::string gl = reinterpret_cast<const char*>(name);
    for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast", "SwiftShader"})
        if (gl.find(soft) != std::string::npos) return true;
    return false;
}
// Whether GL here can only be drawn in software, known without making a GL
// context: on Linux a GPU shows as a device node (DRM or NVIDIA's own), and
// Mesa may be told to draw in software. Making a GL renderer only to find
// it emulated leaves the GL driver and its code generator mapped for the
// rest of the run (tens of MB), so where the answer is known it is not made.
bool noGraphicsHardware() {
#ifdef __linux__
    const char* soft = std::getenv("LIBGL_ALWAYS_SOFTWARE");
    if (soft && *soft && std::strcmp(soft, "0") != 0) return true;
    std::error_code ec;
    for (const char* folder : {"/dev/dri", "/dev"}) {
        for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0 || name.rfind("nvidia", 0) == 0)
                return false;
        }
    }
    return true;
#else
    return false;
#endif
}
}  // namespace

void Engine::Impl::initRenderer() {
    if (config.headless) {
        makeSoftwareCanvas(*this);
    } else if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        engine.console(std::string("no display, drawing off screen: ") + SDL_GetError());
        makeSoftwareCanvas(*this);
    } else {
        window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowW, windowH,
                                  SDL_WINDOW_RESIZABLE);
        // Unless a renderer was asked for by name (SDL_RENDER_DRIVER), GL drawn
        // in software gives way to SDL's software renderer, which then shows
        // its frames straight into the window.
        const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
        const bool chooseFreely = !(asked && *asked);
        if (chooseFreely && noGraphicsHardware()) {
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        } else if (window) {
            renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        }
        if (renderer && chooseFreely && emulatedGpu(renderer)) {
            SDL_DestroyRenderer(renderer);
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
            renderer = nullptr;
        }
        if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        if (!window || !renderer) {
            engine.console(std::string("no window, drawing off screen: ") + SDL_GetError());
            if (renderer) SDL_DestroyRenderer(renderer);
            if (window) SDL_DestroyWindow(window);
            renderer = nullptr, window = nullptr;
            SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
            makeSoftwareCanvas(*this);
        } else {
            SDL_GetWindowSize(window, &windowW, &windowH);
        }
    }
    if (renderer) SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info;
    softwareRenderer = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && info.name &&
                       std::strcmp(info.name, "software") == 0;
}

Xform stageToWindow(int windowW, int windowH) {
    Rect r = letterboxRect(windowW, windowH);
    return {r.width / kCanvasWidth, r.height / kCanvasHeight, r.x, r.y};
}

Rect visibleStage(int windowW, int windowH) {
    Xform x = stageToWindow(windowW, windowH);
    return {-x.tx / x.sx, -x.ty / x.sy, float(std::max(1, windowW)) / x.sx, float(std::max(1, windowH)) / x.sy};
}

SDL_Texture* Engine::Impl::pictureTarget(int slot, int w, int h) {
    Offscreen& o = offscreen[slot];
    if (o.texture && (o.w != w || o.h != h)) {
        SDL_DestroyTexture(o.texture);
        o.texture = nullptr;
    }
    if (!o.texture) {
        o.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!o.texture) return nullptr;
        o.w = w, o.h = h;
        SDL_SetTextureBlendMode(o.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(o.texture, SDL_ScaleModeNearest);
    }
    return o.texture;
}

void Engine::Impl::drawFrame() {
    if (root && images) prefetchPictures(root);  // decoded side by side, joined as drawn
    uploadedThisFrame = 0;
    renderStage(nullptr, windowW, windowH);
}

void Engine::Impl::renderStage(SDL_Texture* out, int w, int h) {
    if (!renderer) return;
    needsDraw = false;
    SDL_SetRenderTarget(renderer, out);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    const NodeRec* r = node(root);
    if (!r || !r->visible || r->alpha <= 0) return;
    const Xform view = stageToWindow(w, h).then(Xform{r->xScale, r->yScale, r->x, r->y});
    for (Id c : r->children) {
        if (c == sceneLayer)
            drawScenes(view, r->alpha, out, w, h);
        else
            drawNode(c, view, r->alpha);
    }
}

void Engine::Impl::drawScenes(const Xform& parent, float parentAlpha, SDL_Texture* out, int w, int h) {
    const NodeRec* layer = node(sceneLayer);
    if (!layer || !layer->visible || layer->alpha <= 0) return;
    const SceneManager::Impl& sm = scenes->impl();
    const Xform x = parent.then(Xform{layer->xScale, layer->yScale, layer->x, layer->y});
    const float a = parentAlpha * layer->alpha;
    const Id to = sm.fading ? sm.viewOf(sm.current) : kNoId;
    const NodeRec* toRec = node(to);
    if (!toRec) {
        for (Id c : layer->children) drawNode(c, x, a);
        return;
    }
    // The old picture whole (none: the first scene fades in from black) ...
    const Id from = sm.viewOf(sm.fadingFrom);
    for (Id c : layer->children)
        if (c != to) drawNode(c, x, a, c == from);
    // ... and the new one whole, over it at the fade's opacity.
    SDL_Texture* pic = toRec->visible && toRec->alpha > 0 ? pictureTarget(0, w, h) : nullptr;
    if (!pic) {
        drawNode(to, x, a);  // no offscreen picture: fade object by object
        return;
    }
    SDL_SetRenderTarget(renderer, pic);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    drawNode(to, x, a, true);
    SDL_SetRenderTarget(renderer, out);
    SDL_SetTextureAlphaMod(pic, to8(toRec->alpha));
    SDL_RenderCopy(renderer, pic, nullptr, nullptr);
}

void Engine::Impl::present() {
    if (window && renderer) SDL_RenderPresent(renderer);
}

void Engine::Impl::drawNode(Id id, const Xform& parent, float parentAlpha, bool whole) {
    const NodeRec* n = node(id);
    if (!n || !n->visible) return;
    float a = parentAlpha * (whole ? 1.0f : n->alpha);
    if (a <= 0) return;
    Xform x = parent.then(Xform{n->xScale, n->yScale, n->x, n->y});
    auto toCanvas = [&](float lx, float ly, float w, float h) {
        Vec2 p = x.apply(lx, ly), q = x.apply(lx + w, ly + h);
        return SDL_FRect{std::min(p.x, q.x), std::min(p.y, q.y), std::fabs(q.x - p.x), std::fabs(q.y - p.y)};
    };
    // Nothing of it would reach the window (a star fallen off the screen),
    // or the part of it being redrawn.
    if (n->kind != NodeKind::Group) {
        const Rect r = windowRect(*n, x);
        const float x0 = float(std::max(0, cullX0)), y0 = float(std::max(0, cullY0));
        const float x1 = float(std::min(windowW, cullX1)), y1 = float(std::min(windowH, cullY1));
        if (r.x + r.width < x0 - 1 || r.y + r.height < y0 - 1 || r.x > x1 + 1 || r.y > y1 + 1) return;
    }
    float left = -n->width / 2, top = -n->height / 2;
    switch (n->kind) {
        case NodeKind::Group:
            for (Id c : n->children) drawNode(c, x, a);
            return;
        case NodeKind::Rectangle: {
            SDL_FRect r = toCanvas(left, top, n->width, n->height);
            SDL_SetRenderDrawColor(renderer, to8(n->fill.r), to8(n->fill.g), to8(n->fill.b), to8(n->fill.a * a));
            if (n->fill.a > 0) SDL_RenderFillRectF(renderer, &r);
            if (n->strokeWidth > 0 && n->stroke.a > 0) {
                // The outline straddles the edge, half inside, half outside.
                float s = n->strokeWidth, h = s / 2;
                SDL_FRect bands[4] = {
                    toCanvas(left - h, top - h, n->width + s, s),
                    toCanvas(left - h, top + n->height - h, n->width + s, s),
                    toCanvas(left - h, top + h, s, n->height - s),
                    toCanvas(left + n->width - h, top + h, s, n->height - s),
                };
                SDL_SetRenderDrawColor(renderer, to8(n->stroke.r), to8(n->stroke.g), to8(n->stroke.b),
                                       to8(n->stroke.a * a));
                SDL_RenderFillRectsF(renderer, bands, 4);
            }
            return;
        }
        case NodeKind::Image:
        case NodeKind::Sprite:
        case NodeKind::Text: {
            SDL_Texture* tex = nullptr;
            if (n->kind == NodeKind::Text) {
                tex = n->textTexture;
            } else if (n->texture != kNoId) {
                // Headless joins a picture still decoding; the window never
                // waits for one: it shows from the first frame it is ready
                // (a scene fades in from nothing, so a frame or two late).
                tex = readyTexture(n->texture, config.headless);
                if (!tex && !config.headless) needsDraw = true;
            }
            if (!tex || n->picW <= 0 || n->picH <= 0) return;
            SDL_FRect dst = toCanvas(left + n->picX, top + n->picY, n->picW, n->picH);
            if (dst.w <= 0 || dst.h <= 0) return;
            SDL_SetTextureColorMod(tex, to8(n->fill.r), to8(n->fill.g), to8(n->fill.b));
            SDL_SetTextureAlphaMod(tex, to8(n->fill.a * a));
            if (n->kind != NodeKind::Text) {
                const TextureRec* t = texture(n->texture);
                const bool copy = t && t->opaque && to8(n->fill.a * a) == 255;
                SDL_SetTextureBlendMode(tex, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            }
            int flip = (x.sx < 0 ? SDL_FLIP_HORIZONTAL : 0) | (x.sy < 0 ? SDL_FLIP_VERTICAL : 0);
            SDL_Rect src{n->srcX, n->srcY, n->srcW, n->srcH};
            const SDL_Rect* srcp = (n->kind != NodeKind::Text && n->srcW > 0 && n->srcH > 0) ? &src : nullptr;
            if (flip)
                SDL_RenderCopyExF(renderer, tex, srcp, &dst, 0, nullptr, SDL_RendererFlip(flip));
            else
                SDL_RenderCopyF(renderer, tex, srcp, &dst);
            return;
        }
    }
}


namespace {
struct Digest {
    std::uint64_t h = 1469598103934665603ull;
    void add(std::uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            h ^= (v >> (8 * i)) & 0xff;
            h *= 1099511628211ull;
        }
    }
    void add(float v) {
        std::uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        add(std::uint64_t(bits));
    }
};

using Shown = Engine::Impl::Shown;
bool overlaps(const Shown& a, const Shown& b) { return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1; }
double area(const Shown& s) { return double(s.x1 - s.x0) * (s.y1 - s.y0); }
// The smallest rectangle holding both.
Shown unite(Shown a, const Shown& b) {
    a.x0 = std::min(a.x0, b.x0), a.y0 = std::min(a.y0, b.y0);
    a.x1 = std::max(a.x1, b.x1), a.y1 = std::max(a.y1, b.y1);
    return a;
}
}  // namespace

void Engine::Impl::collectShown(std::vector<Shown>& out) const {
    out.clear();
    // The same walk as the drawing's: hidden or transparent subtrees show
    // nothing, whatever changes inside them, nor does an object wholly
    // beyond the window (a star fallen off the screen).
    Id previous = kNoId;
    std::function<void(Id, const Xform&, float)> visit = [&](Id id, const Xform& parent, float parentAlpha) {
        const NodeRec* n = node(id);
        if (!n || !n->visible || n->alpha <= 0) return;
        const Xform x = parent.then(Xform{n->xScale, n->yScale, n->x, n->y});
        const float a = parentAlpha * n->alpha;
        if (n->kind == NodeKind::Group) {
            for (Id c : n->children) visit(c, x, a);
            return;
        }
        Rect r = windowRect(*n, x);
        Shown s;
        s.id = id;
        // Whole pixels around it, with one to spare for the renderer's rounding.
        s.x0 = std::max(0, int(std::floor(r.x)) - 1);
        s.y0 = std::max(0, int(std::floor(r.y)) - 1);
        s.x1 = std::min(windowW, int(std::ceil(r.x + r.width)) + 1);
        s.y1 = std::min(windowH, int(std::ceil(r.y + r.height)) + 1);
        if (s.x0 >= s.x1 || s.y0 >= s.y1) return;
        Digest d;
        d.add(std::uint64_t(n->kind) << 32 | n->textRevision);
        d.add(std::uint64_t(previous));  // its place in the drawing order
        for (float v : {x.sx, x.sy, x.tx, x.ty, a, n->width, n->height, n->fill.r, n->fill.g, n->fill.b, n->fill.a,
                        n->stroke.r, n->stroke.g, n->stroke.b, n->stroke.a, n->strokeWidth, n->picX, n->picY, n->picW,
                        n->picH})
            d.add(v);
        d.add(std::uint64_t(n->texture));
        if (const TextureRec* t = texture(n->texture)) d.add(std::uint64_t(t->texture ? 1 : 0));  // shows once its upload is done
        d.add(std::uint64_t(std::uint32_t(n->srcX)) << 32 | std::uint32_t(n->srcY));
        d.add(std::uint64_t(std::uint32_t(n->srcW)) << 32 | std::uint32_t(n->srcH));
        s.digest = d.h;
        if (n->kind != NodeKind::Rectangle) {
            float srcW = float(n->srcW), srcH = float(n->srcH);
            if (n->kind == NodeKind::Text) {
                srcW = float(n->textW), srcH = float(n->textH);
            } else if (n->srcW <= 0 || n->srcH <= 0) {
                const TextureRec* t = texture(n->texture);
                srcW = t ? float(t->width) : 0, srcH = t ? float(t->height) : 0;
            }
            s.resampled = std::fabs(x.sx * n->picW - srcW) > 1e-3f || std::fabs(x.sy * n->picH - srcH) > 1e-3f;
        }
        out.push_back(s);
        previous = id;
    };
    const NodeRec* r = node(root);
    if (r) visit(root, stageToWindow(windowW, windowH), 1);
}

bool Engine::Impl::frameOutdated() {
    // Pictures decoded since the last frame get their textures (within the
    // frame's share), shown or not, so their pixels go and they show.
    if (images && !config.headless) {
        uploadedThisFrame = 0;
        uploadDecodedPictures();
    }
    collectShown(shownNow);
    const bool fading = scenes && scenes->impl().fading;
    bool same = drawnW == windowW && drawnH == windowH && !fading && !drawnFading &&
                shownNow.size() == shownDrawn.size();
    for (size_t i = 0; same && i < shownNow.size(); ++i)
        same = shownNow[i].id == shownDrawn[i].id && shownNow[i].digest == shownDrawn[i].digest;
    if (same) return false;
    // Where the two frames differ: each object that came, went or changed,
    // where it was and where it is.
    dirty.clear();
    dirtyAll = drawnW != windowW || drawnH != windowH || fading || drawnFading;
    if (!dirtyAll) {
        std::unordered_map<Id, const Shown*> before;
        before.reserve(shownDrawn.size());
        for (const Shown& s : shownDrawn) before[s.id] = &s;
        for (const Shown& s : shownNow) {
            auto it = before.find(s.id);
            if (it == before.end()) {
                dirty.push_back(s);
                continue;
            }
            if (it->second->digest != s.digest) {
                dirty.push_back(s);
                dirty.push_back(*it->second);
            }
            before.erase(it);
        }
        for (auto& [id, s] : before) dirty.push_back(*s);
        // Two overlapping rectangles become one where that draws no more than
        // the two would; many, or most of the window, is the whole window.
        auto joinCheap = [&] {
            for (bool merged = true; merged;) {
                merged = false;
                for (size_t a = 0; a < dirty.size() && !merged; ++a)
                    for (size_t b = a + 1; b < dirty.size(); ++b)
                        if (overlaps(dirty[a], dirty[b]) &&
                            area(unite(dirty[a], dirty[b])) <= area(dirty[a]) + area(dirty[b])) {
                            dirty[a] = unite(dirty[a], dirty[b]);
                            dirty.erase(dirty.begin() + long(b));
                            merged = true;
                            break;
                        }
            }
        };
        joinCheap();
        // SDL's software renderer samples a scaled or mirrored picture from
        // where its visible part starts: such a picture is redrawn whole, by
        // every rectangle that touches it.
        for (bool grown = softwareRenderer; grown;) {
            grown = false;
            for (const Shown& p : shownNow) {
                if (!p.resampled) continue;
                for (Shown& d : dirty)
                    if (overlaps(p, d) && !(p.x0 >= d.x0 && p.y0 >= d.y0 && p.x1 <= d.x1 && p.y1 <= d.y1)) {
                        d = unite(d, p);
                        grown = true;
                    }
            }
            if (grown) joinCheap();
        }
        double total = 0;
        for (const Shown& s : dirty) total += area(s);
        dirtyAll = dirty.size() > 64 || total > 0.7 * double(windowW) * windowH;
    }
    shownDrawn.swap(shownNow);
    drawnW = windowW, drawnH = windowH;
    drawnFading = fading;
    return true;
}

void Engine::Impl::drawWindowFrame() {
    SDL_Texture* kept = renderer ? pictureTarget(2, windowW, windowH) : nullptr;
    if (!kept) {
        drawFrame();
        return;
    }
    if (kept != keptFrame) {  // made anew: it holds nothing yet
        keptFrame = kept;
        SDL_SetTextureBlendMode(kept, SDL_BLENDMODE_NONE);
        dirtyAll = true;
    }
    if (dirtyAll) {
        renderStage(kept, windowW, windowH);
    } else {
        SDL_SetRenderTarget(renderer, kept);
        for (const Shown& d : dirty) {
            const SDL_Rect clip{d.x0, d.y0, d.x1 - d.x0, d.y1 - d.y0};
            SDL_RenderSetClipRect(renderer, &clip);
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
            SDL_RenderFillRect(renderer, &clip);
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
            cullX0 = d.x0, cullY0 = d.y0, cullX1 = d.x1, cullY1 = d.y1;
            const NodeRec* r = node(root);
            if (r && r->visible && r->alpha > 0) {
                const Xform view = stageToWindow(windowW, windowH).then(Xform{r->xScale, r->yScale, r->x, r->y});
                for (Id c : r->children) drawNode(c, view, r->alpha);
            }
        }
        cullX0 = 0, cullY0 = 0, cullX1 = 1 << 30, cullY1 = 1 << 30;
        SDL_RenderSetClipRect(renderer, nullptr);
    }
    dirty.clear();
    dirtyAll = false;
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderCopy(renderer, kept, nullptr, nullptr);
}

bool Engine::Impl::savePng(const std::string& file) {
    SDL_Surface* shot = nullptr;
    bool own = false;
    if (surface) {
        shot = surface;
    } else if (renderer) {
        // The window's picture, drawn afresh into a picture of its own (what a
        // window shows after a present cannot be read back reliably).
        SDL_Texture* pic = pictureTarget(1, windowW, windowH);
        shot = pic ? SDL_CreateRGBSurfaceWithFormat(0, windowW, windowH, 32, SDL_PIXELFORMAT_RGB888) : nullptr;
        own = true;
        if (shot) {
            renderStage(pic, windowW, windowH);
            SDL_SetRenderTarget(renderer, pic);
            SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB888, shot->pixels, shot->pitch);
            SDL_SetRenderTarget(renderer, nullptr);
        }
    }
    // Encoded in memory, then written with every write and the close
    // checked: a full disk is a failure, never a truncated file reported as saved.
    std::string png, error = shot ? "" : SDL_GetError();
    bool ok = shot && encodePngFast(shot, png, error);
    if (ok && !media::writeWholeFile(file, png, &error)) ok = false;
    if (!ok) engine.console("screenshot failed: " + file + " (" + error + ")");
    if (own && shot) SDL_FreeSurface(shot);
    return ok;
}

}  // namespace engine
