#pragma once

#include <iosfwd>

namespace qv::playtest {

class Session;

// Carries out one step a line, as it reads them:
//
//     wait FRAMES    down X Y    move X Y    up    deactivate    activate    shot FILE.png    print
//
// Empty lines and lines that begin with # are skipped. A bad line throws an error that names it.
void runScript(Session& session, std::istream& script, std::ostream& out);

} // namespace qv::playtest
