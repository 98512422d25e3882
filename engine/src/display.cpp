// The display layer: the node store, checked handles, the factories, text
// layout and the texture and font caches.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "internal.h"

namespace engine {

namespace {
const std::string kEmpty;

bool endsWith(const std::string& s, const char* suffix) {
    size_t n = std::char_traits<char>::length(suffix);
    return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
}

Rect transformRect(const Xform& x, const Rect& r) {
    Vec2 a = x.apply(r.x, r.y);
    Vec2 b = x.apply(r.x + r.width, r.y + r.height);
    float x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x);
    float y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
    return {x0, y0, x1 - x0, y1 - y0};
}

Xform localXform(const NodeRec& n) { return {n.xScale, n.yScale, n.x, n.y}; }
}  // namespace

// ---------------------------------------------------------------------------
// Node store

NodeRec* Engine::Impl::node(Id id) {
    if (id == kNoId) return nullptr;
    auto it = nodes.find(id);
    return it == nodes.end() ? nullptr : it->second.get();
}

const NodeRec* Engine::Impl::node(Id id) const {
    if (id == kNoId) return nullptr;
    auto it = nodes.find(id);
    return it == nodes.end() ? nullptr : it->second.get();
}

NodeRec& Engine::Impl::createNode(NodeKind kind, Id parent) {
    auto rec = std::make_unique<NodeRec>();
    rec->id = newId();
    rec->kind = kind;
    NodeRec& n = *rec;
    nodes.emplace(n.id, std::move(rec));
    if (root != kNoId || kind != NodeKind::Group) {
        const NodeRec* p = node(parent);
        attach(n.id, p && p->kind == NodeKind::Group ? parent : root);
    } else {
        root = n.id;
    }
    return n;
}

void Engine::Impl::detach(Id child) {
    NodeRec* c = node(child);
    if (!c || !c->parent) return;
    if (NodeRec* p = node(c->parent)) std::erase(p->children, child);
    c->parent = kNoId;
}

void Engine::Impl::attach(Id child, Id parent) {
    NodeRec* c = node(child);
    NodeRec* p = node(parent);
    if (!c || !p || p->kind != NodeKind::Group || child == root) return;
    // A group may not go inside itself or one of its own children.
    for (Id a = parent; a; a = node(a) ? node(a)->parent : kNoId)
        if (a == child) return;
    detach(child);
    p->children.push_back(child);
    c->parent = parent;
}

void Engine::Impl::destroyNode(Id id) {
    NodeRec* n = node(id);
    if (!n) return;
    std::vector<Id> kids = n->children;
    for (Id k : kids) destroyNode(k);
    for (auto it = tweens.begin(); it != tweens.end();) it = it->second.node == id ? tweens.erase(it) : std::next(it);
    if (focus == id) focus = kNoId;
    for (Subsystem* s : subsystems)
        if (s) s->nodeRemoved(id);
    n = node(id);  // a subsystem hook may not remove it, but stay careful
    if (!n) return;
    detach(id);
    if (n->textTexture) SDL_DestroyTexture(n->textTexture);
    if (n->kind == NodeKind::Image && n->texture) releaseTexture(n->texture);
    if (id == root) root = kNoId;
    if (id == sceneLayer) sceneLayer = kNoId;
    nodes.erase(id);
}

Xform Engine::Impl::worldXform(Id id) const {
    const NodeRec* n = node(id);
    if (!n) return {};
    Xform local = localXform(*n);
    return n->parent ? worldXform(n->parent).then(local) : local;
}

Rect Engine::Impl::localBounds(Id id) const {
    const NodeRec* n = node(id);
    if (!n) return {};
    if (n->kind != NodeKind::Group) return {-n->width / 2, -n->height / 2, n->width, n->height};
    bool any = false;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (Id c : n->children) {
        const NodeRec* k = node(c);
        if (!k) continue;
        Rect r = transformRect(localXform(*k), localBounds(c));
        if (!any) {
            x0 = r.x, y0 = r.y, x1 = r.x + r.width, y1 = r.y + r.height;
            any = true;
        } else {
            x0 = std::min(x0, r.x), y0 = std::min(y0, r.y);
            x1 = std::max(x1, r.x + r.width), y1 = std::max(y1, r.y + r.height);
        }
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Rect Engine::Impl::canvasBounds(Id id) const { return transformRect(worldXform(id), localBounds(id)); }

bool Engine::Impl::effectivelyShown(Id id) const {
    for (const NodeRec* n = node(id); n; n = node(n->parent))
        if (!n->visible || n->alpha <= 0) return false;
    return node(id) != nullptr;
}

// ---------------------------------------------------------------------------
// Textures and fonts

namespace {
SDL_Texture* textureFromPixels(SDL_Renderer* renderer, const DecodedImage& image, bool direct) {
    if (direct && image.channels == 4) {
        // The window: R, G, B, A bytes are a format the renderer takes as
        // they are, so no converted copy is made (a tenth of the time).
        SDL_Texture* t =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
        if (t && SDL_UpdateTexture(t, nullptr, image.pixels.data(), int(image.pitch())) == 0) return t;
        if (t) SDL_DestroyTexture(t);
    }
    // SDL only reads the pixels here (the surface borrows them). The formats
    // are the ones SDL_image gives the same files (R, G, B[, A] bytes), so
    // the software canvas draws the very bytes it always drew.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(
        image.pixels.data(), image.width, image.height, image.channels * 8,
        int(image.pitch()), image.channels == 4 ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24);
    if (!s) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
    SDL_FreeSurface(s);
    return t;
}

bool sameVersion(const PngHeader& a, const PngHeader& b) {
    return a.fileSize == b.fileSize && a.modifiedNs == b.modifiedNs && a.inode == b.inode &&
           a.firstDataCrc == b.firstDataCrc && a.width == b.width && a.height == b.height && a.channels == b.channels;
}

// Every pixel fully opaque (no alpha channel, or all of it 255).
bool fullyOpaque(const DecodedImage& image) {
    if (image.channels != 4) return image.channels == 3;
    const std::uint8_t* p = image.pixels.data();
    const size_t n = size_t(image.width) * size_t(image.height);
    for (size_t i = 0; i < n; ++i)
        if (p[4 * i + 3] != 255) return false;
    return n > 0;
}
}  // namespace

Id Engine::Impl::acquireTexture(const std::string& file) {
    std::string path = engine.assetPath(file);
    auto found = textureByFile.find(file);
    if (found != textureByFile.end()) {
        TextureRec& had = textures[found->second];
        if (!had.idle) {
            had.refs++;
            return found->second;
        }
        // An idle texture serves while its file is the same version.
        PngHeader now;
        if (had.header.fastPath && readPngHeader(path, now) == HeaderResult::Ok && sameVersion(now, had.header)) {
            idleTextures.remove(found->second);
            idleTextureBytes -= had.bytes;
            had.idle = false;
            had.refs = 1;
            return found->second;
        }
        destroyTexture(found->second);
    }
    TextureRec rec;
    rec.file = file;
    rec.refs = 1;
    PngHeader header;
    const HeaderResult read = file.empty() ? HeaderResult::Missing : readPngHeader(path, header);
    if (read == HeaderResult::Missing) {
        engine.console("image not found: " + file + " (" + path + ")");
        return kNoId;
    }
    if (read == HeaderResult::TooLarge) {
        engine.console("image too large: " + file + " (" + path + ": " + std::to_string(header.width) + " x " +
                       std::to_string(header.height) + ", the most is " + std::to_string(kMaxPictureSide) + " x " +
                       std::to_string(kMaxPictureSide) + ")");
        return kNoId;
    }
    if (read == HeaderResult::Ok && header.fastPath) {
        // Size now, pixels from the workers: in the window at once, as a
        // frame is drawn soon; headless only when a drawing needs them.
        if (!images) images = std::make_unique<ImageLoader>(kDecodedPictureBytes, !config.headless, !config.headless);
        rec.width = header.width;
        rec.height = header.height;
        rec.header = header;
        rec.pending = images->request(path, header, !config.headless);
    } else {
        // Any other picture SDL_image reads here and now.
        SDL_Surface* s = IMG_Load(path.c_str());
        if (!s) {
            engine.console("image damaged: " + file + " (" + path + ": " + IMG_GetError() + ")");
            return kNoId;
        }
        rec.texture = renderer ? SDL_CreateTextureFromSurface(renderer, s) : nullptr;
        rec.width = s->w;
        rec.height = s->h;
        SDL_FreeSurface(s);
        if (rec.texture) SDL_SetTextureBlendMode(rec.texture, SDL_BLENDMODE_BLEND);
    }
    Id id = newId();
    textures.emplace(id, std::move(rec));
    textureByFile[file] = id;
    return id;
}

SDL_Texture* Engine::Impl::readyTexture(Id id, bool wait) {
    auto it = textures.find(id);
    if (it == textures.end()) return nullptr;
    TextureRec& t = it->second;
    // Without waiting: a picture still decoding, or one more upload than
    // this frame's share, shows on a later frame.
    if (t.pending && !wait) {
        const size_t bytes = size_t(t.width) * size_t(t.height) * 4;
        if (!images->ready(t.pending) || (uploadedThisFrame > 0 && uploadedThisFrame + bytes > kUploadBytesPerFrame))
            return nullptr;
    }
    if (t.pending) {
        std::shared_ptr<ImageLoader::Job> job = std::move(t.pending);
        std::string error;
        std::shared_ptr<const DecodedImage> image = images->wait(job, error);
        if (!image) {
            engine.console("image damaged: " + t.file + " (" + engine.assetPath(t.file) + ": " + error + ")");
        } else if (renderer) {
            t.texture = textureFromPixels(renderer, *image, !config.headless);
            if (t.texture) SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
            t.bytes = size_t(image->width) * size_t(image->height) * 4;
            uploadedThisFrame += t.bytes;
            images->dropPixels(job);  // the texture holds the picture now
            t.opaque = t.header.channels == 3 || fullyOpaque(*image);  // RGB files decode with an opaque alpha
        }
    }
    return t.texture;
}

void Engine::Impl::releaseTexture(Id id) {
    auto it = textures.find(id);
    if (it == textures.end() || it->second.idle) return;
    if (--it->second.refs > 0) return;
    TextureRec& t = it->second;
    if (t.texture && t.header.fastPath && t.bytes <= kIdleTextureBytes) {
        t.idle = true;
        idleTextures.push_front(id);
        idleTextureBytes += t.bytes;
        trimIdleTextures(kIdleTextureBytes);
        return;
    }
    destroyTexture(id);
}

void Engine::Impl::destroyTexture(Id id) {
    auto it = textures.find(id);
    if (it == textures.end()) return;
    if (it->second.idle) {
        idleTextures.remove(id);
        idleTextureBytes -= it->second.bytes;
    }
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
    textureByFile.erase(it->second.file);
    textures.erase(it);
}

void Engine::Impl::trimIdleTextures(size_t bound) {
    while (idleTextureBytes > bound && !idleTextures.empty()) destroyTexture(idleTextures.back());
}

void Engine::Impl::uploadDecodedPictures() {
    for (auto& [id, t] : textures) {
        if (uploadedThisFrame >= kUploadBytesPerFrame) break;
        if (t.pending) readyTexture(id, false);
    }
}

void Engine::Impl::prefetchPictures(Id id) {
    const NodeRec* n = node(id);
    if (!n || !n->visible || n->alpha <= 0) return;
    if (n->kind == NodeKind::Group) {
        for (Id c : n->children) prefetchPictures(c);
        return;
    }
    if ((n->kind == NodeKind::Image || n->kind == NodeKind::Sprite) && n->texture != kNoId) {
        auto it = textures.find(n->texture);
        if (it != textures.end() && it->second.pending) images->prefetch(it->second.pending);
    }
}

const TextureRec* Engine::Impl::texture(Id id) const {
    auto it = textures.find(id);
    return it == textures.end() ? nullptr : &it->second;
}

TTF_Font* Engine::Impl::fontFor(const std::string& name, int size) {
    size = std::clamp(size, 1, 512);
    auto key = std::make_pair(name, size);
    auto it = fonts.find(key);
    if (it != fonts.end()) return it->second;
    std::string file = endsWith(name, ".ttf") || endsWith(name, ".otf") ? name : name + ".ttf";
    TTF_Font* f = TTF_OpenFont(engine.assetPath(file).c_str(), size);
    if (!f) {
        if (reportedMissing.insert(file).second) engine.console("font not found: " + file);
        // Carry on with a system font so the text still shows.
        static const char* fallbacks[] = {
            "/usr/share/fonts/truetype/gentium-basic/GenBkBasR.ttf",
            "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
            "/usr/share/fonts/truetype/freefont/FreeSans.ttf",
        };
        for (const char* fb : fallbacks)
            if ((f = TTF_OpenFont(fb, size))) break;
    }
    fonts[key] = f;
    return f;
}

void Engine::Impl::layoutText(NodeRec& n) {
    if (n.textTexture) SDL_DestroyTexture(n.textTexture);
    n.textTexture = nullptr;
    n.textW = n.textH = 0;
    n.textDirty = false;
    ++n.textRevision;
    TTF_Font* f = fontFor(n.font, n.fontSize);
    if (f) {
        const SDL_Color white{255, 255, 255, 255};
        SDL_Surface* s = nullptr;
        if (!n.text.empty()) {
            if (n.boxWidth > 0) {
                TTF_SetFontWrappedAlign(f, n.align == TextOptions::Align::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                           : n.align == TextOptions::Align::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                                  : TTF_WRAPPED_ALIGN_CENTER);
                s = TTF_RenderUTF8_Blended_Wrapped(f, n.text.c_str(), white, Uint32(std::lround(n.boxWidth)));
            } else {
                s = TTF_RenderUTF8_Blended(f, n.text.c_str(), white);
            }
        }
        if (s) {
            n.textW = s->w;
            n.textH = s->h;
            if (renderer) {
                n.textTexture = SDL_CreateTextureFromSurface(renderer, s);
                if (n.textTexture) SDL_SetTextureBlendMode(n.textTexture, SDL_BLENDMODE_BLEND);
            }
            SDL_FreeSurface(s);
        } else {
            n.textH = TTF_FontHeight(f);
        }
    }
    n.width = n.boxWidth > 0 ? n.boxWidth : float(n.textW);
    n.height = n.boxHeight > 0 ? n.boxHeight : float(n.textH);
    n.picW = float(n.textW);
    n.picH = float(n.textH);
    n.picY = 0;
    switch (n.align) {
        case TextOptions::Align::Left: n.picX = 0; break;
        case TextOptions::Align::Right: n.picX = n.width - n.picW; break;
        case TextOptions::Align::Center: n.picX = (n.width - n.picW) / 2; break;
    }
}

// ---------------------------------------------------------------------------
// Node handles

#define NODE_OR(ret)                                              \
    NodeRec* n = engine_ ? engine_->impl().node(id_) : nullptr; \
    if (!n) return ret

bool Node::valid() const { return engine_ && engine_->impl().node(id_) != nullptr; }

NodeKind Node::kind() const {
    NODE_OR(NodeKind::Group);
    return n->kind;
}

const std::string& Node::name() const {
    NODE_OR(kEmpty);
    return n->name;
}

void Node::setName(const std::string& name) {
    NODE_OR();
    n->name = name;
}

float Node::x() const {
    NODE_OR(0);
    return n->x;
}
float Node::y() const {
    NODE_OR(0);
    return n->y;
}
void Node::setX(float x) {
    NODE_OR();
    n->x = x;
}
void Node::setY(float y) {
    NODE_OR();
    n->y = y;
}
void Node::setPosition(float x, float y) {
    NODE_OR();
    n->x = x;
    n->y = y;
}

float Node::width() const {
    NODE_OR(0);
    return n->kind == NodeKind::Group ? engine_->impl().localBounds(id_).width : n->width;
}
float Node::height() const {
    NODE_OR(0);
    return n->kind == NodeKind::Group ? engine_->impl().localBounds(id_).height : n->height;
}
Rect Node::contentBounds() const {
    NODE_OR(Rect{});
    return engine_->impl().canvasBounds(id_);
}

float Node::xScale() const {
    NODE_OR(0);
    return n->xScale;
}
float Node::yScale() const {
    NODE_OR(0);
    return n->yScale;
}
void Node::setScale(float sx, float sy) {
    NODE_OR();
    n->xScale = sx;
    n->yScale = sy;
}
void Node::scaleBy(float fx, float fy) {
    NODE_OR();
    n->xScale *= fx;
    n->yScale *= fy;
}
void Node::setMirrored(bool mirrored) {
    NODE_OR();
    n->xScale = mirrored ? -std::fabs(n->xScale) : std::fabs(n->xScale);
}

float Node::alpha() const {
    NODE_OR(0);
    return n->alpha;
}
void Node::setAlpha(float alpha) {
    NODE_OR();
    n->alpha = std::isnan(alpha) ? 0 : std::clamp(alpha, 0.0f, 1.0f);
}
bool Node::isVisible() const {
    NODE_OR(false);
    return n->visible;
}
void Node::setVisible(bool visible) {
    NODE_OR();
    n->visible = visible;
}

void Node::setFillColor(Color c) {
    NODE_OR();
    n->fill = c;
}
void Node::setStroke(Color c, float width) {
    NODE_OR();
    n->stroke = c;
    n->strokeWidth = std::max(0.0f, width);
}

const std::string& Node::text() const {
    NODE_OR(kEmpty);
    return n->text;
}
void Node::setText(const std::string& text) {
    NODE_OR();
    if (n->kind != NodeKind::Text || n->text == text) return;
    n->text = text;
    engine_->impl().layoutText(*n);  // the centre (x, y) stays where it is
}

const std::string& Node::file() const {
    NODE_OR(kEmpty);
    return n->file;
}

void Node::insert(Node child) {
    NODE_OR();
    if (n->kind != NodeKind::Group || !child.valid() || child.engine_ != engine_) return;
    engine_->impl().attach(child.id_, id_);
}

int Node::numChildren() const {
    NODE_OR(0);
    return int(n->children.size());
}
Node Node::child(int index) const {
    NODE_OR(Node{});
    if (index < 0 || index >= int(n->children.size())) return {};
    return Node(engine_, n->children[size_t(index)]);
}
Node Node::parent() const {
    NODE_OR(Node{});
    return n->parent ? Node(engine_, n->parent) : Node{};
}

void Node::removeSelf() {
    NODE_OR();
    Engine::Impl& m = engine_->impl();
    if (id_ == m.root || id_ == m.sceneLayer) return;
    m.destroyNode(id_);
}

Id Node::addTouchListener(TouchHandler handler) {
    NODE_OR(kNoId);
    Engine::Impl& m = engine_->impl();
    Id id = m.newId();
    n->touchListeners.push_back({id, m.currentOwner, std::move(handler)});
    return id;
}
Id Node::addTapListener(TapHandler handler) {
    NODE_OR(kNoId);
    Engine::Impl& m = engine_->impl();
    Id id = m.newId();
    n->tapListeners.push_back({id, m.currentOwner, std::move(handler)});
    return id;
}
void Node::removeListener(Id listener) {
    NODE_OR();
    std::erase_if(n->touchListeners, [listener](const TouchListenerRec& l) { return l.id == listener; });
    std::erase_if(n->tapListeners, [listener](const TapListenerRec& l) { return l.id == listener; });
}
void Node::removeAllListeners() {
    NODE_OR();
    n->touchListeners.clear();
    n->tapListeners.clear();
}
void Node::setFocus() {
    NODE_OR();
    engine_->impl().focus = id_;
}
void Node::clearFocus(Engine& engine) { engine.impl().focus = kNoId; }

#undef NODE_OR

// ---------------------------------------------------------------------------
// Factories

Node Display::stage() { return Node(&engine_, engine_.impl().root); }

Node Display::newGroup(Node parent) {
    return Node(&engine_, engine_.impl().createNode(NodeKind::Group, parent.id()).id);
}

namespace {
Node makeImage(Engine& e, Node parent, const std::string& file, bool sized, float w, float h) {
    Engine::Impl& m = e.impl();
    Id tex = m.acquireTexture(file);
    NodeRec& n = m.createNode(NodeKind::Image, parent.id());
    n.file = file;
    n.texture = tex;
    const TextureRec* t = m.texture(tex);
    n.width = sized ? w : (t ? float(t->width) : 0);
    n.height = sized ? h : (t ? float(t->height) : 0);
    n.picX = n.picY = 0;
    n.picW = n.width;
    n.picH = n.height;
    n.x = n.width / 2;
    n.y = n.height / 2;
    return Node(&e, n.id);
}
}  // namespace

Node Display::newImage(Node parent, const std::string& file) { return makeImage(engine_, parent, file, false, 0, 0); }

Node Display::newImage(Node parent, const std::string& file, float left, float top) {
    Node img = makeImage(engine_, parent, file, false, 0, 0);
    img.setPosition(left + img.width() / 2, top + img.height() / 2);
    return img;
}

Node Display::newImageRect(Node parent, const std::string& file, float width, float height) {
    return makeImage(engine_, parent, file, true, std::max(0.0f, width), std::max(0.0f, height));
}

Node Display::newRect(Node parent, float left, float top, float width, float height) {
    NodeRec& n = engine_.impl().createNode(NodeKind::Rectangle, parent.id());
    n.width = std::max(0.0f, width);
    n.height = std::max(0.0f, height);
    n.x = left + n.width / 2;
    n.y = top + n.height / 2;
    return Node(&engine_, n.id);
}

Node Display::newText(Node parent, const TextOptions& o) {
    Engine::Impl& m = engine_.impl();
    NodeRec& n = m.createNode(NodeKind::Text, parent.id());
    n.text = o.text;
    n.font = o.font;
    n.fontSize = o.fontSize;
    n.fill = o.hasColor ? o.color : defaultTextColor();
    n.align = o.align;
    n.boxWidth = std::max(0.0f, o.width);
    n.boxHeight = n.boxWidth > 0 ? std::max(0.0f, o.height) : 0;
    m.layoutText(n);
    float left = o.hasPosition ? o.left : 0, top = o.hasPosition ? o.top : 0;
    n.x = left + n.width / 2;
    n.y = top + n.height / 2;
    return Node(&engine_, n.id);
}

Id Display::addEnterFrameListener(std::function<void(double nowMs)> fn) {
    Engine::Impl& m = engine_.impl();
    Id id = m.newId();
    m.enterFrame[id] = EnterFrameRec{m.currentOwner, std::move(fn)};
    return id;
}

void Display::removeEnterFrameListener(Id id) { engine_.impl().enterFrame.erase(id); }

void Engine::Impl::stepEnterFrame() {
    std::vector<Id> ids;
    ids.reserve(enterFrame.size());
    for (auto& [id, r] : enterFrame) ids.push_back(id);
    for (Id id : ids) {
        auto it = enterFrame.find(id);
        if (it == enterFrame.end()) continue;
        auto fn = it->second.fn;
        runAs(it->second.owner, [&] { fn(nowMs); });
    }
}

}  // namespace engine
