/*
 * Plays frames by adding the frame rate to a playhead on each step, one frame being
 * STEPS_PER_SECOND units long. At 24 frames a second and 60 steps the playhead reads 24, 48, 72,
 * so the third step shows frame 1.
 */
#include "display/MovieClip.h"

#include "display/Stage.h"

#include <algorithm>

namespace qv {

MovieClip::MovieClip(std::vector<Texture> frames, double framesPerSecond)
    : Image(frames.at(0)), Animation(this), fps(framesPerSecond), frames(std::move(frames)) {}

void MovieClip::setFrame(int index) {
    show(std::clamp(index, 0, numFrames() - 1));
    playhead = frame * STEPS_PER_SECOND;
}

void MovieClip::play() {
    stage().clock().add(*this);
}

void MovieClip::pause() {
    stage().clock().remove(*this);
}

void MovieClip::stop() {
    pause();
    setFrame(0);
}

void MovieClip::replay(double framesPerSecond) {
    fps = framesPerSecond;
    setFrame(0);
    play();
}

void MovieClip::advance() {
    const double length = numFrames() * STEPS_PER_SECOND;
    playhead += fps;
    if (playhead >= length && !loop) {
        setFrame(numFrames() - 1);
        pause();
        // Sent last, when the clip is already off the clock, so that a handler may call replay and
        // have it last.
        send(COMPLETE);
        return;
    }
    playhead = std::fmod(playhead, length);
    show(whole(playhead / STEPS_PER_SECOND));
}

void MovieClip::show(int index) {
    if (std::exchange(frame, index) != index)
        setTexture(frames[static_cast<std::size_t>(index)]);
}

} // namespace qv
