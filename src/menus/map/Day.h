#pragma once

#include "app/Campaign.h"
#include "display/Quad.h"
#include "menus/common/EdgeBtn.h"

namespace qv {

class About;
class Fau2Level;

// Climbs from a page whose fight button was tapped.
inline constexpr Event<> FIGHT_ASKED{"fightAsked"};

// One page of the level map: a day's sky, what waits in it, and the fight button.
class Day : public Node {
public:
    enum class Entrance { WithTheMap, ByPageChange };

    Day(int page, Entrance entrance);
    // The left or right half of the duel screen's backdrop.
    Day(int page, Place half);

    const int level;
    Ref<Node> playBtn; // none on the duel screen; never shown on the last page
    Ref<About> about;  // once it is up

    // Lifts the cover under which a page change brings the page in.
    void emerge(double delay, double seconds);
    void hideUI();

    // The final day's launch, the finale and the About page: DayHosting.cpp
    void fau2LevelStart();
    void toFau2Flight();
    void toTheEnd();
    // A running finale is faded out first.
    void toAbout();
    // The sky moves twice as far as the clouds.
    void moveClouds(double incY);
    void shakeClouds(Point offset);

private:
    explicit Day(int page);

    bool isBonusDay() const { return palette != Palette::Ordinary && palette != Palette::AceCombat; }

    void addLabel();
    void addPreview();
    void addClouds();
    void addDust();
    void addCard();
    void addFightButton();
    void openFromBehindCover();
    void swallowRoundel();
    void fadeToBlack(std::function<void()> whenBlack);

    Palette palette;
    int sign; // 1 if the day's enemies face right, -1 if left; the wind blows against them

    Ref<Node> bg;
    Ref<Node> textLabel;
    Ref<Node> clouds0;
    Ref<Node> clouds1; // inside clouds0
    Ref<Fau2Level> fau2Level;
    Ref<Node> bonusIcon;
    Ref<Node> theEnd;
    Ref<Quad> blackCover;
};

} // namespace qv
