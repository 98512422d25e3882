// Engine internals shared by the core (engine/src/*.cpp) and the media
// subsystems (engine/src/media/*.cpp). Game code never sees this header.
//
// What lives here:
//  - Engine::Impl: the clock, the id counter, the node store, the owner
//    bookkeeping, the texture and font caches, the subsystem slots;
//  - NodeRec: one display object with everything the renderer needs;
//  - Subsystem: the hooks the frame loop calls for sprites, physics, audio and
//    the services, in the fixed order written in engine.h.
//
// Media subsystems plug in through four factory functions (below), defined in
// engine/src/media/ together with the public methods of sprite.h, audio.h,
// physics.h and services.h.
#pragma once

#include <functional>
#include <cstdint>
#include <map>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "image_loader.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Window;
typedef struct _TTF_Font TTF_Font;

namespace engine {

// ---------------------------------------------------------------------------
// Owners. Every timer, transition, listener, sound, sheet and body records the
// owner that was current when it was made. An owner is one visit of a scene:
// a fresh token is made when a scene is entered (before its module set-up and
// create step run). It dies in two steps when the scene is left: after its
// exit step it stops being alive (no code of it runs again: its timers,
// per-frame, touch and tap listeners end, completions for it are dropped),
// while its transitions and sprite animations play on in its view until the
// cross-fade ends; then it is released with all it still holds.
// kAppOwner (0) is the app itself (code run before any scene); it never dies.
using OwnerId = Id;
inline constexpr OwnerId kAppOwner = 0;

// ---------------------------------------------------------------------------
// Display objects.
struct TouchListenerRec {
    Id id = kNoId;
    OwnerId owner = kAppOwner;
    TouchHandler fn;
};
struct TapListenerRec {
    Id id = kNoId;
    OwnerId owner = kAppOwner;
    TapHandler fn;
};

struct NodeRec {
    Id id = kNoId;
    NodeKind kind = NodeKind::Group;
    std::string name;
    Id parent = kNoId;
    std::vector<Id> children;  // drawing order, bottom first

    // Local placement in the parent's space. For every kind but groups (x, y)
    // is the centre of the object's box; for groups it is the origin.
    float x = 0, y = 0;
    float xScale = 1, yScale = 1;
    float alpha = 1;
    bool visible = true;
    // Unscaled box size (groups: unused, their size comes from the children).
    float width = 0, height = 0;
    // The picture: for images the node holds one reference on `texture` and
    // drops it when removed; a sprite's texture belongs to its sheet.

    Color fill{1, 1, 1, 1};  // tint (images, sprites), fill (rectangles), text colour
    Color stroke{0, 0, 0, 0};
    float strokeWidth = 0;

    // The picture: a rectangle of a texture drawn at picX, picY (top-left,
    // relative to the box's top-left corner, unscaled) with size picW x picH.
    // srcW == 0 means the whole texture. texture == kNoId draws nothing.
    // Images fill their box; sprites set these per frame (trimmed offset).
    std::string file;
    Id texture = kNoId;
    int srcX = 0, srcY = 0, srcW = 0, srcH = 0;
    float picX = 0, picY = 0, picW = 0, picH = 0;

    // Texts. The rendered text is cached in textTexture (owned by the node,
    // redrawn when textDirty); it is always white, coloured by `fill`.
    std::string text;
    std::string font;
    int fontSize = 24;
    TextOptions::Align align = TextOptions::Align::Center;
    float boxWidth = 0, boxHeight = 0;  // the wrapping box (0: none)
    SDL_Texture* textTexture = nullptr;
    int textW = 0, textH = 0;
    bool textDirty = true;
    unsigned textRevision = 0;  // counts re-renders: the picture changed

    std::vector<TouchListenerRec> touchListeners;
    std::vector<TapListenerRec> tapListeners;
};

// A 2D transform without rotation: p' = (sx * p.x + tx, sy * p.y + ty).
struct Xform {
    float sx = 1, sy = 1, tx = 0, ty = 0;
    Vec2 apply(float px, float py) const { return {sx * px + tx, sy * py + ty}; }
    Xform then(const Xform& inner) const {  // this ∘ inner
        return {sx * inner.sx, sy * inner.sy, sx * inner.tx + tx, sy * inner.ty + ty};
    }
};

// ---------------------------------------------------------------------------
// The hooks of a media subsystem. All run on the frame loop's thread.
class Subsystem {
public:
    virtual ~Subsystem() = default;
    // Its phase of the frame (sprites: 5, physics: 7, audio: 8 in engine.h's order).
    virtual void frame(double nowMs) { (void)nowMs; }
    // After drawing, once per frame (e.g. the sound backend's housekeeping).
    virtual void afterDraw(double nowMs) { (void)nowMs; }
    // A scene was left: cancel and release everything `owner` made. Completion
    // calls still queued for it must be dropped. Called when its view is gone
    // (the end of the cross-fade); may be called again.
    virtual void releaseOwner(OwnerId owner) { (void)owner; }
    // A scene has just been left (after its exit step) and its view starts to
    // fade out. What does not show in the view ends now (by default all of
    // it: sounds and their completions, bodies and their listeners).
    virtual void ownerLeaving(OwnerId owner) { releaseOwner(owner); }
    // A display object is gone (removed, or its scene's view cleared).
    virtual void nodeRemoved(Id node) { (void)node; }
    // Adds fields to the headless dump: key and raw JSON value
    // (audio: "channels" as [{"channel":3,"file":"x.mp3"}...]).
    virtual void dumpFields(std::vector<std::pair<std::string, std::string>>& out) const { (void)out; }
};

std::unique_ptr<Subsystem> makeSpriteSystem(Engine& engine);
std::unique_ptr<Subsystem> makeAudioSystem(Engine& engine);
std::unique_ptr<Subsystem> makePhysicsSystem(Engine& engine);
std::unique_ptr<Subsystem> makeServicesSystem(Engine& engine);

// ---------------------------------------------------------------------------
// Core records (owned by the core; listed here so the frame loop and the
// scene manager can reach them).
struct TimerRec {
    Id id = kNoId;
    OwnerId owner = kAppOwner;
    double delayMs = 0;
    double dueMs = 0;       // next due time (while running)
    double leftMs = 0;      // time left (while paused)
    bool paused = false;
    int iterations = 1;     // 0 = forever
    int count = 0;          // calls made
    long lastFrame = -1;    // the frame it last fired on (at most once per frame)
    std::function<void(int)> fn;
};
// What is remembered of a timer that is done (fired out or cancelled).
struct TimerTomb {
    OwnerId owner = kAppOwner;
    bool cancelled = false;
    double lastDueMs = 0;   // fired out: when it was last due
    double cancelValue = 0; // cancelled: what the first cancel returned
};

struct TweenRec {
    Id id = kNoId;
    OwnerId owner = kAppOwner;
    Id node = kNoId;
    TweenTarget target;
    TweenOptions options;
    double startMs = 0;     // creation time + delay
    bool started = false;   // start values taken
    float x0 = 0, y0 = 0, a0 = 0, sx0 = 0, sy0 = 0;
};

struct EnterFrameRec {
    OwnerId owner = kAppOwner;
    std::function<void(double)> fn;
};

struct TextureRec {
    std::string file;  // asset name
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;  // known at once (from the file's header)
    int refs = 0;
    // Every pixel fully opaque: drawn at full opacity it is copied, not
    // blended (the same pixels, at a fraction of the software renderer's cost).
    bool opaque = false;
    // Pixels still being decoded: the texture is made from them the first
    // time the picture is needed (readyTexture).
    std::shared_ptr<ImageLoader::Job> pending;
    PngHeader header;  // the file's version (fast path only)
    size_t bytes = 0;  // the texture's pixels, once made
    bool idle = false;  // released by everyone, kept for the scenes to come
};

struct PendingTouch {
    TouchPhase phase;
    float x, y;
};

// ---------------------------------------------------------------------------
struct Engine::Impl {
    Impl(Engine& engine, EngineConfig config);
    ~Impl();

    Engine& engine;
    EngineConfig config;

    // Clock.
    long frame = 0;
    double nowMs = 0;
    bool inStep = false;
    bool quit = false;

    // Ids: one counter for every kind, never reused in a run.
    Id lastId = 0;
    Id newId() { return ++lastId; }

    // Owners.
    OwnerId currentOwner = kAppOwner;
    Id lastOwner = 0;
    std::unordered_set<OwnerId> liveOwners;
    std::unordered_set<OwnerId> leavingOwners;  // left, their view still fading out
    OwnerId exitingOwner = kAppOwner;  // the owner whose exit step is running
    std::vector<std::function<void(OwnerId)>> releaseHooks;
    OwnerId newOwner();
    bool ownerAlive(OwnerId o) const { return o == kAppOwner || liveOwners.count(o) > 0; }
    // Alive, or left with its view still fading out (its transitions run on).
    bool ownerOnShow(OwnerId o) const { return ownerAlive(o) || leavingOwners.count(o) > 0; }
    // A cancel of this owner's transitions waits for its view to go: it is
    // leaving (or running its exit step), and its release cancels them all.
    bool cancelWaitsForView(OwnerId o) const {
        return o != kAppOwner && (o == exitingOwner || leavingOwners.count(o) > 0);
    }
    // The first step of leaving: `o` is no longer alive; its timers, its
    // per-frame, touch and tap listeners, its sounds' completions and its
    // bodies end now. Its transitions and sprites wait for releaseOwner.
    void leaveOwner(OwnerId o);
    // Cancels and releases everything `o` made (core records, then the
    // subsystems, then the hooks). Idempotent.
    void releaseOwner(OwnerId o);
    // Registers a call made at every owner release (after the subsystems').
    void addReleaseHook(std::function<void(OwnerId)> hook) { releaseHooks.push_back(std::move(hook)); }
    // Runs fn as `o` (restoring the previous owner after); returns false and
    // does nothing when `o` is dead. Every callback into game code goes through it.
    bool runAs(OwnerId o, const std::function<void()>& fn);

    // Node store.
    std::unordered_map<Id, std::unique_ptr<NodeRec>> nodes;
    Id root = kNoId;        // the stage
    Id sceneLayer = kNoId;  // scene views live here, under everything else on the stage
    // While a scene is being left, what its exit step releases of what is on
    // view (a sprite sheet) lingers until the cross-fade has ended, so the old
    // view fades out whole and still moving.
    bool leavingScene = false;
    std::vector<std::function<void()>> afterSceneChange;
    void runAfterSceneChange();
    NodeRec* node(Id id);
    const NodeRec* node(Id id) const;
    // Makes a node in `parent` (a group; else the stage), on top.
    NodeRec& createNode(NodeKind kind, Id parent);
    void attach(Id child, Id parent);  // detaches first; on top
    void detach(Id child);
    // Removes a node and its subtree: tweens, listeners, subsystem hooks, textures.
    void destroyNode(Id id);
    // Transform from a node's local space (its centre / origin) to the canvas.
    Xform worldXform(Id id) const;
    // Local box of a node in its own space (centred for boxes; children for groups).
    Rect localBounds(Id id) const;
    Rect canvasBounds(Id id) const;
    // Shown: visible with alpha > 0, and so are all its parents.
    bool effectivelyShown(Id id) const;
    // Texts: re-render the cached text and refresh the box size (keeps the centre).
    void layoutText(NodeRec& n);

    // Textures, shared by asset name and counted. acquire reports a missing
    // or unreadable file on the console naming it, and returns kNoId. A PNG's
    // size is read from its header at once and its pixels are decoded on the
    // image loader's workers; readyTexture joins them (first draw) and reports
    // a file whose pixel data is damaged. A released texture is freed at once;
    // its decoded picture may stay in the loader's bounded cache.
    std::unique_ptr<ImageLoader> images;  // made at the first picture
    std::unordered_map<Id, TextureRec> textures;
    std::unordered_map<std::string, Id> textureByFile;
    Id acquireTexture(const std::string& file);
    void releaseTexture(Id texture);
    const TextureRec* texture(Id texture) const;
    // The texture to draw, made now if its pixels were still pending (null:
    // missing or damaged picture, or no renderer). Without `wait`, a picture
    // still decoding gives null at once.
    SDL_Texture* readyTexture(Id texture, bool wait = true);
    // The window: makes textures of pictures decoded since (shown or not),
    // so their pixels go, while the frame's upload share lasts: a scene's
    // many pictures are made over a few frames of its fade-in, not in one.
    void uploadDecodedPictures();
    // A frame uploads up to this many bytes (at least one picture): a few
    // milliseconds of the frame loop's thread.
    size_t uploadedThisFrame = 0;
    static constexpr size_t kUploadBytesPerFrame = size_t(8) << 20;
    // Textures nobody holds, kept (most recently released first) within a
    // bound, so the next scene showing the same picture decodes and uploads
    // nothing. Their decoded pixels are gone: a texture holds its picture.
    std::list<Id> idleTextures;
    size_t idleTextureBytes = 0;
    static constexpr size_t kIdleTextureBytes = size_t(64) << 20;
    // Decoded pictures waiting for their texture (a scene's pictures decode
    // side by side before its first drawing); once a texture is made they go.
    static constexpr size_t kDecodedPictureBytes = size_t(128) << 20;
    void trimIdleTextures(size_t bound);
    void destroyTexture(Id texture);
    // Hands the pictures of the shown nodes under `id` that are still to be
    // decoded to the workers, so a drawing decodes them side by side.
    void prefetchPictures(Id id);

    // Fonts by (file, size).
    std::map<std::pair<std::string, int>, TTF_Font*> fonts;
    std::unordered_set<std::string> reportedMissing;  // files already reported
    TTF_Font* fontFor(const std::string& name, int size);

    // Timers, transitions, per-frame listeners (std::map: creation order).
    std::map<Id, TimerRec> timers;
    std::unordered_map<Id, TimerTomb> timerTombs;
    std::map<Id, TweenRec> tweens;
    std::map<Id, EnterFrameRec> enterFrame;

    // Touch input: one touch at a time.
    std::vector<PendingTouch> touchQueue;
    bool touchDown = false;
    float touchStartX = 0, touchStartY = 0;
    double touchStartMs = 0;
    Id focus = kNoId;
    void dispatchTouch(const PendingTouch& t);
    void deliverTouch(TouchPhase phase, float x, float y);
    void deliverTap(float x, float y);
    // Objects under (x, y) listening for touches (or taps), topmost first.
    std::vector<Id> hitTest(float x, float y, bool taps) const;

    // Frame phases run by the core.
    void stepTimers();
    void stepTweens();
    void stepEnterFrame();

    // Rendering. Headless: a software renderer on `surface`, the configured
    // window size. Window: SDL's renderer on the window. The whole window is
    // drawn, the bands beside the canvas too.
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Surface* surface = nullptr;
    int windowW = 1024, windowH = 768;
    bool needsDraw = false;
    // Offscreen pictures: 0 the entering scene during a cross-fade, 1 a
    // window screenshot, 2 the window's last frame. Made at first use, remade
    // when the size changes.
    struct Offscreen {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
    } offscreen[3];
    SDL_Texture* pictureTarget(int slot, int w, int h);
    void initRenderer();
    void drawFrame();      // the whole stage onto the window (or the surface)
    void present();        // window: shows what drawFrame drew
    // The stage onto `out` (null: the window or surface) of w x h pixels.
    void renderStage(SDL_Texture* out, int w, int h);
    void drawScenes(const Xform& parent, float parentAlpha, SDL_Texture* out, int w, int h);
    // `whole`: the node is drawn at full opacity whatever its own alpha (a
    // scene's view during a cross-fade, whose fade is applied to its picture).
    void drawNode(Id id, const Xform& parent, float parentAlpha, bool whole = false);
    bool savePng(const std::string& file);
    // What the next drawing would show, in brief: every object that would be
    // drawn, in drawing order, with the window rectangle it may touch and a
    // digest of all that decides its pixels (its place in the drawing order
    // among them). The window keeps its last frame in a picture of its own and
    // redraws only the rectangles where the two differ.
    struct Shown {
        Id id = kNoId;
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // window pixels, half-open
        std::uint64_t digest = 0;
        // A picture drawn scaled or mirrored: SDL's software renderer samples
        // it differently when only a part of it is redrawn.
        bool resampled = false;
    };
    std::vector<Shown> shownNow, shownDrawn;
    int drawnW = 0, drawnH = 0;
    bool drawnFading = false;
    std::vector<Shown> dirty;  // rectangles to redraw (only the corners used)
    bool dirtyAll = true;      // the whole window instead
    SDL_Texture* keptFrame = nullptr;  // the picture that holds the last frame
    bool softwareRenderer = false;
    void collectShown(std::vector<Shown>& out) const;
    // True when the frame on screen no longer shows the stage as it stands;
    // then `dirty` (or `dirtyAll`) says where, and the stage as it stands is
    // remembered as the one about to be drawn.
    bool frameOutdated();
    // Window: redraws what `dirty` names into the kept frame, then shows it.
    void drawWindowFrame();
    // Objects wholly outside this rectangle (window pixels) are not drawn.
    int cullX0 = 0, cullY0 = 0, cullX1 = 1 << 30, cullY1 = 1 << 30;

    // Events.
    std::function<void(double, const std::string&)> sink;

    // Public facades.
    Display display;
    Timers timersApi;
    Transitions transitions;
    SpriteSheets sprites;
    Audio audio;
    Physics physics;
    Storage storage;
    Analytics analytics;
    std::unique_ptr<SceneManager> scenes;

    // Media subsystems (created after the core is up, destroyed before it).
    std::unique_ptr<Subsystem> spriteSys, audioSys, physicsSys, servicesSys;
    Subsystem* subsystems[4] = {nullptr, nullptr, nullptr, nullptr};
};

// Helpers shared by the core and the media files.
inline Engine::Impl& implOf(Engine& e) { return e.impl(); }
// JSON string literal with escapes.
std::string jsonString(const std::string& s);
// Letterbox: the canvas rectangle inside a window of w x h pixels (uniform scale, centred).
Rect letterboxRect(int windowW, int windowH);
// Canvas units to window pixels for a window of w x h (the letterbox).
Xform stageToWindow(int windowW, int windowH);
// The part of the stage, in canvas units, that a window of w x h shows:
// the canvas and the bands beside it.
Rect visibleStage(int windowW, int windowH);

}  // namespace engine
