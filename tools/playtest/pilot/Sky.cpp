/*
 * Finds the closest contact of one kind; the earlier listed wins a tie, and the result points into
 * contacts.
 */
#include "playtest/pilot/Sky.h"

namespace qv::playtest {

const Contact* Sky::nearest(Kind kind) const {
    const Contact* found = nullptr;
    for (const Contact& contact : contacts)
        if (contact.kind == kind && (!found || contact.distance() < found->distance()))
            found = &contact;
    return found;
}

} // namespace qv::playtest
