#pragma once

#include "enemies/large/Hull.h"
#include "enemies/large/HullLayout.h"

namespace qv {

// The two lighter bombers and the airliner: wings and engines are part of the roll pictures, and only the
// propellers and turrets are laid over them.
class WholeHull : public Hull {
public:
    static Ref<WholeHull> twinBomber();
    static Ref<WholeHull> fourEngineBomber();
    static Ref<WholeHull> airliner();

    // Empty: the three above fill it.
    explicit WholeHull(const HullLayout& hullLayout) : layout(&hullLayout) {}

    Span wingSpan() const override;

private:
    void addBodyAndPropellers(const std::string& name);
    void placeParts(double exactFrame) override;
    void orderTurrets() override;

    const HullLayout* layout;
    std::size_t body = 0;
    std::optional<std::size_t> lowWings; // which the fuselage hides when the aircraft shows its back
};

} // namespace qv
