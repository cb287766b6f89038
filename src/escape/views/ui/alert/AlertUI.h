/// The modal alert: a title, a text, OK and cancel buttons, and a close button. Its texts arrive already localised.
#pragma once

#include "escape/views/ui/AbstractPanelUI.h"

namespace escape {

LARKMONT_ENUM(AlertUIMessage, OK_CLICKED, CANCEL_CLICKED, CLOSE_CLICKED);

/// Nothing that is set shows before update(). A button without a label is hidden.
class IAlertUI : public virtual IPanelUI {
public:
    using Text = std::optional<std::string>;

    virtual void setTitle(Text title) = 0;
    virtual void setText(Text text) = 0;
    virtual void setOkLabel(Text label) = 0;
    virtual void setCancelLabel(Text label) = 0;
    virtual void reset() = 0;
};

class AlertUI final : public AbstractPanelUI, public virtual IAlertUI {
public:
    AlertUI() : AbstractPanelUI("alert", inGameUIBundle) {}

    void setTitle(Text title) override { texts_.title = std::move(title); }
    void setText(Text text) override { texts_.text = std::move(text); }
    void setOkLabel(Text label) override { texts_.ok = std::move(label); }
    void setCancelLabel(Text label) override { texts_.cancel = std::move(label); }
    void reset() override { texts_ = {}; }
    void update() override;

private:
    struct Texts {
        Text title;
        Text text;
        Text ok;
        Text cancel;
    };

    void initUIComponents() override;
    void localize() override;

    Texts texts_;
    Ref<LabelUI> title_;
    Ref<LabelUI> text_;
    Ref<LocalizedButtonUI> ok_;
    Ref<LocalizedButtonUI> cancel_;
    double okBesideCancelX_ = 0;
    double okAloneX_ = 0;
};

} // namespace escape
