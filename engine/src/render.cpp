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
#include <cstring>
#include <functional>

#include "internal.h"
#include "scene_impl.h"

namespace engine {

namespace {
// Whether any pixel of an object (not a group) can fall inside a window of
// w x h, given its transform to window pixels: its box (with the outline's
// outer half) and its picture.
bool reachesWindow(const NodeRec& n, const Xform& x, int w, int h) {
    const float left = -n.width / 2, top = -n.height / 2, s = n.strokeWidth / 2;
    Vec2 a = x.apply(left - s, top - s), b = x.apply(left + n.width + s, top + n.height + s);
    Vec2 c = x.apply(left + n.picX, top + n.picY), d = x.apply(left + n.picX + n.picW, top + n.picY + n.picH);
    const float x0 = std::min({a.x, b.x, c.x, d.x}), x1 = std::max({a.x, b.x, c.x, d.x});
    const float y0 = std::min({a.y, b.y, c.y, d.y}), y1 = std::max({a.y, b.y, c.y, d.y});
    return x1 >= 0 && y1 >= 0 && x0 <= float(w) && y0 <= float(h);
}

Uint8 to8(float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

void makeSoftwareCanvas(Engine::Impl& m) {
    m.surface = SDL_CreateRGBSurfaceWithFormat(0, m.windowW, m.windowH, 32, SDL_PIXELFORMAT_RGB888);
    if (m.surface) m.renderer = SDL_CreateSoftwareRenderer(m.surface);
    if (!m.renderer) m.engine.console(std::string("no software renderer: ") + SDL_GetError());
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
        if (window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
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

void Engine::Impl::drawFrame() { renderStage(nullptr, windowW, windowH); }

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
    // Nothing of it would reach the window (a star fallen off the screen).
    if (n->kind != NodeKind::Group && !reachesWindow(*n, x, windowW, windowH)) return;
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
                tex = readyTexture(n->texture);  // joins a picture still decoding
            }
            if (!tex || n->picW <= 0 || n->picH <= 0) return;
            SDL_FRect dst = toCanvas(left + n->picX, top + n->picY, n->picW, n->picH);
            if (dst.w <= 0 || dst.h <= 0) return;
            SDL_SetTextureColorMod(tex, to8(n->fill.r), to8(n->fill.g), to8(n->fill.b));
            SDL_SetTextureAlphaMod(tex, to8(n->fill.a * a));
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


void Engine::Impl::collectShownState(std::vector<std::uint64_t>& out) const {
    out.clear();
    auto word = [&](float v) {
        std::uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        out.push_back(bits);
    };
    out.push_back(std::uint64_t(windowW) << 32 | std::uint32_t(windowH));
    // The same walk as the drawing's: hidden or transparent subtrees show
    // nothing, whatever changes inside them, nor does an object wholly
    // beyond the window (a star fallen off the screen).
    std::function<void(Id, const Xform&)> visit = [&](Id id, const Xform& parent) {
        const NodeRec* n = node(id);
        if (!n || !n->visible || n->alpha <= 0) return;
        const Xform x = parent.then(Xform{n->xScale, n->yScale, n->x, n->y});
        if (n->kind != NodeKind::Group && !reachesWindow(*n, x, windowW, windowH)) return;
        out.push_back(id);
        out.push_back(std::uint64_t(n->kind) << 32 | n->textRevision);
        for (float v : {x.sx, x.sy, x.tx, x.ty, n->alpha, n->width, n->height, n->fill.r, n->fill.g, n->fill.b,
                        n->fill.a, n->stroke.r, n->stroke.g, n->stroke.b, n->stroke.a, n->strokeWidth, n->picX,
                        n->picY, n->picW, n->picH})
            word(v);
        out.push_back(n->texture);
        out.push_back(std::uint64_t(std::uint32_t(n->srcX)) << 32 | std::uint32_t(n->srcY));
        out.push_back(std::uint64_t(std::uint32_t(n->srcW)) << 32 | std::uint32_t(n->srcH));
        for (Id c : n->children) visit(c, x);
        out.push_back(0);  // end of the group's children
    };
    visit(root, stageToWindow(windowW, windowH));
}

bool Engine::Impl::frameOutdated() {
    collectShownState(shownState);
    if (shownState == drawnState) return false;
    drawnState.swap(shownState);
    return true;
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
    bool ok = shot && IMG_SavePNG(shot, file.c_str()) == 0;
    if (!ok) engine.console("screenshot failed: " + file + " (" + SDL_GetError() + ")");
    if (own && shot) SDL_FreeSurface(shot);
    return ok;
}

}  // namespace engine
