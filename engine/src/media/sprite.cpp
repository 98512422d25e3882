// Sprite sheets and animated sprites over the node store. A sprite node's box
// is its frame's untrimmed box; its picture is the trimmed rectangle at its
// offset inside the box. The renderer mirrors about the node's centre, which is
// the vertical line through the sprite's position.
#include <algorithm>
#include <map>
#include <unordered_map>

#include "internal.h"
#include "media/sheet_math.h"

namespace engine {

namespace {

const std::string kNone;

struct SheetRec {
    std::string file;
    Id texture = kNoId;  // kNoId: the image is missing, or the sheet was released
    bool loaded = true;
    bool lingering = false;  // released by a scene being left: on show until its fade ends
    std::vector<SheetFrame> frames;
    OwnerId owner = kAppOwner;
};

struct SequenceRec {
    std::string name;
    std::vector<int> frames;  // 1-based within the sprite's frame set
    double timeMs = 0;
    int loopCount = 0;
};

struct SpriteRec {
    FrameSet set;
    std::vector<SequenceRec> sequences;
    int current = -1;  // index into sequences; -1: none
    media::SequenceClock clock;
};

class SpriteSystem final : public Subsystem {
public:
    explicit SpriteSystem(Engine& engine) : engine_(engine) {}
    ~SpriteSystem() override {
        for (auto& [id, s] : sheets_)
            if (s.texture != kNoId) engine_.impl().releaseTexture(s.texture);
    }

    static SpriteSystem& of(const Engine& engine) {
        return static_cast<SpriteSystem&>(*const_cast<Engine&>(engine).impl().spriteSys);
    }

    Id newSheet(const std::string& file, std::vector<SheetFrame> frames) {
        SheetRec s;
        s.file = file;
        s.texture = engine_.impl().acquireTexture(file);  // reports a missing file
        s.frames = std::move(frames);
        s.owner = engine_.impl().currentOwner;
        Id id = engine_.impl().newId();
        sheets_.emplace(id, std::move(s));
        return id;
    }

    Id newGridSheet(const std::string& file, int cellW, int cellH, int cellCount) {
        Id texture = engine_.impl().acquireTexture(file);
        int w = 0, h = 0;
        if (const TextureRec* t = engine_.impl().texture(texture)) {
            w = t->width;
            h = t->height;
        }
        SheetRec s;
        s.file = file;
        s.texture = texture;
        s.frames = media::gridFrames(w, h, cellW, cellH, cellCount);
        s.owner = engine_.impl().currentOwner;
        Id id = engine_.impl().newId();
        sheets_.emplace(id, std::move(s));
        return id;
    }

    const SheetRec* sheet(Id id) const {
        auto it = sheets_.find(id);
        return it == sheets_.end() ? nullptr : &it->second;
    }

    void release(Id id) {
        auto it = sheets_.find(id);
        if (it == sheets_.end() || !it->second.loaded) return;
        Engine::Impl& m = engine_.impl();
        if (m.leavingScene) {
            // The scene is being left and its view still fades out: its sprites
            // play on until the fade ends, then the sheet goes. For the game
            // it is released now.
            if (!it->second.lingering) m.afterSceneChange.push_back([this, id] { release(id); });
            it->second.lingering = true;
            return;
        }
        SheetRec& s = it->second;
        const Id texture = s.texture;
        s.texture = kNoId;
        s.loaded = false;
        s.frames.clear();
        if (texture != kNoId) m.releaseTexture(texture);
        // Its sprites draw nothing from now on.
        for (auto& [node, sp] : sprites_)
            if (sp.set.sheet == id) apply(node, sp);
    }

    Sprite newSprite(Node parent, FrameSet set, std::vector<SequenceDef> defs) {
        NodeRec& n = engine_.impl().createNode(NodeKind::Sprite, parent.id());
        SpriteRec sp;
        const SheetRec* s = sheet(set.sheet);
        // A count of 0 takes the rest of the sheet from the first frame.
        if (set.count <= 0 && s) set.count = std::max(0, static_cast<int>(s->frames.size()) - set.first + 1);
        sp.set = set;
        for (const SequenceDef& d : defs)
            sp.sequences.push_back({d.name, media::sequenceFrames(d, set.count), d.timeMs, d.loopCount});
        if (s) n.file = s->file;
        const Id id = n.id;
        auto& rec = sprites_[id] = std::move(sp);
        select(rec, rec.sequences.empty() ? -1 : 0);
        apply(id, rec);
        // Made with no position: the box's top-left corner at the origin.
        if (NodeRec* node = engine_.impl().node(id)) {
            node->x = node->width / 2;
            node->y = node->height / 2;
        }
        return Sprite(&engine_, id);
    }

    SpriteRec* sprite(Id node) {
        auto it = sprites_.find(node);
        return it == sprites_.end() ? nullptr : &it->second;
    }

    void setSequence(Id node, const std::string& name) {
        SpriteRec* sp = sprite(node);
        if (!sp) return;
        for (size_t i = 0; i < sp->sequences.size(); ++i) {
            if (sp->sequences[i].name == name) {
                select(*sp, static_cast<int>(i));
                apply(node, *sp);
                return;
            }
        }
        engine_.console("sprite: no sequence \"" + name + "\"");
    }

    void play(Id node) {
        if (SpriteRec* sp = sprite(node)) sp->clock.play(engine_.now());
    }
    void pause(Id node) {
        if (SpriteRec* sp = sprite(node)) sp->clock.pause();
    }

    // 1-based frame number within the sprite's frame set (0: none).
    static int setFrame(const SpriteRec& sp) {
        if (sp.current < 0) return sp.set.count > 0 ? 1 : 0;
        const auto& frames = sp.sequences[sp.current].frames;
        int i = sp.clock.index();
        return i >= 0 && i < static_cast<int>(frames.size()) ? frames[i] : 0;
    }

    void frame(double nowMs) override {
        // Sprites made by a step stay in creation order (std::map).
        for (auto& [node, sp] : sprites_)
            if (sp.clock.step(nowMs)) apply(node, sp);
    }

    void nodeRemoved(Id node) override { sprites_.erase(node); }

    // Sprites play on in the view of a scene being left, until its fade ends.
    void ownerLeaving(OwnerId owner) override { (void)owner; }

    void releaseOwner(OwnerId owner) override {
        for (auto& [id, s] : sheets_)
            if (s.owner == owner && s.loaded) release(id);
        // Forget released sheets of owners that are gone: nothing can use them.
        std::erase_if(sheets_, [&](const auto& kv) { return !kv.second.loaded && kv.second.owner == owner; });
    }

private:
    void select(SpriteRec& sp, int index) {
        sp.current = index;
        if (index >= 0) {
            const SequenceRec& q = sp.sequences[index];
            sp.clock.reset(static_cast<int>(q.frames.size()), q.timeMs, q.loopCount);
        } else {
            sp.clock.reset(0, 0, 0);
        }
    }

    // Puts the frame the sprite shows into its node.
    void apply(Id nodeId, const SpriteRec& sp) {
        NodeRec* n = engine_.impl().node(nodeId);
        if (!n) return;
        const SheetRec* s = sheet(sp.set.sheet);
        const int k = setFrame(sp);
        const SheetFrame* f = nullptr;
        if (s && k >= 1 && k <= sp.set.count) {
            int index = sp.set.first + k - 2;  // 0-based within the sheet
            if (index >= 0 && index < static_cast<int>(s->frames.size())) f = &s->frames[index];
        }
        if (!f) {
            n->texture = kNoId;
            return;
        }
        n->width = float(f->boxWidth);
        n->height = float(f->boxHeight);
        n->texture = s->loaded ? s->texture : kNoId;
        n->srcX = f->sourceX;
        n->srcY = f->sourceY;
        n->srcW = f->sourceWidth;
        n->srcH = f->sourceHeight;
        n->picX = float(f->offsetX);
        n->picY = float(f->offsetY);
        n->picW = float(f->sourceWidth);
        n->picH = float(f->sourceHeight);
    }

    Engine& engine_;
    std::unordered_map<Id, SheetRec> sheets_;
    std::map<Id, SpriteRec> sprites_;  // by node id
};

SpriteRec* spriteOf(const Sprite& s) {
    if (!s.engine()) return nullptr;
    return SpriteSystem::of(*s.engine()).sprite(s.id());
}

}  // namespace

std::unique_ptr<Subsystem> makeSpriteSystem(Engine& engine) { return std::make_unique<SpriteSystem>(engine); }

void Sprite::setSequence(const std::string& name) {
    if (engine_) SpriteSystem::of(*engine_).setSequence(id_, name);
}
void Sprite::play() {
    if (engine_) SpriteSystem::of(*engine_).play(id_);
}
void Sprite::pause() {
    if (engine_) SpriteSystem::of(*engine_).pause(id_);
}
bool Sprite::isPlaying() const {
    const SpriteRec* sp = spriteOf(*this);
    return sp && sp->clock.playing();
}
const std::string& Sprite::sequence() const {
    const SpriteRec* sp = spriteOf(*this);
    return sp && sp->current >= 0 ? sp->sequences[sp->current].name : kNone;
}
int Sprite::frame() const {
    const SpriteRec* sp = spriteOf(*this);
    if (!sp || sp->current < 0 || sp->sequences[sp->current].frames.empty()) return 0;
    return sp->clock.index() + 1;
}
int Sprite::sheetFrame() const {
    const SpriteRec* sp = spriteOf(*this);
    if (!sp) return 0;
    int k = SpriteSystem::setFrame(*sp);
    return k > 0 ? sp->set.first + k - 1 : 0;
}

Id SpriteSheets::newSheet(const std::string& atlasFile, std::vector<SheetFrame> frames) {
    return SpriteSystem::of(engine_).newSheet(atlasFile, std::move(frames));
}
Id SpriteSheets::newGridSheet(const std::string& imageFile, int cellWidth, int cellHeight, int cellCount) {
    return SpriteSystem::of(engine_).newGridSheet(imageFile, cellWidth, cellHeight, cellCount);
}
int SpriteSheets::frameCount(Id sheet) const {
    const SheetRec* s = SpriteSystem::of(engine_).sheet(sheet);
    return s ? static_cast<int>(s->frames.size()) : 0;
}
const SheetFrame* SpriteSheets::frameOf(Id sheet, int frame) const {
    const SheetRec* s = SpriteSystem::of(engine_).sheet(sheet);
    if (!s || frame < 1 || frame > static_cast<int>(s->frames.size())) return nullptr;
    return &s->frames[frame - 1];
}
void SpriteSheets::release(Id sheet) { SpriteSystem::of(engine_).release(sheet); }
bool SpriteSheets::isLoaded(Id sheet) const {
    const SheetRec* s = SpriteSystem::of(engine_).sheet(sheet);
    return s && s->loaded && !s->lingering;
}
Sprite SpriteSheets::newSprite(Node parent, FrameSet set, std::vector<SequenceDef> sequences) {
    return SpriteSystem::of(engine_).newSprite(parent, set, std::move(sequences));
}

}  // namespace engine
