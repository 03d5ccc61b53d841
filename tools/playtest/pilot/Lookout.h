#pragma once

#include "playtest/pilot/Sky.h"

namespace qv::playtest {

// The player's; null once the final day's movie has taken its place.
const MC* aircraftIn(const Node& battle);

// Finds what is in play in a battle's display tree, and tells its speed from one look to the next.
class Lookout {
public:
    // Once a frame.
    const Sky& look(const MC& aircraft);

private:
    void search(const Node& layer);
    void identify(const Node& node);
    void note(const Node& node, Kind kind, Point position);

    Sky sky;
    std::vector<Contact> lastContacts;
};

} // namespace qv::playtest
