/// Showing a context's alert and carrying out the player's answer.
#pragma once

#include "escape/commands/AbstractAppCommand.h"
#include "escape/models/alert/AlertModel.h"

namespace escape {

class AbstractAlertCommand : public AbstractAppCommand {
protected:
    /// Neither button of the alert runs its command any more.
    void forgetAnswers();

    Autowired<ICommandMapper> commandMapper{this};
    Autowired<IAlertModel> alertModel{this};
};

/// Shows the alert "vo" in place of any other, and binds its commands to its buttons.
class ShowAlertCommand final : public AbstractAlertCommand {
public:
    void execute() override;

private:
    void bindAnswer(AlertModelMessage answer, Class command, const Value& data);

    Autowired<AlertVo> vo{this, "vo"};
};

class AlertOkCommand final : public AbstractAlertCommand {
public:
    void execute() override { alertModel->ok(); }
};

class AlertCancelCommand final : public AbstractAlertCommand {
public:
    void execute() override { alertModel->cancel(); }
};

class AlertCloseCommand final : public AbstractAlertCommand {
public:
    void execute() override;
};

} // namespace escape
