#pragma once

#include "app/Tables.h"
#include "display/Quad.h"

namespace qv {

// The carousel ends with one model that is shown but never sold.
inline constexpr int LOCKED_MODEL = Tables::MAX_MC_TYPE + 1;
inline constexpr int MODELS_ON_SHOW = LOCKED_MODEL + 1;

// Each model borrows the colours of one of the skies.
inline constexpr std::array<Palette, MODELS_ON_SHOW> MODEL_PALETTES{
    Palette::Ordinary, Palette::AceCombat, Palette::GoldBonus, Palette::VioletBonus, Palette::Airliner};

constexpr Color darkColorOf(int model) {
    return Tables::colorsOf(MODEL_PALETTES.at(model)).top;
}

constexpr Color lightColorOf(int model) {
    return Tables::colorsOf(MODEL_PALETTES.at(model)).bottom;
}

} // namespace qv
