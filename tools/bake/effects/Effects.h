#pragma once

#include "bake/Catalogue.h"

namespace bake {

// Adds every picture that is drawn by a formula.
void addEffects(Catalogue& catalogue);

namespace effects {

using Textures = std::vector<TextureSource>;

Textures explosions(); // fireballs, flame tongues and hit sparks
Textures flames();     // guns, jets and burning gas
Textures puffs();      // smoke
Textures mushrooms();  // the caps of nuclear clouds
Textures rings();      // health rings, their flashes and shock waves
Textures streaks();    // tracers, wakes and beams
Textures figures();    // propellers, the pigeon, the pilot and debris

} // namespace effects
} // namespace bake
