/// A label item: a text on a view, taken from the level's locale table by the label's id.
#pragma once

#include "escape/models/levelObjects/LevelObjectModel.h"

namespace escape {

// Carries no action message, as labels have no actions.
LARKMONT_ENUM(LabelItemModelMessage, ENABLED_CHANGED);

class LabelItemVo final : public LevelObjectVo {
public:
    using LevelObjectVo::LevelObjectVo;

    // An absent size reads as 0, by the same conversion that makes an absent color black.
    const int fontSize = json["fontSize"].toInt();
    /// 0xRRGGBB; black when absent.
    const unsigned fontColor = static_cast<unsigned>(json["fontColor"].toInt());
    // This and the optional texts below stay empty when absent; no default is put in here, so
    // whoever draws the label must choose one.
    const OptionalText fontName = json["fontName"].optionalText();
    const OptionalText hAlign = json["hAlign"].optionalText();
    const OptionalText style = json["style"].optionalText();
    const OptionalText defaultText = json["defaultText"].optionalText();
};

// All of these getters read the fixed configuration, so their answers do not change while the
// model lives.
class ILabelItemModelImmutable : public virtual ILevelObjectModelImmutable {
public:
    int fontSize() const { return config().fontSize; }
    unsigned fontColor() const { return config().fontColor; }
    const OptionalText& fontName() const { return config().fontName; }
    const OptionalText& hAlign() const { return config().hAlign; }
    /// "bold" or "italic"; anything else is plain.
    const OptionalText& style() const { return config().style; }
    const OptionalText& defaultText() const { return config().defaultText; }

protected:
    const LabelItemVo& config() const override = 0;
};

class ILabelItemModel : public virtual ILabelItemModelImmutable, public virtual ILevelObjectModel {};

// Adds no state to the base and leaves its snapshot handling as it is; setEnabled() is the one
// operation it defines.
class LabelItemModel final : public LevelObjectModel, public virtual ILabelItemModel {
public:
    explicit LabelItemModel(Ref<LabelItemVo> vo) : LevelObjectModel(vo) {}

    ILevelObjectModel& setEnabled(bool value) override {
        // The result of change() is not needed, since no action follows as it does for items and
        // animations.
        change(isEnabled, value, LabelItemModelMessage::ENABLED_CHANGED);
        return *this;
    }

private:
    const LabelItemVo& config() const override { return configAs<LabelItemVo>(); }
};

} // namespace escape
