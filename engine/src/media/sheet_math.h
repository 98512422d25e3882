// Frame arithmetic of sprite sheets and animated sequences, free of any
// drawing: where a frame's box and picture fall on the canvas, how a grid is
// cut, and which frame a sequence shows at a given time.
#pragma once

#include <string>
#include <vector>

#include "engine/sprite.h"
#include "engine/types.h"

namespace engine::media {

struct FramePlacement {
    Rect box;      // the untrimmed box, centred on the sprite's position
    Rect picture;  // where the trimmed picture is drawn
};

// A frame shown by a sprite standing at (x, y), one atlas pixel per canvas
// unit. Mirrored: reflected about the vertical line through x.
FramePlacement placeFrame(const SheetFrame& frame, float x, float y, bool mirrored);

// Equal cells in reading order (left to right, then downwards), untrimmed: the
// cell is the box. cellCount 0 takes every whole cell of the image; a count
// beyond the image still gives that many frames (the missing ones draw
// nothing of the image, as their source lies outside it).
std::vector<SheetFrame> gridFrames(int imageWidth, int imageHeight, int cellWidth, int cellHeight,
                                   int cellCount);

// One sequence resolved to 1-based frame numbers within the sprite's frame set.
// Frames outside 1..setCount are dropped; an empty result shows nothing.
std::vector<int> sequenceFrames(const SequenceDef& def, int setCount);

// The frame shown and the running state of one sequence on the virtual clock.
class SequenceClock {
public:
    void reset(int frameCount, double timeMs, int loopCount);
    // Shows the first frame, still.
    void select();
    // Runs on from the frame shown (from the first frame again once a
    // counted run has ended).
    void play(double nowMs);
    void pause();  // holds the frame shown
    // Advances to the frame due at nowMs. True when the frame changed.
    bool step(double nowMs);

    int index() const { return index_; }  // 0-based within the sequence
    bool playing() const { return playing_; }
    bool ended() const { return ended_; }
    double frameMs() const;

private:
    int count_ = 0;
    double timeMs_ = 0;
    int loopCount_ = 0;
    int index_ = 0;
    bool playing_ = false;
    bool ended_ = false;
    double anchorMs_ = 0;  // when frame 1 of the run in progress began
};

}  // namespace engine::media
