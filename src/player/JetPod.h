#pragma once

#include "display/MovieClip.h"
#include "world/AssetSet.h"

namespace qv {

// A burning jet flame with its origin at the nozzle.
class JetStream : public MovieClip {
public:
    explicit JetStream(AssetSet set);
};

// A single jet booster on a pylon under an aircraft's belly. It belongs at the aircraft's origin.
class JetPod : public Node {
public:
    // The drop is its distance from the aircraft's long axis.
    JetPod(AssetSet set, double drop);

    // Swings about the long axis with the airframe.
    void follow(int rollFrame);
    void putOut() { stream->dispose(); }

private:
    double drop;
    Ref<JetStream> stream;
    Ref<Image> engine;
    Ref<Image> holder;
};

} // namespace qv
