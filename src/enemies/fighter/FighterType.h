#pragma once

#include "app/EnemyEntry.h"
#include "app/SoundIds.h"
#include "world/Roll.h"

namespace qv {

// How a kind of fighter flies and fights. Speeds are a frame's worth, and delays count frames.
struct FighterType {
    int totalHealth = 0;
    double maxSpeed = 0;
    double rotSpeedMAX = 0;
    int changeRotSignDelay = 0; // how long its pilot may take to notice that he is turning the wrong way
    int fireInterval = 0;
    double k0 = 0; // eases the bank
    double muzzleOffset = 0;
    EngineKind engine = EngineKind::Propeller;

    bool isJet() const { return engine == EngineKind::Jet; }
};

// Where its parts sit, in pixels from its centre.
struct FighterShape {
    double ringY = 0;
    double bodyY = 0;
    double headY = 0; // jets have neither head nor propeller
    double propellerY = 0;
    int yWingDist = 0;
    double bodyTopLength = 0;
    double bodyBottomLength = 0;
    double ringScale = 1;
    double propellerScaleY = 1;
    int distFromBounds = 0; // beyond the screen's edge, before its arrow shows
};

const FighterType& fighterTypeOf(EnemyKind kind);
const FighterShape& fighterShapeOf(EnemyKind kind);
const WingSpans& fighterWingSpansOf(EnemyKind kind);

} // namespace qv
