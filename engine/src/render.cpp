// Drawing through SDL's renderer. Headless: a software renderer on a canvas
// sized surface (the same bytes every run). Window: the canvas is drawn into
// a target texture and copied into the letterboxed window, nearest scaling.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "internal.h"
#include "media/files.h"
#include "png_write.h"

namespace engine {

namespace {
Uint8 to8(float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

void makeSoftwareCanvas(Engine::Impl& m) {
    m.surface = SDL_CreateRGBSurfaceWithFormat(0, kCanvasWidth, kCanvasHeight, 32, SDL_PIXELFORMAT_RGB888);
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
        if (renderer)
            canvasTarget = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kCanvasWidth,
                                             kCanvasHeight);
        if (canvasTarget) SDL_SetTextureScaleMode(canvasTarget, SDL_ScaleModeNearest);
        if (!window || !renderer || !canvasTarget) {
            engine.console(std::string("no window, drawing off screen: ") + SDL_GetError());
            if (canvasTarget) SDL_DestroyTexture(canvasTarget);
            if (renderer) SDL_DestroyRenderer(renderer);
            if (window) SDL_DestroyWindow(window);
            canvasTarget = nullptr, renderer = nullptr, window = nullptr;
            SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
            makeSoftwareCanvas(*this);
        } else {
            SDL_GetWindowSize(window, &windowW, &windowH);
        }
    }
    if (renderer) SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

void Engine::Impl::drawFrame() {
    if (!renderer) return;
    needsDraw = false;
    if (root && images) prefetchPictures(root);  // decoded side by side, joined as drawn
    uploadedThisFrame = 0;
    if (canvasTarget) SDL_SetRenderTarget(renderer, canvasTarget);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    if (root) drawNode(root, Xform{}, 1);
    if (canvasTarget) SDL_SetRenderTarget(renderer, nullptr);
    if (images && !config.headless) uploadDecodedPictures();
}

void Engine::Impl::present() {
    if (!window || !renderer) return;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    Rect r = letterboxRect(windowW, windowH);
    SDL_Rect dst{int(r.x), int(r.y), int(r.width), int(r.height)};
    SDL_RenderCopy(renderer, canvasTarget, nullptr, &dst);
    SDL_RenderPresent(renderer);
}

void Engine::Impl::drawNode(Id id, const Xform& parent, float parentAlpha) {
    const NodeRec* n = node(id);
    if (!n || !n->visible) return;
    float a = parentAlpha * n->alpha;
    if (a <= 0) return;
    Xform x = parent.then(Xform{n->xScale, n->yScale, n->x, n->y});
    auto toCanvas = [&](float lx, float ly, float w, float h) {
        Vec2 p = x.apply(lx, ly), q = x.apply(lx + w, ly + h);
        return SDL_FRect{std::min(p.x, q.x), std::min(p.y, q.y), std::fabs(q.x - p.x), std::fabs(q.y - p.y)};
    };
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

bool Engine::Impl::savePng(const std::string& file) {
    SDL_Surface* shot = nullptr;
    bool own = false;
    if (surface) {
        shot = surface;
    } else if (renderer && canvasTarget) {
        shot = SDL_CreateRGBSurfaceWithFormat(0, kCanvasWidth, kCanvasHeight, 32, SDL_PIXELFORMAT_RGB888);
        own = true;
        SDL_SetRenderTarget(renderer, canvasTarget);
        if (shot) SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB888, shot->pixels, shot->pitch);
        SDL_SetRenderTarget(renderer, nullptr);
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
