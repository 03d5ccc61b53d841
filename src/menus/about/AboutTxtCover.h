#pragma once

#include "display/Quad.h"

namespace qv {

// A black square over the ornament of one line of text. It blinks open and sets off the next line's.
class AboutTxtCover : public Quad {
public:
    // The last of a row has no next.
    explicit AboutTxtCover(Ref<AboutTxtCover> nextInRow);

    void init();
    // Shuts this one and all after it.
    void stopEF();

private:
    void blink();
    void shut();

    Ref<AboutTxtCover> next;
    int frCnt = 0;
};

} // namespace qv
