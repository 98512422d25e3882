// Effect sounds that are synthesised rather than played by the orchestra:
// the audience (applause and boos), the click, the baton snapping, silence.
#pragma once

#include <string>
#include <vector>

#include "pcm.h"

namespace musica {

// The names sintetiza knows (file names without ".mp3").
const std::vector<std::string>& efectosSintetizados();

// Renders one effect by its file name without ".mp3"; throws
// std::invalid_argument for a name it does not know.
Pcm sintetiza(const std::string& nombre);

}  // namespace musica
