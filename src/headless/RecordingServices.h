/*
 * Notes what the game asks of outside services, so that a run can be inspected afterwards without
 * reaching anyone.
 */
#pragma once

#include "headless/Recent.h"
#include "platform/Services.h"

namespace qv {

struct RecordingAnalytics final : Analytics {
    bool initialize(const AnalyticsSetup& setup) override {
        setups.add(setup);
        // The setup is noted even when this fails for want of a key or secret.
        return !setup.gameKey.empty() && !setup.gameSecret.empty();
    }
    void send(const ProgressionEvent& event) override { events.add(event); }

    Recent<AnalyticsSetup> setups;
    Recent<ProgressionEvent> events;
};

struct RecordingSocialNetwork final : SocialNetwork {
    bool isSupported() const override { return supported; }
    void registerApp(const std::string& appId) override { registeredApp = appId; }

    bool supported = false;
    // Holds the latest id only, and no value until the first registration.
    std::optional<std::string> registeredApp;
};

struct RecordingLinks final : Links {
    void open(const std::string& link) override {
        if (!link.empty())
            opened.add(link);
    }

    Recent<std::string> opened;
};

} // namespace qv
