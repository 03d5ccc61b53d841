/*
 * Declares what the game asks of analytics, a social network and a link opener, as abstract
 * classes that each platform implements. The structs are plain values that carry settings and
 * events across that border.
 */
#pragma once

#include <array>
#include <optional>
#include <string>

namespace qv {

// Values fixed when the game is built; each may be empty.
struct BuildSettings {
    std::string analyticsKey;
    std::string analyticsSecret;
    std::string socialAppId;
    std::string storeLink;
};

struct AnalyticsSetup {
    bool detectAppVersion = false;
    std::string build;
    std::string gameKey;
    std::string gameSecret;
};

// Numbering starts at 1, so a zero is none of the three.
enum class ProgressionStatus { Start = 1, Complete = 2, Fail = 3 };

struct ProgressionEvent {
    ProgressionStatus status = ProgressionStatus::Start;
    std::array<std::string, 3> levels; // unused ones are empty
    // No score is distinct from a score of 0, and the comparison below tells the two apart.
    std::optional<int> score;

    bool operator==(const ProgressionEvent&) const = default;
};

class Analytics {
public:
    virtual ~Analytics() = default;

    virtual bool initialize(const AnalyticsSetup& setup) = 0;
    virtual void send(const ProgressionEvent& event) = 0;
};

class SocialNetwork {
public:
    virtual ~SocialNetwork() = default;

    virtual bool isSupported() const = 0;
    virtual void registerApp(const std::string& appId) = 0;
};

class Links {
public:
    virtual ~Links() = default;

    // An empty link opens nothing.
    virtual void open(const std::string& link) = 0;
};

} // namespace qv
