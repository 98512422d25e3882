// The engine object: start-up and shut-down of the subsystems, the virtual
// clock, the frame loop and its fixed order, the windowed loop, the event
// lines, and the owner bookkeeping.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "internal.h"
#include "scene_impl.h"

namespace engine {

// ---------------------------------------------------------------------------
// Impl

Engine::Impl::Impl(Engine& e, EngineConfig c)
    : engine(e),
      config(std::move(c)),
      display(e),
      timersApi(e),
      transitions(e),
      sprites(e),
      audio(e),
      physics(e),
      storage(e),
      analytics(e) {
    windowW = std::max(1, config.windowWidth);
    windowH = std::max(1, config.windowHeight);
}

Engine::Impl::~Impl() = default;

OwnerId Engine::Impl::newOwner() {
    OwnerId o = ++lastOwner;
    liveOwners.insert(o);
    return o;
}

void Engine::Impl::runAfterSceneChange() {
    std::vector<std::function<void()>> pending;
    pending.swap(afterSceneChange);
    for (auto& fn : pending) fn();
}

void Engine::Impl::leaveOwner(OwnerId o) {
    if (o == kAppOwner) return;
    if (liveOwners.erase(o)) leavingOwners.insert(o);
    for (auto it = timers.begin(); it != timers.end();) it = it->second.owner == o ? timers.erase(it) : std::next(it);
    for (auto it = enterFrame.begin(); it != enterFrame.end();)
        it = it->second.owner == o ? enterFrame.erase(it) : std::next(it);
    for (auto& [id, n] : nodes) {
        std::erase_if(n->touchListeners, [o](const TouchListenerRec& l) { return l.owner == o; });
        std::erase_if(n->tapListeners, [o](const TapListenerRec& l) { return l.owner == o; });
    }
    for (Subsystem* s : subsystems)
        if (s) s->ownerLeaving(o);
}

void Engine::Impl::releaseOwner(OwnerId o) {
    if (o == kAppOwner) return;
    leaveOwner(o);
    leavingOwners.erase(o);
    for (auto it = timerTombs.begin(); it != timerTombs.end();)
        it = it->second.owner == o ? timerTombs.erase(it) : std::next(it);
    for (auto it = tweens.begin(); it != tweens.end();) it = it->second.owner == o ? tweens.erase(it) : std::next(it);
    for (Subsystem* s : subsystems)
        if (s) s->releaseOwner(o);
    for (auto& hook : releaseHooks) hook(o);
}

bool Engine::Impl::runAs(OwnerId o, const std::function<void()>& fn) {
    if (!ownerAlive(o)) return false;
    OwnerId saved = currentOwner;
    currentOwner = o;
    fn();
    currentOwner = saved;
    return true;
}

namespace {
// Length of the valid UTF-8 sequence starting at s[i], or 0 when it is not one.
size_t utf8Length(const std::string& s, size_t i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xe ? 3 : (c >> 3) == 0x1e ? 4 : 0;
    if (n == 0 || i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) >> 6) != 0x2) return 0;
    return n;
}
}  // namespace

// Escapes for JSON; bytes that are not UTF-8 (a damaged save entry) become U+FFFD.
std::string jsonString(const std::string& s) {
    std::string out = "\"";
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        size_t n = utf8Length(s, i);
        if (n == 0) {
            out += "\\ufffd";
            ++i;
            continue;
        }
        if (n > 1) {
            out.append(s, i, n);
            i += n;
            continue;
        }
        ++i;
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20 || c == 0x7f) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out + "\"";
}

Rect letterboxRect(int windowW, int windowH) {
    windowW = std::max(1, windowW);
    windowH = std::max(1, windowH);
    double scale = std::min(double(windowW) / kCanvasWidth, double(windowH) / kCanvasHeight);
    int w = std::max(1, int(std::lround(kCanvasWidth * scale)));
    int h = std::max(1, int(std::lround(kCanvasHeight * scale)));
    w = std::min(w, windowW);
    h = std::min(h, windowH);
    return Rect{float((windowW - w) / 2), float((windowH - h) / 2), float(w), float(h)};
}

// ---------------------------------------------------------------------------
// Engine

Engine::Engine(EngineConfig config) : impl_(std::make_unique<Impl>(*this, std::move(config))) {
    Impl& m = *impl_;
    // Nearest-neighbour scaling everywhere: the canvas is never smoothed.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    IMG_Init(IMG_INIT_PNG);
    if (TTF_Init() != 0) console(std::string("text rendering unavailable: ") + TTF_GetError());
    m.initRenderer();

    NodeRec& root = m.createNode(NodeKind::Group, kNoId);
    root.name = "stage";
    NodeRec& layer = m.createNode(NodeKind::Group, root.id);
    layer.name = "scenes";
    m.sceneLayer = layer.id;

    m.scenes = std::make_unique<SceneManager>(*this);

    m.servicesSys = makeServicesSystem(*this);
    m.audioSys = makeAudioSystem(*this);
    m.spriteSys = makeSpriteSystem(*this);
    m.physicsSys = makePhysicsSystem(*this);
    m.subsystems[0] = m.spriteSys.get();
    m.subsystems[1] = m.physicsSys.get();
    m.subsystems[2] = m.audioSys.get();
    m.subsystems[3] = m.servicesSys.get();
}

Engine::~Engine() {
    Impl& m = *impl_;
    // Scene modules go first, while everything they may touch still exists.
    m.scenes->impl().shutdown();
    std::vector<OwnerId> live(m.liveOwners.begin(), m.liveOwners.end());
    live.insert(live.end(), m.leavingOwners.begin(), m.leavingOwners.end());
    std::sort(live.begin(), live.end());
    for (OwnerId o : live) m.releaseOwner(o);
    m.enterFrame.clear();
    m.timers.clear();
    m.tweens.clear();
    // The display goes before the subsystems, so sprites and bodies hear of it.
    if (m.root) m.destroyNode(m.root);
    for (Subsystem*& s : m.subsystems) s = nullptr;
    m.physicsSys.reset();
    m.spriteSys.reset();
    m.audioSys.reset();
    m.servicesSys.reset();
    m.scenes.reset();
    for (auto& [id, t] : m.textures)
        if (t.texture) SDL_DestroyTexture(t.texture);
    m.textures.clear();
    for (auto& [key, f] : m.fonts)
        if (f) TTF_CloseFont(f);
    m.fonts.clear();
    for (auto& o : m.offscreen)
        if (o.texture) SDL_DestroyTexture(o.texture);
    if (m.renderer) SDL_DestroyRenderer(m.renderer);
    if (m.surface) SDL_FreeSurface(m.surface);
    if (m.window) {
        SDL_DestroyWindow(m.window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
    }
    TTF_Quit();
}

Display& Engine::display() { return impl_->display; }
SceneManager& Engine::scenes() { return *impl_->scenes; }
Timers& Engine::timers() { return impl_->timersApi; }
Transitions& Engine::transitions() { return impl_->transitions; }
SpriteSheets& Engine::sprites() { return impl_->sprites; }
Audio& Engine::audio() { return impl_->audio; }
Physics& Engine::physics() { return impl_->physics; }
Storage& Engine::storage() { return impl_->storage; }
Analytics& Engine::analytics() { return impl_->analytics; }
const DeviceInfo& Engine::device() const { return impl_->config.device; }
const EngineConfig& Engine::config() const { return impl_->config; }
double Engine::now() const { return impl_->nowMs; }
long Engine::frameCount() const { return impl_->frame; }

void Engine::step() {
    Impl& m = *impl_;
    if (m.inStep) return;  // a callback asking for a frame inside a frame
    m.inStep = true;
    ++m.frame;
    m.nowMs = double(m.frame) * 1000.0 / kFramesPerSecond;

    // 1. scene changes, between frames
    m.scenes->impl().applyPending();
    // 2. input, in arrival order
    std::vector<PendingTouch> queue;
    queue.swap(m.touchQueue);
    for (const PendingTouch& t : queue) m.dispatchTouch(t);
    // 3. timers, 4. transitions
    m.stepTimers();
    m.stepTweens();
    // 5. sprite animations
    if (m.subsystems[0]) m.subsystems[0]->frame(m.nowMs);
    // 6. per-frame listeners
    m.stepEnterFrame();
    // 7. physics and its overlap reports
    if (m.subsystems[1]) m.subsystems[1]->frame(m.nowMs);
    // 8. sound completions
    if (m.subsystems[2]) m.subsystems[2]->frame(m.nowMs);
    if (m.subsystems[3]) m.subsystems[3]->frame(m.nowMs);
    // 9. drawing: the window loop draws after its frames; headless draws on demand
    m.needsDraw = true;
    for (Subsystem* s : m.subsystems)
        if (s) s->afterDraw(m.nowMs);
    m.inStep = false;
}

void Engine::advance(double ms) {
    double target = impl_->nowMs + ms;
    while (impl_->nowMs + 1e-6 < target && !impl_->inStep) step();
}

int Engine::run() {
    Impl& m = *impl_;
    if (!m.window) {
        console("no window to run in");
        return 1;
    }
    const double freq = double(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    double backlog = 0;
    bool mouseDown = false;
    bool redraw = true;  // the window's picture is stale whatever the stage shows
    auto handle = [&](const SDL_Event& ev) {
        switch (ev.type) {
            case SDL_QUIT: m.quit = true; break;
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET:
                redraw = true;  // the kept frame may be lost: all of it again
                break;
            case SDL_WINDOWEVENT:
                if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    m.windowW = ev.window.data1;
                    m.windowH = ev.window.data2;
                    redraw = true;
                } else if (ev.window.event == SDL_WINDOWEVENT_EXPOSED || ev.window.event == SDL_WINDOWEVENT_SHOWN ||
                           ev.window.event == SDL_WINDOWEVENT_RESTORED) {
                    redraw = true;
                } else if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST && mouseDown) {
                    // The button may come up where we never hear of it.
                    mouseDown = false;
                    m.touchQueue.push_back({TouchPhase::Cancelled, m.touchStartX, m.touchStartY});
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (ev.button.button == SDL_BUTTON_LEFT && !mouseDown) {
                    mouseDown = true;
                    windowPointer(TouchPhase::Began, float(ev.button.x), float(ev.button.y));
                }
                break;
            case SDL_MOUSEMOTION:
                if (mouseDown) windowPointer(TouchPhase::Moved, float(ev.motion.x), float(ev.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (ev.button.button == SDL_BUTTON_LEFT && mouseDown) {
                    mouseDown = false;
                    windowPointer(TouchPhase::Ended, float(ev.button.x), float(ev.button.y));
                }
                break;
            default: break;
        }
    };
    while (!m.quit) {
        SDL_Event ev;
        while (SDL_PollEvent(&ev)) handle(ev);
        if (m.quit) break;
        Uint64 nowCounter = SDL_GetPerformanceCounter();
        backlog += double(nowCounter - last) * 1000.0 / freq;
        last = nowCounter;
        // After a stall, catch up at most a few frames rather than racing.
        backlog = std::min(backlog, 4 * kFrameMs);
        bool stepped = false;
        while (backlog >= kFrameMs && !m.quit) {
            step();
            backlog -= kFrameMs;
            stepped = true;
        }
        // Drawn only when something visible changed: an idle screen costs
        // the frame's logic and nothing more.
        if ((stepped && m.frameOutdated()) || redraw) {
            if (redraw) {
                m.frameOutdated();  // remember what this drawing shows
                m.dirtyAll = true;
            }
            m.drawWindowFrame();
            m.present();
            redraw = false;
        }
        // Sleep until the next frame is due; an event (a click, the window
        // closing) wakes the loop at once.
        const double wait = kFrameMs - backlog;
        if (wait > 0 && !m.quit && SDL_WaitEventTimeout(&ev, int(std::ceil(wait)))) handle(ev);
    }
    // The window goes at once; what is left to close follows.
    SDL_HideWindow(m.window);
    return 0;
}

void Engine::quit() { impl_->quit = true; }
bool Engine::quitRequested() const { return impl_->quit; }

void Engine::touchDown(float x, float y) { impl_->touchQueue.push_back({TouchPhase::Began, x, y}); }
void Engine::touchMove(float x, float y) { impl_->touchQueue.push_back({TouchPhase::Moved, x, y}); }
void Engine::touchUp(float x, float y) { impl_->touchQueue.push_back({TouchPhase::Ended, x, y}); }

void Engine::windowPointer(TouchPhase phase, float wx, float wy) {
    Vec2 c = windowToCanvas(wx, wy);
    impl_->touchQueue.push_back({phase, c.x, c.y});
}

Vec2 Engine::windowToCanvas(float wx, float wy) const {
    Rect r = letterboxRect(impl_->windowW, impl_->windowH);
    return {(wx - r.x) * kCanvasWidth / r.width, (wy - r.y) * kCanvasHeight / r.height};
}

bool Engine::screenshot(const std::string& file) {
    // Headless: the frame is drawn onto the surface that is saved. A window's
    // picture is drawn afresh by savePng into a picture of its own.
    if (impl_->surface) impl_->drawFrame();
    return impl_->savePng(file);
}

void Engine::setEventSink(std::function<void(double, const std::string&)> sink) { impl_->sink = std::move(sink); }

void Engine::emitEvent(const std::string& line) {
    if (impl_->sink) impl_->sink(impl_->nowMs, line);
}

void Engine::console(const std::string& line) {
    if (impl_->sink) impl_->sink(impl_->nowMs, "console: " + line);
    if (!impl_->sink || !impl_->config.headless) std::fprintf(stderr, "%s\n", line.c_str());
}

void Engine::print(const std::string& line) {
    if (impl_->sink) {
        impl_->sink(impl_->nowMs, "console: " + line);
    } else {
        std::fprintf(stdout, "%s\n", line.c_str());
        std::fflush(stdout);
    }
}

std::string Engine::assetPath(const std::string& file) const {
    if (file.empty() || file[0] == '/' || impl_->config.assetDir.empty()) return file;
    return impl_->config.assetDir + "/" + file;
}

// ---------------------------------------------------------------------------
// The dump

namespace {

std::string num(double v) {
    if (!std::isfinite(v)) return "0";
    double r = std::round(v);
    char buf[40];
    if (std::fabs(v - r) < 1e-4)
        std::snprintf(buf, sizeof buf, "%.0f", r == 0 ? 0.0 : r);
    else
        std::snprintf(buf, sizeof buf, "%.3f", v);
    return buf;
}

const char* kindName(NodeKind k) {
    switch (k) {
        case NodeKind::Group: return "group";
        case NodeKind::Image: return "image";
        case NodeKind::Rectangle: return "rect";
        case NodeKind::Text: return "text";
        case NodeKind::Sprite: return "sprite";
    }
    return "group";
}

}  // namespace

std::string Engine::dumpJson() const {
    const Impl& m = *impl_;
    std::string out = "{\"time\":" + num(m.nowMs) + ",\"scene\":" + jsonString(m.scenes->currentSceneName());

    Id currentView = m.scenes->impl().viewOf(m.scenes->currentSceneName());
    out += ",\"objects\":[";
    bool first = true;
    std::function<void(Id)> visit = [&](Id id) {
        const NodeRec* n = m.node(id);
        if (!n) return;
        bool structural = id == m.root || id == m.sceneLayer;
        if (!structural) {
            Rect b = m.canvasBounds(id);
            const NodeRec* p = m.node(n->parent);
            out += first ? "" : ",";
            first = false;
            out += "{\"name\":" + jsonString(n->name) + ",\"kind\":\"" + kindName(n->kind) + "\"";
            if (n->kind == NodeKind::Text) out += ",\"text\":" + jsonString(n->text);
            if (n->kind == NodeKind::Image || n->kind == NodeKind::Sprite) out += ",\"file\":" + jsonString(n->file);
            Rect lb = m.localBounds(id);
            out += ",\"x\":" + num(n->x) + ",\"y\":" + num(n->y) + ",\"width\":" + num(lb.width) +
                   ",\"height\":" + num(lb.height) + ",\"alpha\":" + num(n->alpha) +
                   ",\"visible\":" + (n->visible ? "true" : "false") + ",\"shown\":" +
                   (m.effectivelyShown(id) ? "true" : "false") + ",\"xScale\":" + num(n->xScale) +
                   ",\"yScale\":" + num(n->yScale) + ",\"bounds\":[" + num(b.x) + "," + num(b.y) + "," +
                   num(b.width) + "," + num(b.height) + "],\"parent\":" + jsonString(p ? p->name : "") + "}";
        }
        for (Id c : n->children) {
            // Only the current scene's view: views of scenes left are not on show.
            if (id == m.sceneLayer && c != currentView) continue;
            visit(c);
        }
    };
    visit(m.root);
    out += "]";

    std::vector<std::pair<std::string, std::string>> fields;
    for (const Subsystem* s : m.subsystems)
        if (s) s->dumpFields(fields);
    bool haveChannels = false;
    for (auto& [k, v] : fields) {
        haveChannels |= k == "channels";
        out += "," + jsonString(k) + ":" + v;
    }
    if (!haveChannels) out += ",\"channels\":[]";
    return out + "}";
}

}  // namespace engine
