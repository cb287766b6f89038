/// Shows the alert of its context on the main canvas. Each context has its own.
#pragma once

#include "escape/models/alert/AlertModel.h"
#include "escape/views/mediators/CanvasViews.h"
#include "escape/views/ui/alert/AlertUI.h"

namespace escape {

class IAlertView : public virtual IMainView {};

class AlertView final : public PopupView<MainView>, public virtual IAlertView {
private:
    void initView() override;
    void showAlert();
    void answer(AlertViewMessage choice);
    void dismiss();

    Autowired<IAlertModelImmutable> alertModel{this};
    Ref<IAlertUI> ui_;
};

} // namespace escape
