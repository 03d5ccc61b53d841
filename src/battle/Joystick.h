#pragma once

#include "display/Image.h"

namespace qv {

// Runs ahead of the aircraft in the direction of the drag, with two rings on the way. Rockets fly to it.
class AimMarker : public Image {
public:
    AimMarker();

    // From the aircraft outward; it reports its place in every frame until it is stopped.
    void start();
    void stop() { stopAllFrames(); }
    void setDrag(Point fromCentre) { drag = fromCentre; }

    // The scene holds the rings beside the marker.
    const Ref<Image> touchTarget1;
    const Ref<Image> touchTarget2;

private:
    void follow();
    void sizeRings();
    void keepOnScreen();

    Point drag;
};

// The ring and knob under the steering finger. Points are in logical pixels from the top left.
class Joystick {
public:
    // Adds the five markers to the scene, hidden.
    explicit Joystick(Node& scene);

    void begin(Point finger);
    // Returns the heading that the drag asks for.
    double move(Point finger);
    void end();
    void setVisible(bool isVisible);

    const AimMarker& aimMarker() const { return *touchTarget; }

private:
    Ref<Image> touchCircle;
    Ref<Image> touchPoint;
    Ref<AimMarker> touchTarget;
    double touchCircleRadius = 0;
    Point circle; // the centre
};

} // namespace qv
