#include "media/audio_system.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>

#include "engine/engine.h"
#include "media/mp3.h"

namespace engine::media {

namespace {

const std::string kNoFile;

// A file's identity: a file rewritten on disk is measured again.
bool fileIdentity(const std::string& path, std::int64_t (&id)[3]) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    id[0] = st.st_size;
    id[1] = std::int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    id[2] = std::int64_t(st.st_ino);
    return true;
}

}  // namespace

AudioSystem::AudioSystem(Engine& engine, bool headless) : engine_(engine) {
    if (headless) {
        mixer_ = makeVirtualMixer();
    } else {
        std::string note;
        mixer_ = makeSdlMixer(&note);
        if (!note.empty()) engine_.console(note);
    }
}

AudioSystem::~AudioSystem() {
    for (int ch = 1; ch <= kChannels; ++ch)
        if (channels_[ch].busy) mixer_->halt(ch);
    for (auto& [id, s] : sounds_) mixer_->free(s.sample);
}

Id AudioSystem::load(const std::string& file) {
    Sound s;
    s.file = file;
    s.owner = engine_.impl().currentOwner;
    const std::string path = engine_.assetPath(file);
    std::int64_t identity[3] = {};
    bool check = false;
    if (!fileIdentity(path, identity)) {
        engine_.console("missing sound file: " + file);
    } else {
        // The window's mixer measures the length while it decodes, off this
        // thread; an unreadable file is reported when its decode fails.
        const bool later = mixer_->measuresLength();
        if (!later) s.sample.durationMs = lengthOf(path, identity);
        const bool loaded = mixer_->load(path, s.sample);
        if (later && loaded)
            check = true;
        else if (s.sample.durationMs <= 0)
            engine_.console("cannot read sound file: " + file);
    }
    Id id = engine_.impl().newId();
    sounds_.emplace(id, std::move(s));
    if (check) decoding_.push_back(id);
    return id;
}

void AudioSystem::reportFailedDecodes() {
    for (auto it = decoding_.begin(); it != decoding_.end();) {
        auto found = sounds_.find(*it);
        const auto state = found == sounds_.end() ? MixerBackend::LoadState::Ready
                                                  : mixer_->loadState(found->second.sample);
        if (state == MixerBackend::LoadState::Decoding) {
            ++it;
            continue;
        }
        if (state == MixerBackend::LoadState::Failed) engine_.console("cannot read sound file: " + found->second.file);
        it = decoding_.erase(it);
    }
}

double AudioSystem::lengthOf(const std::string& path, const std::int64_t (&identity)[3]) {
    // Measuring reads the whole file; every level loads the same effects.
    auto it = lengths_.find(path);
    if (it != lengths_.end() && std::equal(identity, identity + 3, it->second.identity)) return it->second.ms;
    KnownLength k;
    std::copy(identity, identity + 3, k.identity);
    k.ms = mp3DurationMs(path).value_or(0);
    lengths_[path] = k;
    return k.ms;
}

int AudioSystem::play(Id sound, PlayOptions options) {
    auto it = sounds_.find(sound);
    if (it == sounds_.end()) return 0;
    int channel = options.channel;
    if (channel == 0) {
        for (int ch = 1; ch <= kChannels && channel == 0; ++ch)
            if (!channels_[ch].busy) channel = ch;
        if (channel == 0) return 0;  // every channel busy
    } else if (channel < 1 || channel > kChannels) {
        return 0;
    } else if (channels_[channel].busy) {
        finish(channel, false);
    }
    Channel& c = channels_[channel];
    c.busy = true;
    c.sound = sound;
    c.loops = options.loops < 0 ? -1 : options.loops;
    c.owner = engine_.impl().currentOwner;
    c.onComplete = std::move(options.onComplete);
    mixer_->start(channel, it->second.sample, c.loops, engine_.now());
    engine_.emitEvent("sound start ch " + std::to_string(channel) + " " + it->second.file);
    return channel;
}

void AudioSystem::finish(int channel, bool completed) {
    Channel& c = channels_[channel];
    if (!c.busy) return;
    Id sound = c.sound;
    if (!completed) mixer_->halt(channel);
    const std::string& file = fileOf(sound);
    engine_.emitEvent(std::string(completed ? "sound end ch " : "sound stop ch ") +
                      std::to_string(channel) + " " + file);
    Pending p;
    p.completion.channel = channel;
    p.completion.sound = sound;
    p.completion.completed = completed;
    p.fn = std::move(c.onComplete);
    p.owner = c.owner;
    c = Channel{};
    if (p.fn) pending_.push_back(std::move(p));
    freeIfOrphaned(sound);
}

void AudioSystem::stop(int channel) {
    // 0 never means "all": only stopAll stops everything.
    if (channel < 1 || channel > kChannels) return;
    finish(channel, false);
}

void AudioSystem::stopAll() {
    for (int ch = 1; ch <= kChannels; ++ch) finish(ch, false);
}

void AudioSystem::release(Id sound) {
    auto it = sounds_.find(sound);
    if (it == sounds_.end()) return;
    // Never free what a channel still plays.
    for (int ch = 1; ch <= kChannels; ++ch)
        if (channels_[ch].busy && channels_[ch].sound == sound) finish(ch, false);
    it = sounds_.find(sound);
    if (it == sounds_.end()) return;  // freed as an orphan just now
    mixer_->free(it->second.sample);
    sounds_.erase(it);
}

bool AudioSystem::soundPlaying(Id sound) const {
    for (int ch = 1; ch <= kChannels; ++ch)
        if (channels_[ch].busy && channels_[ch].sound == sound) return true;
    return false;
}

void AudioSystem::freeIfOrphaned(Id sound) {
    auto it = sounds_.find(sound);
    if (it == sounds_.end() || !it->second.ownerGone || soundPlaying(sound)) return;
    mixer_->free(it->second.sample);
    sounds_.erase(it);
}

bool AudioSystem::isChannelPlaying(int channel) const {
    return channel >= 1 && channel <= kChannels && channels_[channel].busy;
}

double AudioSystem::durationMs(Id sound) const {
    auto it = sounds_.find(sound);
    if (it == sounds_.end()) return 0;
    return mixer_->measuresLength() ? mixer_->lengthOf(it->second.sample) : it->second.sample.durationMs;
}

const std::string& AudioSystem::fileOf(Id sound) const {
    auto it = sounds_.find(sound);
    return it == sounds_.end() ? kNoFile : it->second.file;
}

std::vector<PlayingChannel> AudioSystem::playing() const {
    std::vector<PlayingChannel> out;
    for (int ch = 1; ch <= kChannels; ++ch) {
        const Channel& c = channels_[ch];
        if (c.busy) out.push_back({ch, c.sound, fileOf(c.sound), c.loops});
    }
    return out;
}

void AudioSystem::deliverCompletions() {
    for (int ch : mixer_->ranOut(engine_.now()))
        if (channels_[ch].busy) finish(ch, true);
    // Only what was queued before delivery began: a stop inside one of these
    // handlers is delivered on the next frame, after that handler returned.
    size_t due = pending_.size();
    while (due-- > 0 && !pending_.empty()) {
        Pending p = std::move(pending_.front());
        pending_.pop_front();
        // A completion for a scene that has been left goes nowhere.
        if (p.fn) engine_.impl().runAs(p.owner, [&] { p.fn(p.completion); });
    }
}

void AudioSystem::releaseOwner(OwnerId owner) {
    for (auto it = pending_.begin(); it != pending_.end();)
        it = it->owner == owner ? pending_.erase(it) : std::next(it);
    for (int ch = 1; ch <= kChannels; ++ch)
        if (channels_[ch].busy && channels_[ch].owner == owner) channels_[ch].onComplete = nullptr;
    std::vector<Id> idle;
    for (auto& [id, s] : sounds_) {
        if (s.owner != owner) continue;
        s.ownerGone = true;
        if (!soundPlaying(id)) idle.push_back(id);
    }
    for (Id id : idle) freeIfOrphaned(id);
}


void AudioSystem::dumpFields(std::vector<std::pair<std::string, std::string>>& out) const {
    std::string json = "[";
    bool first = true;
    for (const PlayingChannel& c : playing()) {
        if (!first) json += ",";
        first = false;
        json += "{\"channel\":" + std::to_string(c.channel) + ",\"file\":" + jsonString(c.file) +
                ",\"loops\":" + std::to_string(c.loops) + "}";
    }
    json += "]";
    out.emplace_back("channels", json);
}

}  // namespace engine::media
