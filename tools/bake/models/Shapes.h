#pragma once

#include "bake/models/Mesh.h"
#include "bake/models/Statement.h"

namespace bake::models {

// The skin of a `body`, `wing`, `rod` or `blob`, with all the copies that the statement asks for.
Mesh buildShape(const Statement& statement);

} // namespace bake::models
