#pragma once

#include <AL/alc.h>
#include <iosfwd>
#include <memory>
#include <vector>

namespace qv {

// An OpenAL device with its context made current. One at a time.
class SoundOutput {
public:
    static constexpr int LOOPBACK_RATE = 44100;

    // The system's default device. Where there is none it says so once, and the result is not open.
    static SoundOutput speakers(std::ostream& warnings);
    // A device that mixes only when render is called.
    static SoundOutput loopback();

    bool isOpen() const { return context != nullptr; }
    // A paused device mixes nothing and so takes no processor time.
    void setPaused(bool paused);
    // The next samples of the loopback device's mix: one channel, full scale at 1.
    std::vector<float> render(int sampleCount);

private:
    struct Close {
        void operator()(ALCdevice* device) const;
        void operator()(ALCcontext* context) const;
    };

    SoundOutput(ALCdevice* opened, std::vector<int> attributes);

    std::unique_ptr<ALCdevice, Close> device;
    std::unique_ptr<ALCcontext, Close> context;
};

} // namespace qv
