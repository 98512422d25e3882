// Mixer backends behind the audio service. The service keeps the channel
// table, the completion queue and the events; a backend only starts and halts
// channels and tells which of them ran to their end.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine::media {

struct DecodedSound;

// One loaded sound as the backend holds it.
struct Sample {
    void* chunk = nullptr;   // the sdl backend's decoded sound (nullptr: silence)
    double durationMs = 0;   // one run
    std::shared_ptr<DecodedSound> decoded;  // the sdl backend's decode, maybe still running
};

// What a backend's cache of decoded sounds holds (zero without one).
struct SoundCacheFigures {
    size_t heldBytes = 0, idleBytes = 0, idleBound = 0;
    long decodes = 0;
};

class MixerBackend {
public:
    virtual ~MixerBackend() = default;
    virtual const char* name() const = 0;
    // Readies the file for playing; false when it cannot (the sound then plays
    // silence of its duration). The sdl backend decodes off this thread and
    // joins the decode when the sound is first started.
    virtual bool load(const std::string& path, Sample& sample) = 0;
    virtual void free(Sample& sample) = 0;
    // Starts `sample` on channel 1..kChannels at virtual time nowMs; loops as
    // in PlayOptions (0 once, -1 forever, n: n extra runs).
    virtual void start(int channel, const Sample& sample, int loops, double nowMs) = 0;
    // Halts a channel; no report of it comes back from ranOut.
    virtual void halt(int channel) = 0;
    // The channels whose sound has run to its end by nowMs, in the order they ended.
    virtual std::vector<int> ranOut(double nowMs) = 0;
    virtual SoundCacheFigures cacheFigures() const { return {}; }
    // True when the backend measures a loaded sound's length itself, off the
    // frame loop (its load leaves durationMs at 0).
    virtual bool measuresLength() const { return false; }
    // A loaded sound's length, waiting for its decode if need be (0: unreadable).
    virtual double lengthOf(const Sample& sample) { return sample.durationMs; }
    enum class LoadState { Decoding, Ready, Failed };
    // Never blocks.
    virtual LoadState loadState(const Sample&) const { return LoadState::Ready; }
};

// No device: every channel ends on the first frame whose time has reached its
// start plus its length.
std::unique_ptr<MixerBackend> makeVirtualMixer();

// SDL_mixer; falls back to the dummy driver when no sound card opens, and to
// the virtual mixer when even that fails (console line in `note`).
std::unique_ptr<MixerBackend> makeSdlMixer(std::string* note);

}  // namespace engine::media
