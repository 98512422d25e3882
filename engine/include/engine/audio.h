// Sounds and channels. Completion calls run on the frame loop (never inside
// a stop call): a sound that is stopped gets its completion after the handler
// that stopped it has returned, with completed = false.
#pragma once

#include <functional>
#include <string>

#include "engine/types.h"

namespace engine {

inline constexpr int kChannels = 32;  // channels 1..32

struct SoundCompletion {
    int channel = 0;
    Id sound = kNoId;
    bool completed = true;  // false when stopped
};

struct PlayOptions {
    int channel = 0;     // 0: the first free channel
    int loops = 0;       // 0: once; -1: forever
    std::function<void(const SoundCompletion&)> onComplete;
};

class Audio {
public:
    explicit Audio(Engine& engine) : engine_(engine) {}

    // Loads a sound by file name (the same file twice gives two sounds).
    // A missing file is reported naming it; the sound then plays silence of 0 ms.
    Id loadSound(const std::string& file);
    // Plays on a free or the named channel (a sound playing there is stopped
    // first); returns the channel, or 0 when none is free. One sound may play on
    // several channels at once.
    int play(Id sound, PlayOptions options = {});
    // Stops one channel (1..kChannels); 0 or out of range does nothing.
    void stop(int channel);
    void stopAll();
    // Stops every channel playing it, then frees it. Stale ids are ignored.
    void release(Id sound);

    bool isChannelPlaying(int channel) const;
    double durationMs(Id sound) const;  // exact, gapless
    const std::string& fileOf(Id sound) const;

private:
    Engine& engine_;
};

}  // namespace engine
