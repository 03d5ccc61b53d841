#pragma once

#include "platform/Device.h"
#include "platform/Services.h"

#include <filesystem>
#include <optional>

namespace qv {

// Analytics without a network: each event becomes a line of JSON in a file, if there is one. The secret is
// only checked for its form, and not kept.
class AnalyticsLog final : public Analytics {
public:
    AnalyticsLog(std::optional<std::filesystem::path> file, const Clock& clock);

    bool initialize(const AnalyticsSetup& setup) override;
    void send(const ProgressionEvent& event) override;

private:
    std::optional<std::filesystem::path> file;
    const Clock& clock;
    std::optional<std::string> build; // once initialised
};

} // namespace qv
