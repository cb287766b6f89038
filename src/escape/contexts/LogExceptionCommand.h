/// Reports an uncaught error to analytics, with the level that was started last.
#pragma once

#include "devkit/analytics/AnalyticsProxyModel.h"
#include "escape/commands/AbstractAppCommand.h"

namespace escape {

class LogExceptionCommand final : public AbstractAppCommand {
public:
    void execute() override {
        const std::string place = levelId.isSet() ? *levelId + ": " : "";
        analytics->trackException(place + *errorMessage, /*isFatal=*/true, *errorStackTrace);
    }

private:
    Autowired<std::string> errorMessage{this, "errorMessage"};
    Autowired<std::string> errorStackTrace{this, "errorStackTrace"};
    Autowired<std::string> levelId{this, "levelId", Optional};
    Autowired<IAnalyticsProxyModel> analytics{this};
};

} // namespace escape
