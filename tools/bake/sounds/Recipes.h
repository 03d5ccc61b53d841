/*
 * Declares the call that adds all sound recipes to a catalogue.
 */
#pragma once

#include "bake/Catalogue.h"

namespace bake {

void addSounds(Catalogue& catalogue);

} // namespace bake
