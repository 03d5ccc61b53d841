#pragma once

#include "app/Scene.h"
#include "display/Stage.h"
#include "platform/Device.h"

namespace qv {

class Intro;

// The whole game, as a device drives it: fixes the logical screen, loads behind the splash and hands over to
// Root. A missing or damaged atlas is an AssetError out of step.
class Main : public Application {
public:
    Main(Platform& platform, SceneFactory makeScene);
    ~Main() override;

    void onResize(ScreenSize devicePixels) override;
    void onActivate() override;
    void onDeactivate() override;
    void onQuit() override;

    ScreenSize logicalSize() const override { return display.size(); }
    void onTouch(int finger, TouchPhase phase, double x, double y) override;

    void step() override;
    void draw() override;
    void repaint() override;

private:
    enum class Phase { AwaitingSize, Sized, Loading, Playing };

    void loadAssets();
    void onLoadProgress(double& managerRatio, double ratio);

    Stage display;
    SceneFactory makeScene;
    Ref<Intro> intro;
    Phase phase = Phase::AwaitingSize;
    double ratioGame0 = 0;
    double ratioLevels = 0;
    bool isActivationSeen = false;
    bool isActive = true;
};

} // namespace qv
