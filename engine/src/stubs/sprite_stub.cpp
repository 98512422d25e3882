// Stand-in for the sprite subsystem while engine/src/media/sprite.cpp is absent:
// sheets load nothing and sprites are empty boxes.
#include "internal.h"

namespace engine {

std::unique_ptr<Subsystem> makeSpriteSystem(Engine&) { return std::make_unique<Subsystem>(); }

void Sprite::setSequence(const std::string&) {}
void Sprite::play() {}
void Sprite::pause() {}
bool Sprite::isPlaying() const { return false; }
const std::string& Sprite::sequence() const {
    static const std::string none;
    return none;
}
int Sprite::frame() const { return 0; }
int Sprite::sheetFrame() const { return 0; }

Id SpriteSheets::newSheet(const std::string&, std::vector<SheetFrame>) { return kNoId; }
Id SpriteSheets::newGridSheet(const std::string&, int, int, int) { return kNoId; }
int SpriteSheets::frameCount(Id) const { return 0; }
const SheetFrame* SpriteSheets::frameOf(Id, int) const { return nullptr; }
void SpriteSheets::release(Id) {}
bool SpriteSheets::isLoaded(Id) const { return false; }
Sprite SpriteSheets::newSprite(Node parent, FrameSet, std::vector<SequenceDef>) {
    NodeRec& n = engine_.impl().createNode(NodeKind::Sprite, parent.id());
    return Sprite(&engine_, n.id);
}

}  // namespace engine
