// Screenshots as PNG files, encoded for speed: zlib's fastest level on the
// differences between rows. The pixels are exactly those of the frame; only
// the compressed bytes differ from a slower encoder's.
#pragma once

#include <string>

struct SDL_Surface;

namespace engine {

// Encodes a 32-bit RGB888 surface as an 8-bit RGB PNG into `out`. False,
// with `error` set, when it cannot.
bool encodePngFast(SDL_Surface* surface, std::string& out, std::string& error);

}  // namespace engine
