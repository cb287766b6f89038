/// What the text-hint panel shows.
#pragma once

#include "escape/models/common/CommonVo.h"

namespace escape {

LARKMONT_ENUM(TextHintModelMessage, TEXT_CHANGED);

class ITextHintModelImmutable : public virtual IModelImmutable {
public:
    /// A locale key; none while the panel is closed.
    virtual const OptionalText& text() const = 0;
};

class ITextHintModel : public virtual ITextHintModelImmutable, public virtual IModel {
public:
    virtual ITextHintModel& setText(const OptionalText& value) = 0;
};

class TextHintModel final : public AbstractModel, public virtual ITextHintModel {
public:
    const OptionalText& text() const override { return key; }

    ITextHintModel& setText(const OptionalText& value) override {
        change(key, value, TextHintModelMessage::TEXT_CHANGED);
        return *this;
    }

private:
    OptionalText key;
};

} // namespace escape
