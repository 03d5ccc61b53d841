#pragma once

#include "platform/Device.h"
#include "platform/Services.h"

#include <filesystem>

namespace qv {

// Analytics without a network: each event becomes a line of JSON in a file. The secret is only checked
// for its form, and not kept.
class AnalyticsLog final : public Analytics {
public:
    AnalyticsLog(std::filesystem::path file, const Clock& clock);

    bool initialize(const AnalyticsSetup& setup) override;
    void send(const ProgressionEvent& event) override;

private:
    std::filesystem::path file;
    const Clock& clock;
    std::optional<std::string> build; // once initialised
};

} // namespace qv
