/*
 * Answers for a social network where there is none: unsupported, and registering does nothing.
 */
#pragma once

#include "platform/Services.h"

namespace qv {

class NoSocialNetwork final : public SocialNetwork {
public:
    bool isSupported() const override { return false; }
    void registerApp(const std::string& /*appId*/) override {}
};

} // namespace qv
