// Exact MP3 durations without an audio device (libmpg123, gapless on).
#pragma once

#include <optional>
#include <string>

namespace engine::media {

// The playing time of an MP3 file in ms, the encoder delay and padding of its
// gapless tag left out. Nothing when the file is missing or not MP3.
std::optional<double> mp3DurationMs(const std::string& path);

}  // namespace engine::media
