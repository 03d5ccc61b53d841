#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace qv {

// A log that forgets its older half when it is full, so that a run of any length needs the same memory.
template <typename Entry>
class Recent {
public:
    static constexpr std::size_t CAPACITY = 2048;

    Recent() { kept.reserve(CAPACITY); }

    void add(Entry entry) {
        if (kept.size() == CAPACITY)
            kept.erase(kept.begin(), kept.begin() + CAPACITY / 2);
        kept.push_back(std::move(entry));
    }

    // Oldest first.
    const std::vector<Entry>& entries() const { return kept; }
    void clear() { kept.clear(); }

private:
    std::vector<Entry> kept;
};

} // namespace qv
