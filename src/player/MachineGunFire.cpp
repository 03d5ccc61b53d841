/*
 * Loops a muzzle flame on the stage clock, whether or not it is showing, and changes its size,
 * side and place a little after each loop. The gun's firing interval sets how long the empty last
 * frame is held.
 */
#include "player/MachineGunFire.h"

#include "display/Stage.h"
#include "world/AssetSet.h"

namespace qv {
namespace {

constexpr std::array rndArr{0.7, 0.8, 0.9, 1.1, 0.9, 0.8};
constexpr int FLICKER_REACH = 3;

std::vector<Texture> framesOf(MachineGunFire::Style style) {
    using enum MachineGunFlash::Style;
    const AssetManager& assets = assetsOf(style == Player ? AssetSet::Levels : AssetSet::Game);
    const std::string name = style == Bomber ? "bomberMachineGunFire" : "machineGunFire";
    std::vector<Texture> frames = assets.textures(name + "_");
    frames.push_back(assets.texture(name + "Empty_x3"));
    return frames;
}

// An interval of 20 gives 0.15 seconds of darkness; at 5 or less there is none, and the loop
// restarts before it reaches the empty frame.
double darkSeconds(int interval) {
    return std::max(0.0, interval / 100.0 - 0.05);
}

} // namespace

MachineGunFire::MachineGunFire(Style style, int interval, int yDispl)
    : MachineGunFire(framesOf(style), yDispl) {
    loopLength = static_cast<double>(frames.size() - 1) + darkSeconds(interval) * STEPS_PER_SECOND;
    centrePivot();
    y = yDispl;
    visible = false;
    stage().clock().add(*this);
}

// The base takes the first frame before the vector is moved into its member, since bases are
// initialised first.
MachineGunFire::MachineGunFire(std::vector<Texture> flameFrames, int yDispl)
    : Image(flameFrames.front()), Animation(this), frames(std::move(flameFrames)), yDispl(yDispl) {}

void MachineGunFire::advance() {
    if (++playhead >= loopLength) {
        playhead -= loopLength;
        flicker();
    }
    setTexture(frames[std::min<std::size_t>(whole(playhead), frames.size() - 1)]);
}

void MachineGunFire::flicker() {
    sign = -sign;
    scaleY = rndArr[rndID];
    scaleX = sign * scaleY;
    rndID = (rndID + 1) % rndArr.size();
    // From a yDispl of -23 the flame steps to -24, -25 and -26, then returns to -23.
    if (--y < yDispl - FLICKER_REACH)
        y = yDispl;
}

} // namespace qv
