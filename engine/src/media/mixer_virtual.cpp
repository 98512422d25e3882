// The headless mixer: no device, channels end on the virtual clock.
#include <algorithm>
#include <array>
#include <limits>

#include "engine/audio.h"
#include "media/mixer.h"

namespace engine::media {

namespace {

class VirtualMixer final : public MixerBackend {
public:
    const char* name() const override { return "virtual"; }

    bool load(const std::string&, Sample&) override { return true; }
    void free(Sample&) override {}

    void start(int channel, const Sample& sample, int loops, double nowMs) override {
        if (channel < 1 || channel > kChannels) return;
        Slot& s = slots_[channel];
        s.active = true;
        s.order = ++serial_;
        s.endMs = loops < 0 ? std::numeric_limits<double>::infinity()
                            : nowMs + sample.durationMs * (loops + 1);
    }

    void halt(int channel) override {
        if (channel < 1 || channel > kChannels) return;
        slots_[channel].active = false;
    }

    std::vector<int> ranOut(double nowMs) override {
        // A tiny tolerance so that a length of exactly N frames ends on frame N
        // despite the 1000/30 ms frame time not being exact in binary.
        constexpr double kEps = 1e-6;
        std::vector<int> done;
        for (int ch = 1; ch <= kChannels; ++ch)
            if (slots_[ch].active && slots_[ch].endMs <= nowMs + kEps) done.push_back(ch);
        std::sort(done.begin(), done.end(), [&](int a, int b) {
            if (slots_[a].endMs != slots_[b].endMs) return slots_[a].endMs < slots_[b].endMs;
            return slots_[a].order < slots_[b].order;
        });
        for (int ch : done) slots_[ch].active = false;
        return done;
    }

private:
    struct Slot {
        bool active = false;
        double endMs = 0;
        unsigned long order = 0;
    };
    std::array<Slot, kChannels + 1> slots_{};
    unsigned long serial_ = 0;
};

}  // namespace

std::unique_ptr<MixerBackend> makeVirtualMixer() { return std::make_unique<VirtualMixer>(); }

}  // namespace engine::media
