#pragma once

#include "playtest/pilot/Sky.h"

namespace qv::playtest {

// Finds what is in play in a battle's display tree, and tells its speed from one look to the next.
class Lookout {
public:
    // Once a frame.
    const Sky& look(const Node& battle);

private:
    void search(const Node& layer);
    void identify(const Node& node);
    void note(const Node& node, Kind kind, Point position);

    Sky sky;
    std::vector<Contact> lastContacts;
};

} // namespace qv::playtest
