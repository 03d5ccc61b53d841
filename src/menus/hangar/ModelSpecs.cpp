/*
 * Shows one model's figures by swapping a texture named after its number, so model 2 uses
 * UI_mc2Label_x3, and tints figures and headings alike.
 */
#include "menus/hangar/ModelSpecs.h"

#include "menus/common/MenuImage.h"
#include "menus/hangar/HangarModels.h"

#include <string>

namespace qv {

namespace {

constexpr Point FIGURES_AT{-3.5, 11};

const Texture& figuresOf(int model) {
    return Root::assetsLevels->texture("UI_mc" + std::to_string(model) + "Label_x3");
}

} // namespace

ModelSpecs::ModelSpecs(int model)
    : labelsImg(addCentred<MenuImage>({}, "UI_mcLabels_x3")),
      mcSpecs(addCentred<Image>(FIGURES_AT, figuresOf(model))) {
    touchable = false;
    // The constructor has already set the texture; this call adds the colours.
    show(model);
}

void ModelSpecs::show(int model) {
    mcSpecs->setTexture(figuresOf(model));
    mcSpecs->setColor(lightColorOf(model));
    labelsImg->setColor(lightColorOf(model));
}

} // namespace qv
