#pragma once

#include "display/Image.h"

#include <vector>

namespace qv {

// An image that shows one of a row of frames: set by hand, or played on the animation clock.
class MovieClip : public Image, private Animation {
public:
    // The clip stands on its first frame until it is played. There must be at least one.
    explicit MovieClip(std::vector<Texture> frames, double framesPerSecond = STEPS_PER_SECOND);

    double fps;
    // A clip that does not loop stays on its last frame, leaves the clock and sends COMPLETE.
    bool loop = true;

    int numFrames() const { return static_cast<int>(frames.size()); }
    int currentFrame() const { return frame; }
    // An index beyond either end shows that end.
    void setFrame(int index);

    void play();
    void pause();
    // Pauses and shows the first frame.
    void stop();
    // Plays from the first frame.
    void replay(double framesPerSecond);
    bool isPlaying() const { return isOnClock(); }

private:
    void advance() override;
    void show(int index);

    std::vector<Texture> frames;
    int frame = 0;
    double playhead = 0; // in 60ths of a frame, which keeps whole frame rates exact
};

} // namespace qv
