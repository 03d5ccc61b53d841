#pragma once

#include <cstddef>
#include <vector>

namespace qv {

// Works out the loudness of one kind of enemy engine from the nearest of its sources.
class EngineLoop {
public:
    // Distances are squared, in px².
    struct Tuning {
        double silentAt;
        double farthest; // every source counts as at least this near
        double fullVolume;
    };

    explicit EngineLoop(const Tuning& tuning) : tuning(tuning) {}

    void addSource() { slots.push_back(tuning.silentAt); }
    void removeSource();
    void clear();
    bool hasSources() const { return !slots.empty(); }

    // A frame takes one report for each source; further ones are ignored.
    void report(double dist);
    // The volume for this frame's reports, which are then forgotten.
    double takeVolume();

private:
    Tuning tuning;
    std::vector<double> slots;
    std::size_t reports = 0;
};

} // namespace qv
