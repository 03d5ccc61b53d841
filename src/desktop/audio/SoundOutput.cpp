/*
 * Opens an OpenAL device, either the default one or a loopback, and makes a context on it current.
 * Both factories go through the one constructor, which leaves the context null on failure; isOpen
 * reports that, and speakers then warns while loopback throws. The deleters undo the steps in
 * reverse order.
 */
#include "desktop/audio/SoundOutput.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <fcntl.h>
#include <ostream>
#include <unistd.h>

namespace qv {

namespace {

// While they look for a device, the system's sound libraries complain at length about each that is missing.
class MutedStandardError {
public:
    MutedStandardError() {
        const int nowhere = ::open("/dev/null", O_WRONLY);
        ::dup2(nowhere, STDERR_FILENO);
        ::close(nowhere);
    }
    ~MutedStandardError() {
        ::dup2(original, STDERR_FILENO);
        ::close(original);
    }
    MutedStandardError(const MutedStandardError&) = delete;
    MutedStandardError& operator=(const MutedStandardError&) = delete;

private:
    // Initialised before the constructor's body runs, so it holds the real standard error when
    // that is redirected.
    int original = ::dup(STDERR_FILENO);
};

ALCdevice* openDefaultDevice() {
    // Lives until the return, so standard error is back before speakers writes its warning. The
    // redirection affects the whole process meanwhile.
    const MutedStandardError muted;
    return alcOpenDevice(nullptr);
}

} // namespace

SoundOutput SoundOutput::speakers(std::ostream& warnings) {
    SoundOutput output(openDefaultDevice(), {});
    if (!output.isOpen())
        warnings << "quorvane: no sound device; the game plays silently\n";
    return output;
}

SoundOutput SoundOutput::loopback() {
    // A loopback device has no hardware format to adopt, so the context must be told one: mono
    // floats at 44100 Hz, which is what render returns.
    SoundOutput output(alcLoopbackOpenDeviceSOFT(nullptr),
                       {ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                        ALC_FREQUENCY, LOOPBACK_RATE});
    if (!output.isOpen())
        throw std::runtime_error("cannot open OpenAL's loopback device");
    return output;
}

SoundOutput::SoundOutput(ALCdevice* opened, std::vector<int> attributes) : device(opened) {
    if (!device)
        return;
    // The limiter keeps a pile of blasts from clipping. Nothing has a place in space, so no head model.
    attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
    // The list is pairs of name and value ended by the 0 added above. If this fails, the context
    // stays null and the output counts as not open.
    context.reset(alcCreateContext(device.get(), attributes.data()));
    alcMakeContextCurrent(context.get());
}

void SoundOutput::setPaused(bool paused) {
    if (isOpen())
        (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(device.get());
}

std::vector<float> SoundOutput::render(int sampleCount) {
    std::vector<float> mix(static_cast<std::size_t>(sampleCount));
    alcRenderSamplesSOFT(device.get(), mix.data(), sampleCount);
    return mix;
}

void SoundOutput::Close::operator()(ALCdevice* device) const {
    alcCloseDevice(device);
}

void SoundOutput::Close::operator()(ALCcontext* context) const {
    // A current context cannot be destroyed, so it is let go first. The context member is declared
    // after the device and so is destroyed before it, as closing the device requires.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
}

} // namespace qv
