#pragma once

#include "display/Image.h"

namespace qv {

// The figures of the model on show, under their headings.
class ModelSpecs : public Node {
public:
    explicit ModelSpecs(int model);

    void show(int model);

private:
    Ref<Image> labelsImg;
    Ref<Image> mcSpecs;
};

} // namespace qv
