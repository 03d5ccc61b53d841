#pragma once

#include "platform/Device.h"
#include "platform/Services.h"

#include <filesystem>
#include <iosfwd>
#include <optional>

namespace qv {

// Analytics without a network: each event becomes a line of JSON in a file, if there is one. The secret is
// only checked for its form, and not kept.
class AnalyticsLog final : public Analytics {
public:
    // The first event that cannot be written is told to `warnings`; the rest are dropped quietly.
    AnalyticsLog(std::optional<std::filesystem::path> file, const Clock& clock, std::ostream& warnings);

    bool initialize(const AnalyticsSetup& setup) override;
    void send(const ProgressionEvent& event) override;

private:
    void drop(const std::string& reason);

    std::optional<std::filesystem::path> file;
    const Clock& clock;
    std::ostream& warnings;
    std::optional<std::string> build; // once initialised
    bool hasToldOfADrop = false;
};

} // namespace qv
