#pragma once

#include <iosfwd>

namespace qv::playtest {

class Session;

// Plays from wherever the session's record stands to the About page, by touches alone: it flies, retries lost
// days and shops. Writes a JSON line for each battle and one for the whole; throws if it gets stuck.
void playCampaign(Session& session, std::ostream& out);

} // namespace qv::playtest
