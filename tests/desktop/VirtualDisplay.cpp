#include "desktop/VirtualDisplay.h"

#include "desktop/files/PosixFile.h"

#include <sstream>

namespace qv::test {

VirtualDisplay::VirtualDisplay(ScreenSize size)
    : size(size),
      server({"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-noreset", "-fbdir", folder.path(), "-screen",
              "0", std::to_string(size.width) + "x" + std::to_string(size.height) + "x24"},
             folder / "output") {
    // Once it is ready, it prints the number that it found free, on a line of its own.
    const auto isReady = [this] {
        std::istringstream lines(server.output());
        for (std::string line; std::getline(lines, line) && !lines.eof();) {
            if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos)
                displayName = ":" + line;
        }
        return !displayName.empty() || !server.isRunning();
    };
    if (!eventually(isReady) || displayName.empty())
        throw std::runtime_error("Xvfb does not start: " + server.output());
}

// The server's file ends with the screen, as blue, green, red and a spare byte.
Bitmap VirtualDisplay::picture() const {
    const std::string dump = readFile(folder / "Xvfb_screen0");
    Bitmap screen{size.width, size.height, {dump.end() - 4L * size.width * size.height, dump.end()}};
    for (std::size_t pixel = 0; pixel < screen.pixels.size(); pixel += 4) {
        std::swap(screen.pixels[pixel], screen.pixels[pixel + 2]);
        screen.pixels[pixel + 3] = 255;
    }
    return screen;
}

} // namespace qv::test
