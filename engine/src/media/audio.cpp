// The audio service: the public Audio calls over the audio subsystem.
#include "internal.h"
#include "media/audio_system.h"

namespace engine {

namespace media {

AudioSystem& AudioSystem::of(Engine& engine) {
    return static_cast<AudioSystem&>(*engine.impl().audioSys);
}
const AudioSystem& AudioSystem::of(const Engine& engine) {
    return static_cast<const AudioSystem&>(*engine.impl().audioSys);
}

}  // namespace media

std::unique_ptr<Subsystem> makeAudioSystem(Engine& engine) {
    return std::make_unique<media::AudioSystem>(engine, engine.config().headless);
}

Id Audio::loadSound(const std::string& file) { return media::AudioSystem::of(engine_).load(file); }
int Audio::play(Id sound, PlayOptions options) {
    return media::AudioSystem::of(engine_).play(sound, std::move(options));
}
void Audio::stop(int channel) { media::AudioSystem::of(engine_).stop(channel); }
void Audio::stopAll() { media::AudioSystem::of(engine_).stopAll(); }
void Audio::release(Id sound) { media::AudioSystem::of(engine_).release(sound); }
bool Audio::isChannelPlaying(int channel) const {
    return media::AudioSystem::of(engine_).isChannelPlaying(channel);
}
double Audio::durationMs(Id sound) const { return media::AudioSystem::of(engine_).durationMs(sound); }
const std::string& Audio::fileOf(Id sound) const { return media::AudioSystem::of(engine_).fileOf(sound); }

}  // namespace engine
