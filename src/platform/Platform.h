#pragma once

#include "platform/Services.h"

namespace qv {

class Audio;
class Clock;
class Device;
class Files;
class Gpu;
class Random;
class Store;

// Everything that a device offers the game. All of it outlives the game.
struct Platform {
    Gpu& gpu;
    Audio& audio;
    Files& files;
    Store& store;
    Device& device;
    Clock& clock;
    Random& random;
    Analytics& analytics;
    SocialNetwork& socialNetwork;
    Links& links;
    BuildSettings settings;
};

} // namespace qv
