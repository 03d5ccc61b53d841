#pragma once

#include <cstddef>
#include <vector>

namespace qv {

// A list borrowed for one scope from a stack that all nested scopes share, so that taking a snapshot of
// nodes or listeners allocates nothing. It is filled first and then walked.
template <typename T>
class Scratch {
public:
    Scratch() : first(stack().size()) {}
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    ~Scratch() { stack().resize(first); }

    // Append to this.
    std::vector<T>& items() { return stack(); }

    // The visitor may borrow lists of its own, which can move the stack: hence indices and copies.
    template <typename Visitor>
    void forEach(Visitor visit) const {
        const std::size_t end = stack().size();
        for (std::size_t i = first; i < end; ++i) {
            const T item = stack()[i];
            visit(item);
        }
    }

private:
    static std::vector<T>& stack() {
        static std::vector<T> shared;
        return shared;
    }

    std::size_t first;
};

} // namespace qv
