/*
 * Appends the textures of the seven effect groups to the catalogue, in the order in which they are
 * listed.
 */
#include "bake/effects/Effects.h"

namespace bake {

void addEffects(Catalogue& catalogue) {
    using namespace effects;
    for (const Textures& group :
         {explosions(), flames(), puffs(), mushrooms(), rings(), streaks(), figures()})
        catalogue.textures.insert(catalogue.textures.end(), group.begin(), group.end());
}

} // namespace bake
