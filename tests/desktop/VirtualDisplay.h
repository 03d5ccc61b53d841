#pragma once

#include "desktop/Process.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "support/TempFolder.h"

namespace qv::test {

// An X server of its own, whose screen can be looked at.
class VirtualDisplay {
public:
    explicit VirtualDisplay(ScreenSize size);

    // The value for DISPLAY.
    const std::string& name() const { return displayName; }
    Bitmap picture() const;

private:
    ScreenSize size;
    TempFolder folder;
    Process server;
    std::string displayName;
};

} // namespace qv::test
