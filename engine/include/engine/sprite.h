// Sprite sheets and animated sprites.
//
// A sheet is an atlas image cut into frames: from a frame table (trimmed
// frames), from a grid of equal cells (reading order), or from image-sheet frame
// options. A sprite stands with its position at the centre of the untrimmed box
// of the frame it shows; the trimmed picture is drawn at its offset inside that
// box, one atlas pixel per canvas unit. Mirroring (x scale -1) reflects about the
// vertical line through the position.
#pragma once

#include <string>
#include <vector>

#include "engine/display.h"

namespace engine {

// One trimmed frame: `source` in the atlas, drawn at (offsetX, offsetY) inside an
// untrimmed box of boxWidth x boxHeight.
struct SheetFrame {
    int sourceX = 0, sourceY = 0, sourceWidth = 0, sourceHeight = 0;
    int offsetX = 0, offsetY = 0;
    int boxWidth = 0, boxHeight = 0;
};

// A frame set: frames first .. first + count - 1 of a sheet (1-based).
struct FrameSet {
    Id sheet = kNoId;
    int first = 1;
    int count = 0;
};

// A named sequence over the sprite's frame set. Either `frames` (a list of
// 1-based frame numbers within the set) or start/count.
struct SequenceDef {
    std::string name;
    int start = 1;
    int count = 1;
    std::vector<int> frames;  // used when not empty
    double timeMs = 1000;     // for the whole run, spread evenly over its frames
    int loopCount = 0;        // 0 = forever; 1 = once (rests on its last frame)
};

class Sprite : public Node {
public:
    Sprite() = default;
    Sprite(Engine* e, Id id) : Node(e, id) {}
    explicit Sprite(Node n) : Node(n.engine(), n.id()) {}

    // Shows the sequence's first frame, still. Selecting the current one again
    // restarts it from its first frame.
    void setSequence(const std::string& name);
    void play();   // runs on from the frame shown
    void pause();  // holds the frame shown
    bool isPlaying() const;
    const std::string& sequence() const;
    int frame() const;        // 1-based index within the current sequence
    int sheetFrame() const;   // 1-based frame number within the sheet
};

class SpriteSheets {
public:
    explicit SpriteSheets(Engine& engine) : engine_(engine) {}

    // A missing image is reported naming the file; the sheet then draws nothing.
    Id newSheet(const std::string& atlasFile, std::vector<SheetFrame> frames);
    Id newGridSheet(const std::string& imageFile, int cellWidth, int cellHeight, int cellCount = 0);
    int frameCount(Id sheet) const;
    const SheetFrame* frameOf(Id sheet, int frame) const;  // 1-based; nullptr if none
    // Frees the sheet and its image; sprites on it stop drawing.
    void release(Id sheet);
    bool isLoaded(Id sheet) const;

    // A sprite in `parent`, starting on the first sequence's first frame, still.
    Sprite newSprite(Node parent, FrameSet set, std::vector<SequenceDef> sequences);

private:
    Engine& engine_;
};

}  // namespace engine
