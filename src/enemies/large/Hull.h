#pragma once

#include "display/MovieClip.h"
#include "enemies/large/DeathSpin.h"

#include <string>
#include <vector>

namespace qv {

class MachineGunTrunk;

// The picture of a large aircraft: its pieces, kept together and in the right order as it rolls.
class Hull : public Node {
public:
    // How far across the two wing tips are.
    struct Span {
        double left = 0;
        double right = 0;
    };

    // Where a turret sits, and where it points at rest.
    struct Mount {
        int id = 0;
        double restRotation = 0;
    };
    static constexpr double FACING_AFT = 3.1415;

    // In flight. The frame's fraction moves those pieces that are not clips.
    void showBank(double exactFrame);
    // In the fall.
    void showSpin(SpinFrame spin);

    // Of the bank last shown.
    virtual Span wingSpan() const = 0;
    int frame() const { return shown.frame; }
    const std::vector<Ref<Node>>& engines() const { return engineNodes; }

    void stopTurrets();

protected:
    // Adds a piece that rolls: the clip of that name, and in the fall its stall clip. Gives its index.
    std::size_t addSection(const std::string& name, double y);
    const MovieClip& section(std::size_t index) const;
    void addTurret(Mount mount, int interval);
    void addEngine(const Ref<Node>& engine, double y);

    // Exchanges two children unless the first already is where it should be.
    void drawUnder(const Node& first, const Node& second, bool isUnder);

    // Places what is not a section, but for the turrets while they follow the flight clip.
    virtual void placeParts(double exactFrame) = 0;
    // In flight only.
    virtual void orderTurrets() {}

    SpinFrame shown;
    std::vector<Ref<MachineGunTrunk>> turrets;

private:
    struct Section {
        Ref<MovieClip> flight;
        Ref<MovieClip> stall;

        const Ref<MovieClip>& clip(bool isStall) const { return isStall ? stall : flight; }
    };

    void show(SpinFrame pose, double exactFrame);

    std::vector<Section> sections;
    std::vector<Ref<Node>> engineNodes;
};

} // namespace qv
