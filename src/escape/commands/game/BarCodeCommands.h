/// Unlocking an item by scanning one of its bar codes.
#pragma once

#include "escape/commands/game/LevelCommand.h"
#include "escape/models/barCode/BarCodeModel.h"

namespace escape {

class ReadBarCodeCommand final : public AbstractAppCommand {
public:
    void execute() override;

private:
    Autowired<IBarCodeModel> barCodeModel{this};
    Autowired<std::string> itemId{this, "itemId"};
};

class HandleReceivedBarCodeCommand final : public LevelCommand {
public:
    void execute() override;

private:
    Autowired<IBarCodeModel> barCodeModel{this};
};

} // namespace escape
