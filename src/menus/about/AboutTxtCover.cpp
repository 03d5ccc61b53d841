/*
 * Passes a blink along a linked row of covers: init starts one, and during its blink it starts the
 * next, so a single call sets off the whole row unless it is stopped.
 */
#include "menus/about/AboutTxtCover.h"

namespace qv {

namespace {

constexpr double SIZE = 10;
constexpr int NEXT_OPENS_FRAME = 5;
constexpr int SHUTS_FRAME = 15;
constexpr double SHUT_ALPHA = 0.99;

} // namespace

AboutTxtCover::AboutTxtCover(Ref<AboutTxtCover> nextInRow)
    : Quad(SIZE, SIZE, BLACK), next(std::move(nextInRow)) {}

void AboutTxtCover::init() {
    frCnt = 0;
    alpha = 1;
    startFrames<&AboutTxtCover::blink>();
}

void AboutTxtCover::stopEF() {
    // Walks the whole row because several covers can be mid-blink at once.
    for (AboutTxtCover* cover = this; cover; cover = cover->next.get())
        cover->shut();
}

void AboutTxtCover::blink() {
    if (++frCnt == NEXT_OPENS_FRAME && next)
        next->init();
    if (frCnt < SHUTS_FRAME)
        approach(alpha, 0, 0.3);
    else
        approach(alpha, 1, 0.1);
    if (alpha > SHUT_ALPHA)
        shut();
}

void AboutTxtCover::shut() {
    alpha = 1;
    stopAllFrames();
}

} // namespace qv
