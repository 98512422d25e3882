// Stand-in for the audio subsystem while engine/src/media/audio.cpp is absent:
// every sound is silent and plays nowhere.
#include "internal.h"

namespace engine {

std::unique_ptr<Subsystem> makeAudioSystem(Engine&) { return std::make_unique<Subsystem>(); }

Id Audio::loadSound(const std::string&) { return engine_.impl().newId(); }
int Audio::play(Id, PlayOptions) { return 0; }
void Audio::stop(int) {}
void Audio::stopAll() {}
void Audio::release(Id) {}
bool Audio::isChannelPlaying(int) const { return false; }
double Audio::durationMs(Id) const { return 0; }
const std::string& Audio::fileOf(Id) const {
    static const std::string none;
    return none;
}

}  // namespace engine
