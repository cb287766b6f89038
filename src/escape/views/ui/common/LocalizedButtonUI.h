/// Buttons with a text.
#pragma once

#include "devkit/ui/controls/ButtonUI.h"
#include "escape/models/locale/LocaleModel.h"
#include "escape/views/ui/common/LabelUI.h"

namespace escape {

class ILocalizedButtonUI : public virtual IButtonUI, public virtual ILabelUI {};

/// It grows about the middle of its text. Over a reel without the placeholder "tf" it ignores labels.
class LocalizedButtonUI : public ButtonUI, public virtual ILocalizedButtonUI {
public:
    explicit LocalizedButtonUI(bool changeSizeOnTouch = true, bool animateOnTouch = true, double downScale = 1.3)
        : ButtonUI(changeSizeOnTouch, animateOnTouch, downScale) {}

    void setReelAssets(const Ref<ILumoReel>& reel) override;

    std::optional<std::string> label() const final { return field_ ? field_->text() : std::nullopt; }
    void setLabel(const std::string& text) override;
    Ref<TextField> textField() const final { return field_ ? field_->textField() : nullptr; }

    int maxChars() const final { return noLimit; }
    void setMaxChars(int) final {}

protected:
    void updatePivot() override;

private:
    Ref<ILumoTextField> field_;
};

class ILocaleButtonUI : public virtual ILocalizedButtonUI {
public:
    /// Shows the code of the current language.
    virtual void update() = 0;
};

class LocaleButtonUI final : public LocalizedButtonUI, public virtual ILocaleButtonUI {
public:
    explicit LocaleButtonUI(Ref<ILocaleModelImmutable> localeModel) : localeModel_(std::move(localeModel)) {}

    void update() override { setLabel(localeModel_->currentLocaleCode()); }

private:
    Ref<ILocaleModelImmutable> localeModel_;
};

} // namespace escape
