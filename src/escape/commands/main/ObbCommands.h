/// Asking the player for the storage permission that Android's expansion file needs.
#pragma once

#include "devkit/obb/ObbModel.h"
#include "escape/commands/AbstractAppCommand.h"

namespace escape {

class ShowObbNoPermissionsAlertCommand final : public AbstractAppCommand {
public:
    void execute() override;

private:
    Autowired<ICommandMapper> commandMapper{this};
};

class ObbRetryCommand final : public AbstractAppCommand {
public:
    void execute() override { obbModel->retry(); }

private:
    Autowired<IObbModel> obbModel{this};
};

} // namespace escape
