/*
 * Shows hit sparks from a fixed set that stays attached to its owner. build must run before the
 * first show; after that, show takes a free flash, poses it and plays it, and the end of the clip
 * hides it and makes it free again.
 */
#include "world/MachineGunFlash.h"

#include "world/AssetSet.h"

namespace qv {
namespace {

std::vector<Texture> framesOf(MachineGunFlash::Style style) {
    using enum MachineGunFlash::Style;
    return assetsOf(style == Player ? AssetSet::Levels : AssetSet::Game)
        .textures(style == Bomber ? "bomberMachineGunFlash_" : "machineGunFlash_");
}

} // namespace

MachineGunFlash::MachineGunFlash(Style style) : machineGunFlash(addCentred<MovieClip>({}, framesOf(style))) {
    // A looping clip would not come to the single end that frees the flash.
    machineGunFlash->loop = false;
    visible = false;
    listen<&MachineGunFlash::onComplete>(*machineGunFlash, COMPLETE);
}

void MachineGunFlash::init(double fps) {
    machineGunFlash->replay(fps);
    visible = true;
}

void MachineGunFlash::onComplete() {
    returnToPool();
    visible = false;
}

void HitFlashes::build(Node& owner, int count, MachineGunFlash::Style style) {
    machineGunFlashsArr.fill(count, style);
    machineGunFlashsArr.addAllTo(owner);
}

void HitFlashes::show(const Pose& pose) {
    const Ref<MachineGunFlash> flash = machineGunFlashsArr.take();
    if (!flash)
        return;
    flash->moveTo(pose.point);
    flash->rotation = pose.rotation;
    flash->setScale(pose.scale);
    flash->init(pose.fps);
}

void HitFlashes::showHit(Point point, double rnd) {
    // One random number sets both: 0.5 gives a rotation of 3.14, half a turn, and a scale of 0.9.
    show({.point = point, .rotation = rnd * 6.28, .scale = rnd * 0.2 + 0.8});
}

} // namespace qv
