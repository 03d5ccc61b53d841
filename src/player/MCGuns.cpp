#include "player/MCGuns.h"

#include "app/Root.h"
#include "world/Heading.h"

namespace qv {
namespace {

using Gun = MCGuns::Gun;

constexpr double RADIANS_PER_BANK = 0.0524;

constexpr Gun inner(double offset) {
    return {.offset = offset, .flameY = -44, .extraDistance = 0};
}

constexpr Gun outer(double offset) {
    return {.offset = offset, .flameY = -39, .extraDistance = -10};
}

// In the order in which they fire.
constexpr std::array ODD_GUNS{inner(0), outer(-10), outer(10)};
constexpr std::array EVEN_GUNS{inner(-5), inner(5), outer(-15), outer(15)};

std::span<const Gun> gunsOf(int count) {
    return (count % 2 == 1 ? std::span<const Gun>(ODD_GUNS) : EVEN_GUNS).first(count);
}

} // namespace

MCGuns::MCGuns(const Loadout& loadout) : loadout(loadout), guns(gunsOf(loadout.MCMachineGunCount)) {
    for (const Gun& gun : guns)
        flames.push_back(
            add<MachineGunFire>(MachineGunFire::Style::Player, loadout.machineGunCounterLim, gun.flameY));
    subscribe<&MCGuns::onRocketEnded>(MCROCKET_EXPLODED);
    stop();
}

void MCGuns::start() {
    isStarted = true;
    machineGunCounter = loadout.machineGunCounterLim - 1;
    showFlames(true);
    if (!guns.empty())
        Root::sounds->startMCMachineGunFire();
}

void MCGuns::stop() {
    isStarted = false;
    showFlames(false);
    Root::sounds->muteMCMachineGunFire();
}

void MCGuns::step(double bank, double rnd, bool mayLaunch) {
    // Seen edge-on, all guns lie on the long axis.
    const double spread = std::sin(bank * RADIANS_PER_BANK);
    for (std::size_t i = 0; i < guns.size(); ++i)
        flames[i]->x = guns[i].offset * spread;

    if (!isStarted)
        return;
    if (mayLaunch && !isMCRockets && rocketCnt < loadout.rocketsNum)
        launchRocket(rnd);
    if (++machineGunCounter == loadout.machineGunCounterLim)
        fireVolley(spread, rnd);
}

FiredData MCGuns::aimedShot(double rnd) const {
    const Node& aircraft = *parent();
    const Heading heading(aircraft.rotation);
    return {.owner = Side::Player,
            .heading = aircraft.rotation,
            .muzzle = aircraft.position(),
            .sin = heading.sin,
            .cos = heading.cos,
            .rnd = rnd,
            .rocketSpeed = loadout.rocketSpeed};
}

void MCGuns::launchRocket(double rnd) {
    ++rocketCnt;
    isMCRockets = true;
    send(ROCKET_LAUNCHED, aimedShot(rnd));
}

void MCGuns::fireVolley(double spread, double rnd) {
    machineGunCounter = 0;
    for (const Gun& gun : guns) {
        FiredData shot = aimedShot(rnd);
        shot.muzzle = shot.muzzle + Heading(shot.heading).right(gun.offset * spread);
        shot.gunExtraDistance = gun.extraDistance;
        send(MACHINE_GUN_FIRED, shot);
    }
}

void MCGuns::showFlames(bool isShown) {
    for (const Ref<MachineGunFire>& flame : flames)
        flame->visible = isShown;
}

} // namespace qv
