/// The wrappers that put a text field or a text input in the place of a placeholder image.
#pragma once

#include "devkit/assets/reels/LumoDisplayObject.h"
#include "devkit/assets/reels/TextSettings.h"

namespace devkit {

class LumoText : public LumoDisplayObject, public virtual ILumoText {
public:
    explicit LumoText(const Ref<Image>& placeholder);

    void init() override;
    void dispose() override;

    const std::optional<std::string>& name() const final { return settings.name; }
    void hideInitialAssets() final { placeholder_->setVisible(false); }

protected:
    virtual Ref<DisplayObject> createControl(double width, double height) = 0;

    /// `format` in the layer's font, or in the system's where that cannot draw the text.
    TextFormat ableToDraw(TextFormat format, std::string_view text) const;

    const TextSettings settings;

private:
    Ref<Image> placeholder_;
};

class LumoTextField final : public LumoText, public virtual ILumoTextField {
public:
    using LumoText::LumoText;

    const std::optional<std::string>& text() const override { return text_; }
    void setText(const std::string& text) override;
    const Ref<TextField>& textField() const override { return field_; }

private:
    Ref<DisplayObject> createControl(double width, double height) override;

    Ref<TextField> field_;
    std::optional<std::string> text_;
};

class LumoTextInput final : public LumoText, public virtual ILumoTextInput {
public:
    using LumoText::LumoText;

    void setText(const std::string& text) override;
    const Ref<TextInput>& textInput() const override { return input_; }

private:
    Ref<DisplayObject> createControl(double width, double height) override;

    Ref<TextInput> input_;
};

} // namespace devkit
