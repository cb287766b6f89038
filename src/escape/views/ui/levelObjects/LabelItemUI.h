/// A text on the scene: the level's text for the label's id.
#pragma once

#include "escape/models/levelObjects/label/LabelItemModel.h"
#include "escape/models/levelObjects/label/LabelItemViewModel.h"
#include "escape/models/locale/LocaleModel.h"
#include "escape/views/ui/levelObjects/LevelObjectUI.h"
#include "platform/text/TextField.h"

namespace escape {

// Gives the models by their label types, where viewModel() and logicModel() of the base give the
// general ones.
class ILabelItemUI : public virtual ILevelObjectUI {
public:
    virtual const Ref<ILabelItemModelImmutable>& labelItemLogicModel() const = 0;
    virtual const Ref<ILabelItemViewModelImmutable>& labelItemViewModel() const = 0;
};

class LabelItemUI final : public AbstractLevelObjectUI, public virtual ILabelItemUI {
public:
    LabelItemUI(Ref<ILabelItemViewModelImmutable> placement, Ref<ILabelItemModelImmutable> label);
    void init() override;

    const Ref<ILabelItemModelImmutable>& labelItemLogicModel() const override { return label; }
    const Ref<ILabelItemViewModelImmutable>& labelItemViewModel() const override { return placement; }
    // Reads the text again at each call, so a change of language shows after the next one.
    void update() override;

private:
    // Takes the text because the font depends on it: the label's own font is a request, which
    // FontUtils weighs against the characters to draw.
    TextFormat formatFor(const std::string& text) const;

    Autowired<ILocaleModelImmutable> localeModel{this, "localeModel"};

    const Ref<ILabelItemViewModelImmutable> placement;
    const Ref<ILabelItemModelImmutable> label;
    // Made in init(). update() uses it without a check, so init() has to come first.
    Ref<TextField> field;
};

} // namespace escape
