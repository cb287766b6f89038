/// The one modal alert of a context.
#pragma once

#include "escape/models/alert/AlertVo.h"

namespace escape {

LARKMONT_ENUM(AlertModelMessage, ALERT_SHOWN, ALERT_HIDDEN, ALERT_OK, ALERT_CANCEL);

class IAlertModelImmutable : public virtual IModelImmutable {
public:
    /// The alert on screen, or none.
    virtual Ref<AlertVo> alertVo() const = 0;
    virtual bool isShown() const = 0;
};

class IAlertModel : public virtual IAlertModelImmutable, public virtual IModel {
public:
    /// Replaces the alert that is shown, if any.
    virtual IAlertModel& show(Ref<AlertVo> vo) = 0;
    virtual IAlertModel& hide() = 0;

    /// These only announce the player's answer.
    virtual void ok() = 0;
    virtual void cancel() = 0;
};

class AlertModel final : public AbstractModel, public virtual IAlertModel {
public:
    Ref<AlertVo> alertVo() const override { return shown; }
    bool isShown() const override { return shown != nullptr; }

    IAlertModel& show(Ref<AlertVo> vo) override;
    IAlertModel& hide() override;
    void ok() override { bubbleMessage(AlertModelMessage::ALERT_OK); }
    void cancel() override { bubbleMessage(AlertModelMessage::ALERT_CANCEL); }

    void dispose() override;

private:
    Ref<AlertVo> shown;
};

} // namespace escape
