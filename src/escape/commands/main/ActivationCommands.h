/// The application going to the background and coming back.
#pragma once

#include "devkit/analytics/AnalyticsProxyModel.h"
#include "escape/commands/AbstractAppCommand.h"
#include "escape/enums/AnalyticsEventEnum.h"
#include "escape/models/appState/AppModel.h"
#include "escape/models/user/IUserModel.h"

namespace escape {

// The two subclasses must stay mirror images: whatever deactivation pauses, activation has to
// resume, or it would stay stopped after the return.
class AbstractActivationCommand : public AbstractAppCommand {
protected:
    void report(const AnalyticsEvent& event) const;

    Autowired<IAppModel> appModel{this};
    Autowired<IUserModel> userModel{this};

private:
    // Private, so that subclasses go through report(), which checks that it is there.
    Autowired<IAnalyticsProxyModel> analytics{this, Optional};
};

class ActivateCommand final : public AbstractActivationCommand {
public:
    void execute() override;
};

class DeactivateCommand final : public AbstractActivationCommand {
public:
    void execute() override;
};

} // namespace escape
