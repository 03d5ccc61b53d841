/*
 * Builds the hanging bomb from a body, fins and two holders, and slides them sideways into view.
 * Body and fins travel the same 21 px together, while the holders stop after 10.
 */
#include "enemies/large/NuclearBomb0.h"

#include "app/Root.h"

namespace qv {
namespace {

constexpr double SLIDE_TIME = 0.8; // seconds
constexpr double BOMB_STOWED_X = -21;
constexpr double HOLDER_STOWED_X = -19;
constexpr double HOLDER_X = -9;
constexpr int BODY_FRAMES_PER_WING_FRAME = 4;

} // namespace

NuclearBomb0::NuclearBomb0()
    : body(addCentred<Image>({}, Root::assetsGame->texture("nuclearBomb_x3"))),
      wings(addCentred<MovieClip>({0, 17}, Root::assetsGame->textures("nuclearBombWings_"))),
      holder0(addCentred<Image>({0, -8}, Root::assetsGame->texture("nuclearBombHolder_x3"))),
      holder1(addCentred<Image>({0, 4}, holder0->texture())) {}

void NuclearBomb0::init() {
    visible = true;
    slide(*body, BOMB_STOWED_X, 0);
    slide(*wings, BOMB_STOWED_X, 0);
    slide(*holder0, HOLDER_STOWED_X, HOLDER_X);
    slide(*holder1, HOLDER_STOWED_X, HOLDER_X);
}

void NuclearBomb0::setWingsFr(int bodyFrame) {
    // Integer division holds each fin picture for four body frames, and the remainder wraps round:
    // body frame 50 gives 12, modulo the number of pictures.
    wings->setFrame(bodyFrame / BODY_FRAMES_PER_WING_FRAME % wings->numFrames());
}

void NuclearBomb0::slide(Node& piece, double fromX, double toX) {
    // Set first, so a repeated init starts from the stowed place again.
    piece.x = fromX;
    tween(piece, SLIDE_TIME, Ease::InOut).x(toX);
}

} // namespace qv
