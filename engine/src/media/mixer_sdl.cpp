// The windowed mixer: SDL_mixer channels. Mix_ChannelFinished runs on the
// audio thread (or inside Mix_HaltChannel), so its callback only pushes the
// channel onto a locked queue that the frame loop drains.
//
// A stopped sound fades out over a few milliseconds instead of being cut
// (a cut clicks). Each game channel owns two mixer channels and takes turns
// on them, so a sound started on a channel that was just stopped does not
// cut the fading one. The mix is summed in floating point and passed
// through a limiter, so overlapping sounds never clip while a single sound
// under full scale passes untouched.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <limits>
#include <mutex>
#include <unordered_map>

#include "engine/audio.h"
#include "media/mixer.h"
#include "media/sound_decoder.h"

namespace engine::media {

namespace {

constexpr int kRate = 44100;
constexpr int kMixChannels = 2 * kChannels;
// A stopped sound fades out over this many frames (8 ms).
constexpr int kFadeFrames = kRate * 8 / 1000;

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

// Per mixer channel, written by the frame thread and read by the audio
// thread: -1 plays on; 0..kFadeFrames is how far a fade has come.
std::array<std::atomic<int>, kMixChannels> g_fade;

// The fade of a stopped sound, as an effect on its mixer channel; after the
// fade the channel plays silence until the frame thread halts it.
void fadeEffect(int mixChannel, void* stream, int len, void*) {
    if (mixChannel < 0 || mixChannel >= kMixChannels) return;
    int at = g_fade[mixChannel].load(std::memory_order_acquire);
    if (at < 0) return;
    float* s = static_cast<float*>(stream);
    const int frames = len / int(2 * sizeof(float));
    for (int i = 0; i < frames; ++i) {
        float g = at >= kFadeFrames ? 0.f : 1.f - float(at) / float(kFadeFrames);
        s[2 * i] *= g;
        s[2 * i + 1] *= g;
        if (at < kFadeFrames) ++at;
    }
    g_fade[mixChannel].store(at, std::memory_order_release);
}

// A peak limiter on the summed mix: a look-ahead of kLookAhead frames lets
// the gain ease down before a peak arrives; it recovers over about 100 ms.
// Under kCeiling nothing changes.
class Limiter {
public:
    static constexpr float kCeiling = 0.94f;  // about -0.5 dBFS
    static constexpr int kLookAhead = kRate * 2 / 1000;

    void process(float* s, int frames) {
        for (int i = 0; i < frames; ++i) {
            float l = s[2 * i], r = s[2 * i + 1];
            float a = std::max(std::fabs(l), std::fabs(r));
            // The gain the incoming frame needs; the held minimum over the
            // look-ahead is where the gain must be when that frame leaves.
            float need = a > kCeiling ? kCeiling / a : 1.f;
            if (need <= target_) {
                target_ = need;
                hold_ = kLookAhead;
            } else if (hold_ > 0) {
                --hold_;
            } else {
                target_ = std::min(1.f, target_ + kRecover);
            }
            // Down fast enough to reach the target within the look-ahead.
            if (gain_ > target_) gain_ = std::max(target_, gain_ - (1.f - target_) / float(kLookAhead));
            else gain_ = target_;
            float outL = delayL_[at_] * gain_, outR = delayR_[at_] * gain_;
            delayL_[at_] = l;
            delayR_[at_] = r;
            at_ = (at_ + 1) % kLookAhead;
            // A last guard: a limiter that did not come down in time must
            // still not wrap or clip.
            s[2 * i] = std::clamp(outL, -1.f, 1.f);
            s[2 * i + 1] = std::clamp(outR, -1.f, 1.f);
        }
    }

private:
    static constexpr float kRecover = 1.f / (0.1f * kRate);
    std::array<float, kLookAhead> delayL_{}, delayR_{};
    int at_ = 0, hold_ = 0;
    float gain_ = 1.f, target_ = 1.f;
};

Limiter g_limiter;

void limitMix(void*, Uint8* stream, int len) { g_limiter.process(reinterpret_cast<float*>(stream), len / int(2 * sizeof(float))); }

bool openDevice() {
    // Float samples: SDL sums float channels without clipping, so the
    // limiter sees the true sum. 1024 frames a buffer: closing the device
    // waits for two buffers to drain, and the window must close at once.
    return Mix_OpenAudio(kRate, AUDIO_F32SYS, 2, 1024) == 0;
}

class SdlMixer final : public MixerBackend {
public:
    // quitAudio: the audio subsystem was started for the mixer and goes with it.
    explicit SdlMixer(bool quitAudio) : quitAudio_(quitAudio) {
        int freq = 0, channels = 0;
        Uint16 format = 0;
        // Our decoder gives 16-bit or float samples: any other device format
        // takes SDL_mixer's own loader.
        if (Mix_QuerySpec(&freq, &format, &channels) && (format == AUDIO_S16SYS || format == AUDIO_F32SYS) &&
            channels >= 1 && channels <= 2)
            decoder_ = std::make_unique<SoundDecoder>(PcmFormat{freq, channels, format == AUDIO_F32SYS},
                                                      kIdleSoundBytes);
    }
    ~SdlMixer() override {
        Mix_ChannelFinished(nullptr);
        Mix_SetPostMix(nullptr, nullptr);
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
        // A stop just before left the channel's other mixer channel fading:
        // start on the other one, cutting only a fade that is older.
        int mix = mixChannel(channel);
        if (Mix_Playing(mix)) {
            halt(channel);
            halted_[channel] = false;
            mix = mixChannel(channel);
        }
        if (Mix_Playing(mix)) Mix_HaltChannel(mix);
        fading_[mix] = false;
        g_fade[mix].store(-1, std::memory_order_release);
        Mix_Chunk* chunk = playable(sample);
        if (chunk && Mix_PlayChannel(mix, chunk, loops) >= 0) {
            Mix_RegisterEffect(mix, fadeEffect, nullptr, nullptr);
            return;
        }
        // Nothing to hear: time it on the virtual clock instead.
        s.active = true;
        const double length = sample.durationMs > 0 ? sample.durationMs : lengthOf(sample);
        s.endMs = loops < 0 ? std::numeric_limits<double>::infinity() : nowMs + length * (loops + 1);
    }

    void halt(int channel) override {
        if (channel < 1 || channel > kChannels) return;
        silent_[channel].active = false;
        halted_[channel] = true;  // what it played is no sound running out
        int mix = mixChannel(channel);
        if (Mix_Playing(mix)) {
            // Fade it out; the next start takes the channel's other half.
            g_fade[mix].store(0, std::memory_order_release);
            fading_[mix] = true;
            turn_[channel] ^= 1;
        }
    }

    std::vector<int> ranOut(double nowMs) override {
        // Faded sounds are halted once their fade is through.
        for (int mix = 0; mix < kMixChannels; ++mix)
            if (fading_[mix] && g_fade[mix].load(std::memory_order_acquire) >= kFadeFrames) {
                fading_[mix] = false;
                Mix_HaltChannel(mix);
            }
        std::vector<int> reported;
        {
            std::lock_guard<std::mutex> lock(g_finishedLock);
            reported.swap(g_finished);
        }
        std::vector<int> done;
        std::array<bool, kChannels + 1> seen{};
        for (int mix : reported) {
            if (mix < 0 || mix >= kMixChannels) continue;
            int ch = mix / 2 + 1;
            // A faded one, the half the channel no longer plays on, halted
            // and not started since, or playing a new sound since: not a
            // sound that ran out.
            if (fading_[mix] || mix != mixChannel(ch) || seen[ch] || halted_[ch] || Mix_Playing(mix)) continue;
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
    // The mixer channel that game channel ch (1..kChannels) plays on now.
    int mixChannel(int ch) const { return 2 * (ch - 1) + turn_[ch]; }

    std::array<Silent, kChannels + 1> silent_{};
    std::array<bool, kChannels + 1> halted_{};
    std::array<int, kChannels + 1> turn_{};
    std::array<bool, kMixChannels> fading_{};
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
    Mix_AllocateChannels(kMixChannels);
    for (auto& f : g_fade) f.store(-1);
    g_limiter = Limiter();
    Mix_SetPostMix(limitMix, nullptr);
    Mix_ChannelFinished(onChannelFinished);
    return std::make_unique<SdlMixer>(quitAudio);
}

}  // namespace engine::media
