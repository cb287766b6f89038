/// The widgets that show a text, and take one, in the placeholder of one layer of a panel's movie.
#pragma once

#include "devkit/assets/reels/ILumoReel.h"
#include "devkit/ui/UIClip.h"
#include "escape/Prelude.h"

namespace escape {

/// Follows each change of the text, once a limit has been set.
LARKMONT_ENUM(LabelUIMessage, CHANGE);

class ITextWidget : public virtual IUIClip {
public:
    static constexpr int noLimit = -1;

    virtual void setReelAssets(const Ref<ILumoReel>& reel) = 0;

    /// None until a text is set.
    virtual std::optional<std::string> label() const = 0;
    virtual void setLabel(const std::string& text) = 0;

    virtual int maxChars() const = 0;
    virtual void setMaxChars(int limit) = 0;
};

/// Its text is the placeholder "tf", and shrinks to fit.
class ILabelUI : public virtual ITextWidget {
public:
    virtual Ref<TextField> textField() const = 0;
};

/// Its text is the placeholder "ti".
class IInputUI : public virtual ITextWidget {
public:
    virtual const Ref<TextInput>& textInput() const = 0;

    void addEventListener(EventType<Event> type, EventListener<Event> listener) {
        textInput()->addEventListener(type, std::move(listener));
    }
};

class AbstractTextUI : public UIClip, public virtual ITextWidget {
public:
    void setLabel(const std::string& text) final { placeholder().setText(text); }
    int maxChars() const final { return maxChars_; }
    void setMaxChars(int limit) final;

private:
    virtual ILumoText& placeholder() const = 0;
    void applyLimit();

    int maxChars_ = noLimit;
};

class LabelUI : public AbstractTextUI, public virtual ILabelUI {
public:
    void setReelAssets(const Ref<ILumoReel>& reel) override;
    std::optional<std::string> label() const final { return field_->text(); }
    Ref<TextField> textField() const final { return field_->textField(); }

private:
    ILumoText& placeholder() const final { return *field_; }

    Ref<ILumoTextField> field_;
};

class InputUI : public AbstractTextUI, public virtual IInputUI {
public:
    void setReelAssets(const Ref<ILumoReel>& reel) override;
    std::optional<std::string> label() const final { return input_->text(); }
    const Ref<TextInput>& textInput() const final { return input_->textInput(); }

private:
    ILumoText& placeholder() const final { return *input_; }

    Ref<ILumoTextInput> input_;
};

} // namespace escape
