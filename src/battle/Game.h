#pragma once

#include "app/Scene.h"
#include "battle/BattlePlan.h"
#include "battle/Joystick.h"
#include "battle/ScreenShake.h"
#include "world/BattleHost.h"
#include "world/SmoothingFilter.h"

#include <optional>
#include <vector>

namespace qv {

class Bg;
class BombExplosion;
class Clouds;
class Enemy;
class EnemyBombersCtrl;
class EnemyFighter;
class MC;
class ParachuteBombs;
class Skip;
class StrightFlightCtrl;
class Tutorial;
class Zeppelin;

// The battle of the day global.level. Each group of members below has a source file of its own.
class Game : public Scene, public BattleHost {
public:
    Game();

    void gameOver(BattleResult res, double delayTime) override;
    void gameOver0(BattleResult res) override;
    int getTimeOnLevel() const override;
    void decCurrentEnemyHealth(bool isZeppelin) override;
    void launchZeppelinFighter(int frameID, double rotation, Point point) override;
    void nuclearsIncDec(int cnt) override;
    void setXFighter0() override;
    void delBomber(const Node& bomber) override;
    void flyMinesApart(Node* mine) override;
    void toggleIsEndOfCloudsShuffle() override;

    // The player's aircraft destroys itself. No control of the game leads here.
    void backToLevel();
    // Nor does any flow of the game offer the skip button.
    void showSkip();

private:
    struct Entrant {
        Ref<Enemy> enemy;
        Ref<EnemyFighter> fighter; // the same, if it is one
        bool isNotAligned = false; // it has entered, and waits to be placed with its group
    };

    // GameSetup.cpp
    void onAddedToStage() override;
    void onRemovedFromStage() override;
    void resetGlobal();
    void buildBackdrop();
    void buildDayFeatures();
    void buildEnemies();
    Entrant& enlist(const Ref<Enemy>& enemy, const EnemyEntry& record, int crates);
    void buildFighter(int id, int crates);
    void buildBomber(int id, int crates);
    void buildAirliner();
    void buildPlayer();
    void listenToBattle();
    void fadeIn();
    void noteVisit() const;

    // GameWaves.cpp
    void onMachineGunHit(const HitData& hit);
    void letWaveIn();
    void setFightersStartXY(int i0, int i1);
    void addAndRestack(const Ref<Node>& enemy);
    bool isEveryEnemyIn() const { return enemiesDataArrStartPos == std::ssize(enemiesArr); }
    void onGroundReached();
    void onCruiseRocketExploded();
    double damageGround();

    // GameSteering.cpp
    void openJoystick();
    void closeJoystick();
    void onSkyTouched(const Touch& touch);
    void beginSteering(Point finger);
    void endSteering();
    void setFiring(bool isFiring);
    void endTutorial();

    // GameCamera.cpp
    void onShake(const double& amplitude);
    void stepShake();
    void startEndPan();
    void followWreck();
    void descend();
    void reportPan();
    Point restPosition() const;
    // Where a child must be to stand at the centre of the screen.
    Point screenCentre() const { return restPosition() - position(); }

    // GameEnding.cpp
    void endIfCratesAreIn();
    void endWithAllCrates(BattleResult res);
    void endAfterRelease();
    void stopWatchingGround();
    void closeControls();
    void conclude(BattleResult res, double delayTime);
    void concludeVictory(double delayTime);
    void onNuclearExploded();
    void endOnGround();
    void reportOutcome() const;
    void showVictory();
    void slideToLevels();
    void playFinalMovie();

    const bool isResumed;
    const std::vector<EnemyEntry> enemiesDataArr; // as they stood at the set-up
    const BattlePlan plan;
    int startTime = 0; // ms

    Ref<Bg> bg;
    Ref<Clouds> clouds;
    Ref<MC> mc;
    Ref<Node> battleSpaceTop;
    Ref<Node> airliner;
    Ref<Zeppelin> zeppelin;
    Ref<EnemyBombersCtrl> enemyBombersCtrl;
    Ref<ParachuteBombs> parachuteBombs;
    Ref<StrightFlightCtrl> strightFlightCtrl;
    Ref<BombExplosion> bombExplosion;
    Ref<Node> groundFeedback; // the latest flash of a hit on the ground
    Ref<Tutorial> tutorial;   // until the first touch
    Ref<Node> backToLevelBtn;
    Ref<Skip> skip;
    Ref<Node> victory;
    Ref<Node> finMoviePart0;

    std::vector<Entrant> enemiesArr;
    int enemiesDataArrStartPos = 0;    // the first that has not entered
    int oldEnemiesDataArrStartPos = 0; // the same when the last group was placed
    double currentEnemyHealth = 0;     // of those in play, in whole enemies
    int zeppelinFighterCnt = 0;
    int nuclearsCnt = 0;
    int groundHealth = 0;

    std::optional<Joystick> joystick;
    std::optional<int> steeringFinger;
    Timer delayCallTouchEndedIA;

    ScreenShake shake;
    Point oldPosition;
    SmoothingFilter moveXArr;
    SmoothingFilter moveYArr;
    double zeppelinMoveGameK = 1;
    double incY = 1.7; // the speed of the descent, px a frame

    std::optional<BattleResult> gameOver0Res; // won, and waiting for the last crates
    bool starsAllBoosters = false;
    bool isGameOver = false;
    bool isWon = false;
};

} // namespace qv
