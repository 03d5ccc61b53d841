#pragma once

#include "menus/common/GlyphLine.h"

namespace qv {

// The large number of an upgrade cell, centred on its origin.
class UpgradeNum : public Node {
public:
    // The jet boosters' number is followed by a multiplication sign.
    explicit UpgradeNum(bool isJet) : hasCross(isJet) {}

    void setNum(int value);
    int num() const { return shown; }

private:
    bool hasCross;
    int shown = 0;
    Ref<GlyphLine> glyphs;
};

} // namespace qv
