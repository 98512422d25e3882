// The windowed mixer: SDL_mixer channels. Mix_ChannelFinished runs on the
// audio thread (or inside Mix_HaltChannel), so its callback only pushes the
// channel onto a locked queue that the frame loop drains.
#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <limits>
#include <mutex>
#include <unordered_map>

#include "engine/audio.h"
#include "media/mixer.h"
#include "media/sound_decoder.h"

namespace engine::media {

namespace {

std::mutex g_finishedLock;
std::vector<int> g_finished;  // mixer channels (0-based) in the order they ended

void onChannelFinished(int mixChannel) {
    std::lock_guard<std::mutex> lock(g_finishedLock);
    g_finished.push_back(mixChannel);
}

// Decoded sounds kept for later scenes besides those in use: the menu music,
// the effects every level shares and the last level's parts fit well.
constexpr size_t kIdleSoundBytes = size_t(48) << 20;

void freeChunk(void* chunk) { Mix_FreeChunk(static_cast<Mix_Chunk*>(chunk)); }

bool openDevice() {
    return Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) == 0;
}

class SdlMixer final : public MixerBackend {
public:
    // quitAudio: the audio subsystem was started for the mixer and goes with it.
    explicit SdlMixer(bool quitAudio) : quitAudio_(quitAudio) {
        int freq = 0, channels = 0;
        Uint16 format = 0;
        // Our decoder gives 16-bit samples: any other device format takes
        // SDL_mixer's own loader.
        if (Mix_QuerySpec(&freq, &format, &channels) && format == AUDIO_S16SYS && channels >= 1 && channels <= 2)
            decoder_ = std::make_unique<SoundDecoder>(PcmFormat{freq, channels}, kIdleSoundBytes);
    }
    ~SdlMixer() override {
        Mix_ChannelFinished(nullptr);
        Mix_HaltChannel(-1);
        decoder_.reset();  // its chunks go while the device is open
        for (auto& [path, c] : cache_) Mix_FreeChunk(c.chunk);
        Mix_CloseAudio();
        Mix_Quit();
        if (quitAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        std::lock_guard<std::mutex> lock(g_finishedLock);
        g_finished.clear();
    }

    const char* name() const override { return "sdl"; }

    bool load(const std::string& path, Sample& sample) override {
        if (decoder_) {
            sample.decoded = decoder_->request(path);
            return sample.decoded != nullptr;
        }
        // One decoded copy per file, shared by every sound loaded from it: a
        // level loads its parts again at every entry.
        auto it = cache_.find(path);
        if (it == cache_.end()) {
            Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
            if (!chunk) return false;
            it = cache_.emplace(path, Cached{chunk, 0}).first;
            pathOf_[chunk] = path;
        }
        ++it->second.refs;
        Mix_Chunk* chunk = it->second.chunk;
        sample.chunk = chunk;
        if (sample.durationMs <= 0) {
            int freq = 0, channels = 0;
            Uint16 format = 0;
            if (Mix_QuerySpec(&freq, &format, &channels) && freq > 0 && channels > 0) {
                int bytes = SDL_AUDIO_BITSIZE(format) / 8;
                if (bytes > 0)
                    sample.durationMs = 1000.0 * chunk->alen / (double(freq) * channels * bytes);
            }
        }
        return true;
    }

    void free(Sample& sample) override {
        if (sample.decoded) {
            sample.decoded.reset();
            decoder_->trim();
        }
        if (!sample.chunk) return;
        auto p = pathOf_.find(sample.chunk);
        sample.chunk = nullptr;
        if (p == pathOf_.end()) return;
        auto it = cache_.find(p->second);
        if (it != cache_.end() && --it->second.refs <= 0) {
            // The service never frees a sample that a channel still plays.
            Mix_FreeChunk(it->second.chunk);
            cache_.erase(it);
            pathOf_.erase(p);
        }
    }

    void start(int channel, const Sample& sample, int loops, double nowMs) override {
        if (channel < 1 || channel > kChannels) return;
        Silent& s = silent_[channel];
        s.active = false;
        halted_[channel] = false;
        Mix_Chunk* chunk = playable(sample);
        if (chunk && Mix_PlayChannel(channel - 1, chunk, loops) >= 0) return;
        // Nothing to hear: time it on the virtual clock instead.
        s.active = true;
        const double length = sample.durationMs > 0 ? sample.durationMs : lengthOf(sample);
        s.endMs = loops < 0 ? std::numeric_limits<double>::infinity() : nowMs + length * (loops + 1);
    }

    void halt(int channel) override {
        if (channel < 1 || channel > kChannels) return;
        silent_[channel].active = false;
        halted_[channel] = true;  // its report (made inside the halt) is not a sound running out
        Mix_HaltChannel(channel - 1);
    }

    std::vector<int> ranOut(double nowMs) override {
        std::vector<int> reported;
        {
            std::lock_guard<std::mutex> lock(g_finishedLock);
            reported.swap(g_finished);
        }
        std::vector<int> done;
        std::array<bool, kChannels + 1> seen{};
        for (int mixChannel : reported) {
            int ch = mixChannel + 1;
            if (ch < 1 || ch > kChannels || seen[ch]) continue;
            // Halted and not started since, or playing a new sound since: not
            // a sound that ran out.
            if (halted_[ch] || Mix_Playing(mixChannel)) continue;
            seen[ch] = true;
            done.push_back(ch);
        }
        for (int ch = 1; ch <= kChannels; ++ch) {
            Silent& s = silent_[ch];
            if (s.active && s.endMs <= nowMs + 1e-6) {
                s.active = false;
                if (!seen[ch]) done.push_back(ch);
            }
        }
        return done;
    }

    bool measuresLength() const override { return decoder_ != nullptr; }
    double lengthOf(const Sample& sample) override {
        if (!sample.decoded) return sample.durationMs;
        return decoder_->wait(sample.decoded) ? sample.decoded->durationMs : 0;
    }
    LoadState loadState(const Sample& sample) const override {
        if (!sample.decoded) return LoadState::Ready;
        if (!decoder_->ready(sample.decoded)) return LoadState::Decoding;
        return sample.decoded->error.empty() ? LoadState::Ready : LoadState::Failed;
    }

    SoundCacheFigures cacheFigures() const override {
        if (!decoder_) return {};
        return {decoder_->heldBytes(), decoder_->idleBytes(), decoder_->idleBound(), decoder_->decodes()};
    }

private:
    // The chunk to play: a decode still running is waited for (or run here
    // when no worker has started it), so a sound is never missing or late.
    Mix_Chunk* playable(const Sample& sample) {
        if (!sample.decoded) return static_cast<Mix_Chunk*>(sample.chunk);
        DecodedSound& d = *sample.decoded;
        if (!d.handle && !d.handleTried) {
            d.handleTried = true;
            if (decoder_->wait(sample.decoded))
                d.handle = Mix_QuickLoad_RAW(d.samples.data(), Uint32(d.bytes));
            else
                d.handle = Mix_LoadWAV(d.path.c_str());  // what our decoder cannot read, SDL_mixer may
            d.freeHandle = freeChunk;
        }
        return static_cast<Mix_Chunk*>(d.handle);
    }

    std::unique_ptr<SoundDecoder> decoder_;
    struct Silent {
        bool active = false;
        double endMs = 0;
    };
    std::array<Silent, kChannels + 1> silent_{};
    std::array<bool, kChannels + 1> halted_{};
    bool quitAudio_ = false;
    struct Cached {
        Mix_Chunk* chunk = nullptr;
        int refs = 0;
    };
    std::unordered_map<std::string, Cached> cache_;
    std::unordered_map<void*, std::string> pathOf_;
};

}  // namespace

std::unique_ptr<MixerBackend> makeSdlMixer(std::string* note) {
    Mix_Init(MIX_INIT_MP3);
    // Mix_OpenAudio starts the audio subsystem when nobody has.
    bool quitAudio = SDL_WasInit(SDL_INIT_AUDIO) == 0;
    if (!openDevice()) {
        std::string first = Mix_GetError();
        // No sound card: the game must still run, so take the dummy driver.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        quitAudio = true;
        if (!openDevice()) {
            if (note) *note = "audio: no device (" + first + "), playing silently";
            Mix_Quit();
            if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return makeVirtualMixer();
        }
        if (note) *note = "audio: no sound card (" + first + "), using the dummy driver";
    }
    Mix_AllocateChannels(kChannels);
    Mix_ChannelFinished(onChannelFinished);
    return std::make_unique<SdlMixer>(quitAudio);
}

}  // namespace engine::media
