// The audio service's state: sounds, the channel table and the completion
// queue. Completions (ran out or stopped) are queued and delivered in the
// frame's sound-completion phase, never inside the call that caused them.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio.h"
#include "internal.h"
#include "media/mixer.h"

namespace engine::media {

struct PlayingChannel {
    int channel = 0;
    Id sound = kNoId;
    std::string file;
    int loops = 0;
};

class AudioSystem final : public Subsystem {
public:
    // headless: the virtual mixer; otherwise SDL_mixer (with its fallbacks).
    AudioSystem(Engine& engine, bool headless);
    ~AudioSystem() override;

    static AudioSystem& of(Engine& engine);
    static const AudioSystem& of(const Engine& engine);

    Id load(const std::string& file);
    int play(Id sound, PlayOptions options);
    void stop(int channel);
    void stopAll();
    void release(Id sound);

    bool isChannelPlaying(int channel) const;
    double durationMs(Id sound) const;
    const std::string& fileOf(Id sound) const;
    std::vector<PlayingChannel> playing() const;
    bool isSound(Id sound) const { return sounds_.count(sound) != 0; }
    const char* backendName() const { return mixer_->name(); }
    const MixerBackend& mixer() const { return *mixer_; }

    // The frame's sound-completion phase: collects the channels that ran out,
    // then delivers every completion queued before this phase began.
    void deliverCompletions();
    void frame(double) override {
        reportFailedDecodes();
        deliverCompletions();
    }

    // A scene was left: its completions are dropped, its idle sounds freed.
    // Its sounds that are still playing play on (the menu music runs on into
    // the next screen) and are freed when they stop, unless released first.
    void releaseOwner(OwnerId owner) override;
    // "channels": [{"channel":3,"file":"x.mp3","loops":0}, ...]
    void dumpFields(std::vector<std::pair<std::string, std::string>>& out) const override;

private:
    struct Sound {
        std::string file;
        Sample sample;
        OwnerId owner = 0;
        bool ownerGone = false;
    };
    struct Channel {
        bool busy = false;
        Id sound = kNoId;
        int loops = 0;
        OwnerId owner = 0;
        std::function<void(const SoundCompletion&)> onComplete;
    };
    struct Pending {
        SoundCompletion completion;
        std::function<void(const SoundCompletion&)> fn;
        OwnerId owner = 0;
    };

    // Ends a channel's play: the completion is queued, the channel freed.
    void finish(int channel, bool completed);
    void freeIfOrphaned(Id sound);
    bool soundPlaying(Id sound) const;
    // The exact length of a sound file, measured once per version of it.
    double lengthOf(const std::string& path, const std::int64_t (&identity)[3]);
    // Sounds whose decode the mixer runs off this thread: one that fails is
    // reported on the console (checked every frame, never blocking).
    void reportFailedDecodes();
    std::vector<Id> decoding_;

    Engine& engine_;
    std::unique_ptr<MixerBackend> mixer_;
    std::unordered_map<Id, Sound> sounds_;
    Channel channels_[kChannels + 1];
    std::deque<Pending> pending_;
    struct KnownLength {
        std::int64_t identity[3] = {};
        double ms = 0;
    };
    std::unordered_map<std::string, KnownLength> lengths_;
};

}  // namespace engine::media
