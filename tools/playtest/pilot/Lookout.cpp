/*
 * Lists what is in play around the aircraft by walking the display tree from the aircraft's
 * parent. look() records the aircraft's own motion and sets the previous contacts aside; search()
 * then descends through the layers and hands other visible nodes to identify(), which picks a
 * kind, and note() compares positions with the previous list to get a velocity. Speeds are
 * differences between two looks, so a skipped or repeated look in a frame distorts them. The
 * returned Sky is the Lookout's own and is overwritten by the next look.
 */
#include "playtest/pilot/Lookout.h"

#include "battle/BattleSpaceBottom.h"
#include "battle/BattleSpaceTop.h"
#include "enemies/fighter/EnemyFighter.h"
#include "enemies/large/Airliner.h"
#include "enemies/large/EnemyBomber3.h"
#include "enemies/zeppelin/Zeppelin.h"
#include "ordnance/Fau2Head.h"
#include "ordnance/ParachuteBomb.h"
#include "ordnance/ParachuteBombs.h"
#include "player/MC.h"

#include <algorithm>
#include <typeinfo>

namespace qv::playtest {

namespace {

// What has moved further in one frame has been put somewhere else.
constexpr double FASTEST = 20; // px

template <typename T>
bool is(const Node& node) {
    // Exact type only: a subclass of T does not match, which is also what makes the static_cast in
    // as() valid.
    return typeid(node) == typeid(T);
}

template <typename T>
const T* as(const Node& node) {
    return is<T>(node) ? static_cast<const T*>(&node) : nullptr;
}

// Nodes of other types are leaves to search(), so a new kind of container must be added here or
// its contents go unseen.
bool isLayer(const Node& node) {
    return is<Node>(node) || is<BattleSpaceBottom>(node) || is<BattleSpaceTop>(node) ||
           is<ParachuteBombs>(node);
}

// Ordnance of any type not named here counts as a shell, which evade() steers clear of.
Kind kindOf(const Ordnance& ordnance) {
    return is<NuclearBomb>(ordnance)    ? Kind::NuclearBomb
           : is<CruiseRocket>(ordnance) ? Kind::CruiseRocket
           : is<Fau2Head>(ordnance)     ? Kind::Warhead
                                        : Kind::Shell;
}

} // namespace

const MC* aircraftIn(const Node& battle) {
    for (const Ref<Node>& child : battle.children())
        if (const auto* aircraft = as<MC>(*child))
            return aircraft;
    return nullptr;
}

const Sky& Lookout::look(const MC& aircraft) {
    sky.aircraft = &aircraft;
    sky.heading = sky.aircraft->rotation;
    // Must be set before search(), because note() adds it to each measured movement.
    sky.velocity = sky.aircraft->flightState().worldVelocity() * -1;

    lastContacts.swap(sky.contacts);
    sky.contacts.clear();
    search(*aircraft.parent());
    return sky;
}

void Lookout::search(const Node& layer) {
    for (const Ref<Node>& child : layer.children()) {
        if (!child->visible)
            continue;
        if (isLayer(*child))
            search(*child);
        else
            identify(*child);
    }
}

void Lookout::identify(const Node& node) {
    const auto noteIf = [&](bool isInPlay, Kind kind) {
        if (isInPlay)
            note(node, kind, node.position());
    };
    if (const auto* fighter = as<EnemyFighter>(node))
        noteIf(fighter->isAlive(), Kind::Fighter);
    else if (const auto* mine = as<ParachuteBomb>(node))
        note(node, mine->isFalling() ? Kind::FallingMine : Kind::Mine, mine->minePoint());
    else if (const auto* crate = as<Booster>(node); crate && crate->isInPlay())
        note(node, crate->holdsHealth() ? Kind::HealthCrate : Kind::MoneyCrate, crate->boxPoint());
    else if (const auto* zeppelin = as<Zeppelin>(node))
        noteIf(zeppelin->isAlive(), Kind::Zeppelin);
    else if (const auto* bomber = dynamic_cast<const Bomber*>(&node))
        noteIf(!bomber->isDestroyed(), is<EnemyBomber3>(node) ? Kind::Minelayer : Kind::Bomber);
    else if (const auto* bomb = as<Bomb>(node))
        note(node, bomb->isWhole() ? Kind::Bomb : Kind::BurningBomb, node.position());
    else if (const auto* ordnance = dynamic_cast<const Ordnance*>(&node))
        noteIf(ordnance->isWhole(), kindOf(*ordnance));
    else if (is<Airliner>(node))
        note(node, Kind::Airliner, node.position());
    else if (is<Rocket>(node))
        note(node, Kind::OwnRocket, node.position());
}

// Positions are relative to the aircraft, so its own velocity is added back: a contact going from
// x 100 to 97 while the aircraft flies at 5 moves at -3 + 5 = 2. A node seen for the first time,
// or one that jumped 20 px or more, keeps the default velocity for this frame.
void Lookout::note(const Node& node, Kind kind, Point position) {
    Contact contact{.node = &node, .kind = kind, .position = position};
    const auto last = std::ranges::find(lastContacts, &node, &Contact::node);
    if (last != lastContacts.end() && lengthOf(position - last->position) < FASTEST)
        contact.velocity = position - last->position + sky.velocity;
    sky.contacts.push_back(contact);
}

} // namespace qv::playtest
