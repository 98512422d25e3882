// The app configuration the platform reads before start-up: the content size
// in portrait terms (shown in landscape, so the canvas is 1024 x 768), uniform
// letterbox scaling with visible bands, 30 frames per second, and images and
// shapes drawn without anti-aliasing.
#pragma once

#include "engine/types.h"

namespace tambolo {

struct Config {
    int contentWidth = 768;    // portrait terms
    int contentHeight = 1024;
    const char* scale = "letterbox";
    int fps = 30;
    bool antialias = false;
};

inline constexpr Config kConfig{};

static_assert(kConfig.contentWidth == engine::kCanvasHeight &&
                  kConfig.contentHeight == engine::kCanvasWidth,
              "the landscape canvas is the portrait content size turned");
static_assert(kConfig.fps == engine::kFramesPerSecond, "one frame loop rate");

}  // namespace tambolo
