#pragma once

#include "display/MovieClip.h"

namespace qv {

// The nuclear bomb as it hangs in its holders under the heavy bomber.
class NuclearBomb0 : public Node {
public:
    NuclearBomb0();

    // Shows the bomb and lowers it out of the bay.
    void init();

    // The fins turn with the bomber's bank.
    void setWingsFr(int bodyFrame);
    int getWingsCurrentFrame() const { return wings->currentFrame(); }

private:
    void slide(Node& piece, double fromX, double toX);

    Ref<Image> body;
    Ref<MovieClip> wings;
    Ref<Image> holder0;
    Ref<Image> holder1;
};

} // namespace qv
