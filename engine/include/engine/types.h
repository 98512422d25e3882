// Small value types shared by every engine header.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

class Engine;

// The canvas every scene places its objects on, in canvas units.
inline constexpr int kCanvasWidth = 1024;
inline constexpr int kCanvasHeight = 768;
// Frames per second of the frame loop; one frame lasts 1000/30 ms.
inline constexpr int kFramesPerSecond = 30;
inline constexpr double kFrameMs = 1000.0 / kFramesPerSecond;

struct Vec2 {
    float x = 0, y = 0;
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;  // top-left corner and size
    bool contains(float px, float py) const {
        return px >= x && px < x + width && py >= y && py < y + height;
    }
};

// Colour components in 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
};

// Ids are handed out once and never reused within a run, so a stale id is
// always recognisable. 0 is "none".
using Id = std::uint32_t;
inline constexpr Id kNoId = 0;

}  // namespace engine
