#include "enemies/large/HealthCircleBomber.h"

#include "app/Root.h"

#include <string>

namespace qv {
namespace {

constexpr double REST_SCALE = 0.7;
constexpr double KICK = 0.2; // the spring's speed after a hit
constexpr std::array QUARTER_TURNS{0.0, -1.57075, -3.1415, 1.57075};

struct Style {
    int segments;
    int steps; // of one segment
    int (*toWhole)(double);
    double k0; // the spring's pull
    double k1; // and the share of its speed that it keeps
};

constexpr std::array<Style, 5> STYLES{{
    {.segments = 2, .steps = 25, .toWhole = whole, .k0 = 0.6, .k1 = 0.4},
    {.segments = 4, .steps = 13, .toWhole = roundHalfUp, .k0 = 0.5, .k1 = 0.35},
    {.segments = 2, .steps = 25, .toWhole = whole, .k0 = 0.5, .k1 = 0.35},
    {.segments = 2, .steps = 25, .toWhole = whole, .k0 = 0.4, .k1 = 0.3},
    {.segments = 2, .steps = 25, .toWhole = whole, .k0 = 0.4, .k1 = 0.3},
}};

const Style& styleOf(HealthCircleBomber::Type type) {
    return STYLES.at(static_cast<std::size_t>(type));
}

} // namespace

HealthCircleBomber::HealthCircleBomber(Type ringType, double kHealth) : type(ringType) {
    const Style& style = styleOf(type);
    const std::string prefix = "healthCircleBomber" + std::to_string(static_cast<int>(type)) + "_";
    const Ref<Image> track = addCentred<Image>({}, Root::assetsGame->texture(prefix + "x3"));

    // One picture serves every segment: it is the track's top left corner, turned about the centre.
    firstSegment = std::max(lostSteps(kHealth), 0) / style.steps;
    for (int i = 0; i < style.segments; ++i) {
        const auto& segment = segments.emplace_back(add<MovieClip>(Root::assetsGame->textures(prefix)));
        segment->setPivot({track->pivotX, track->pivotY});
        if (style.segments == std::ssize(QUARTER_TURNS))
            segment->rotation = QUARTER_TURNS.at(i);
        else if (i == 1)
            segment->setScale(-1); // the lower half, turned about the centre
        segment->visible = i >= firstSegment;
    }
    visible = false;
}

void HealthCircleBomber::init(double kHealth) {
    fade.restart(*this);
    scaleSpeed = KICK;
    empty(lostSteps(kHealth));
    visible = true;
    startFrames<&HealthCircleBomber::springAndFade>();
}

int HealthCircleBomber::lostSteps(double kHealth) const {
    const Style& style = styleOf(type);
    const int steps = style.segments * style.steps;
    return steps - style.toWhole(kHealth * steps);
}

// A hit works on one segment only: what it takes from the next shows with the hit after it.
void HealthCircleBomber::empty(int lost) {
    const Style& style = styleOf(type);
    if (firstSegment >= style.segments)
        return;
    const int lostOfFirst = lost - firstSegment * style.steps;
    if (lostOfFirst < style.steps)
        segments[firstSegment]->setFrame(lostOfFirst);
    else
        segments[firstSegment++]->visible = false;
}

void HealthCircleBomber::springAndFade() {
    const Style& style = styleOf(type);
    scaleSpeed = (1 - scaleX) * style.k0 + scaleSpeed * style.k1;
    setScale(scaleX + scaleSpeed);
    if (fade.step(*this)) {
        visible = false;
        setScale(REST_SCALE);
        stopAllFrames();
    }
}

} // namespace qv
