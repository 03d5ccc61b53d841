#include "player/JetPod.h"

namespace qv {
namespace {

constexpr double RADIANS_PER_ROLL_FRAME = 0.052358;
constexpr Point POD_PLACE{0, -4};
constexpr double NOZZLE_Y = 8.2;
constexpr double HOLDER_SHARE = 0.64; // of the way from the axis to the pod

} // namespace

JetStream::JetStream(AssetSet set) : MovieClip(assetsOf(set).textures("jetStream_")) {
    pivotX = 2.33;
    play();
}

JetPod::JetPod(AssetSet set, double drop)
    : drop(drop), stream(add<JetStream>(set)),
      engine(addCentred<Image>(POD_PLACE, assetsOf(set).texture("jetEngine_x3"))),
      holder(addCentred<Image>(POD_PLACE, assetsOf(set).texture("jetEngineHolder_x3"))) {
    stream->y = NOZZLE_Y;
    follow(0);
}

void JetPod::follow(int rollFrame) {
    stream->x = engine->x = -drop * std::cos((rollFrame - 60) * RADIANS_PER_ROLL_FRAME);
    holder->x = HOLDER_SHARE * engine->x;
}

} // namespace qv
