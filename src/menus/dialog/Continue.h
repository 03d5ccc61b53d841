#pragma once

#include "menus/dialog/ContinueBtn0.h"
#include "menus/dialog/ContinueBtn1.h"
#include "menus/dialog/ContinueLabel.h"
#include "menus/dialog/RatingStars.h"

namespace qv {

// Climbs from the dialog to the battle that hosts it, which is to hand over to the menus.
inline constexpr Event<> HAND_OVER_ASKED{"handOverAsked"};
// Climbs from the dialog to the settings menu that hosts it.
inline constexpr Event<> MENU_CLOSE_ASKED{"menuCloseAsked"};

// The two-button dialog over a darkened screen, which offers a reward for an ad or asks for a rating. Its
// opener sets the money in global beforehand, and puts its origin at the centre of the screen.
class Continue : public Node {
public:
    // Black text goes without a cover. isBgBlack is for the settings menu, whose rating dialog hides all
    // behind it and closes itself.
    explicit Continue(DialogType dialogType = DialogType::OfflineEarnings, Color color = WHITE,
                      bool isBgBlack = false);

private:
    void addCover(Color textColor);
    void addTitle(Color color, double del);
    void addButtons(Color color, double del);
    void addStars();
    void enableRateButton();

    void hide(const DialogLabel& answer);
    void acceptOffer(DialogLabel answer);
    void declineOffer();
    void rate();
    void postponeRating();
    void closeRating();

    void shrinkAway(Node& button, double scale);
    void hideTitle(bool isAccepted);
    void fadeCoverAndGo(Ease ease, double delay);

    const DialogType type;
    const bool isInSettings;
    const double textY; // where the title rests
    bool isDone = false;

    Ref<Node> bg;
    Ref<Node> text;
    Ref<ContinueBtn0> btn0;
    Ref<ContinueBtn1> btn1;
    Ref<ContinueLabel> label; // not every type has one
    Ref<RatingStars> stars;   // only the rating has them
};

} // namespace qv
