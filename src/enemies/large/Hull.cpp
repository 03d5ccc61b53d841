/*
 * Draws a large aircraft from sections, each with a flight clip and a stall clip of which one is
 * on display at a time. Flight and fall both go through show(), which sets the frame of the
 * current clips and then has the other parts placed. Turrets follow the bank only in the flight
 * clips.
 */
#include "enemies/large/Hull.h"

#include "app/Root.h"
#include "player/MachineGunTrunk.h"

namespace qv {
namespace {

constexpr double STALL_SCALE = 2; // a wreck is drawn from half-size pictures

Ref<MovieClip> makeClip(const std::string& prefix, double y) {
    Ref<MovieClip> clip = make<MovieClip>(Root::assetsGame->textures(prefix));
    clip->centrePivot();
    clip->y = y;
    return clip;
}

} // namespace

// The whole frame picks the pictures, while the exact one still reaches placeParts(), so that
// parts can move between two pictures.
void Hull::showBank(double exactFrame) {
    show({.frame = whole(exactFrame)}, exactFrame);
    orderTurrets();
}

// The clips change places only when the roll crosses from one to the other. This must come before
// show(), which overwrites the pose that tells which clip to remove.
void Hull::showSpin(SpinFrame spin) {
    if (spin.isStall != shown.isStall)
        for (const Section& piece : sections) {
            addChild(piece.clip(spin.isStall));
            piece.clip(shown.isStall)->removeFromParent();
        }
    show(spin, spin.frame);
}

void Hull::show(SpinFrame pose, double exactFrame) {
    shown = pose;
    for (const Section& piece : sections)
        piece.clip(pose.isStall)->setFrame(pose.frame);
    if (!pose.isStall)
        for (const Ref<MachineGunTrunk>& turret : turrets)
            turret->setX(pose.frame);
    placeParts(exactFrame);
}

void Hull::stopTurrets() {
    for (const Ref<MachineGunTrunk>& turret : turrets)
        turret->stopEnterFrame();
}

// Both clips are made here but only the flight clip is shown. Callers get an index, since adding
// another section may move the earlier ones in memory.
std::size_t Hull::addSection(const std::string& name, double y) {
    const Section& piece =
        sections.emplace_back(Section{makeClip(name + "_", y), makeClip(name + "_stall_", y)});
    piece.stall->setScale(STALL_SCALE);
    addChild(piece.flight);
    return sections.size() - 1;
}

const MovieClip& Hull::section(std::size_t index) const {
    return *sections.at(index).clip(shown.isStall);
}

void Hull::addTurret(Mount mount, int interval) {
    turrets.push_back(add<MachineGunTrunk>(mount.id, mount.restRotation, interval));
}

void Hull::addEngine(const Ref<Node>& engine, double y) {
    engine->y = y;
    addChild(engine);
    engineNodes.push_back(engine);
}

// Swaps the two only if their order is wrong: at places 2 and 5 the first is already under, so
// only a false flag exchanges them.
void Hull::drawUnder(const Node& first, const Node& second, bool isUnder) {
    if ((indexOf(first) < indexOf(second)) != isUnder)
        swapChildren(first, second);
}

} // namespace qv
