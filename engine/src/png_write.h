// Screenshots as PNG files, encoded for speed: zlib's fastest level on
// run-length matches of the row differences. The pixels are exactly those
// of the frame; only the compressed bytes differ from a slower encoder's.
#pragma once

#include <string>

struct SDL_Surface;

namespace engine {

// Writes a 32-bit RGB888 surface as an 8-bit RGB PNG. False, with `error`
// set, when the file cannot be written.
bool savePngFast(SDL_Surface* surface, const std::string& path, std::string& error);

}  // namespace engine
