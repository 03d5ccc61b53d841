/*
 * Flies a slow leftward curve by its own frame handler, and is also pushed by the MC_MOVED shifts
 * that the near rocket sends.
 */
#include "menus/finalday/Fau2FarRocket.h"

#include "menus/common/GameImage.h"
#include "world/Heading.h"

namespace qv {

namespace {

constexpr double NOZZLE_Y = 76;
constexpr double SPEED = 3;     // px a frame
constexpr double TURN = 0.0025; // rad a frame, to the left
constexpr double PARALLAX = 0.15;

} // namespace

Fau2FarRocket::Fau2FarRocket() {
    addCentred<GameImage>({}, "fau2FlightFarSilhouette_x3");
    jetStream = add<Fau2JetStream>(AssetSet::Game, NOZZLE_Y);
    jetStream->alpha = 0.7;
    startFrames<&Fau2FarRocket::fly>();
    subscribe<&Fau2FarRocket::followWorld>(MC_MOVED);
}

void Fau2FarRocket::fly() {
    rotation -= TURN;
    moveBy(Heading(rotation).ahead(SPEED));
    jetStream->flicker();
}

void Fau2FarRocket::followWorld(const MCMovedData& shift) {
    // Taking only part of the shift makes it look distant: a world shift of 8 px moves it 1.2 px.
    moveBy(shift * PARALLAX);
}

} // namespace qv
