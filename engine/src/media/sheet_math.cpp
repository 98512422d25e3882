#include "media/sheet_math.h"

#include <cmath>

namespace engine::media {

FramePlacement placeFrame(const SheetFrame& f, float x, float y, bool mirrored) {
    FramePlacement p;
    const float halfW = f.boxWidth / 2.0f, halfH = f.boxHeight / 2.0f;
    p.box = Rect{x - halfW, y - halfH, float(f.boxWidth), float(f.boxHeight)};
    const float top = y - halfH + f.offsetY;
    const float left = mirrored ? x + halfW - f.offsetX - f.sourceWidth : x - halfW + f.offsetX;
    p.picture = Rect{left, top, float(f.sourceWidth), float(f.sourceHeight)};
    return p;
}

std::vector<SheetFrame> gridFrames(int imageWidth, int imageHeight, int cellWidth, int cellHeight,
                                   int cellCount) {
    std::vector<SheetFrame> frames;
    if (cellWidth <= 0 || cellHeight <= 0) return frames;
    const int columns = imageWidth / cellWidth;
    const int rows = imageHeight / cellHeight;
    int count = cellCount > 0 ? cellCount : columns * rows;
    // Without a known image width, lay the requested cells out in one row.
    const int perRow = columns > 0 ? columns : (count > 0 ? count : 1);
    frames.reserve(count);
    for (int k = 0; k < count; ++k) {
        SheetFrame f;
        f.sourceX = (k % perRow) * cellWidth;
        f.sourceY = (k / perRow) * cellHeight;
        f.sourceWidth = f.boxWidth = cellWidth;
        f.sourceHeight = f.boxHeight = cellHeight;
        frames.push_back(f);
    }
    return frames;
}

std::vector<int> sequenceFrames(const SequenceDef& def, int setCount) {
    std::vector<int> out;
    if (!def.frames.empty()) {
        for (int f : def.frames)
            if (f >= 1 && f <= setCount) out.push_back(f);
        return out;
    }
    for (int k = 0; k < def.count; ++k) {
        int f = def.start + k;
        if (f >= 1 && f <= setCount) out.push_back(f);
    }
    return out;
}

void SequenceClock::reset(int frameCount, double timeMs, int loopCount) {
    count_ = frameCount;
    timeMs_ = timeMs;
    loopCount_ = loopCount;
    select();
}

void SequenceClock::select() {
    index_ = 0;
    playing_ = false;
    ended_ = false;
    anchorMs_ = 0;
}

double SequenceClock::frameMs() const {
    if (count_ <= 0) return kFrameMs;
    // No time given: one frame of the frame loop per picture.
    return timeMs_ > 0 ? timeMs_ / count_ : kFrameMs;
}

void SequenceClock::play(double nowMs) {
    if (count_ <= 0) return;
    if (ended_) {
        index_ = 0;
        ended_ = false;
    }
    anchorMs_ = nowMs - index_ * frameMs();
    playing_ = true;
}

void SequenceClock::pause() { playing_ = false; }

bool SequenceClock::step(double nowMs) {
    if (!playing_ || count_ <= 0) return false;
    // The tolerance keeps frames that fall due exactly on a frame of the
    // loop from slipping a frame through rounding.
    const double steps = std::floor((nowMs - anchorMs_) / frameMs() + 1e-6);
    const long k = steps < 0 ? 0 : static_cast<long>(steps);
    const long run = k / count_;
    int next;
    if (loopCount_ > 0 && run >= loopCount_) {
        next = count_ - 1;
        playing_ = false;
        ended_ = true;
    } else {
        next = static_cast<int>(k % count_);
    }
    bool changed = next != index_;
    index_ = next;
    return changed;
}

}  // namespace engine::media
