/// The questions that the game context asks before it runs a command.
#pragma once

#include "escape/models/appState/AppModel.h"
#include "escape/models/level/ILevelModel.h"
#include "escape/models/scenario/ScenarioPlayerModel.h"

namespace escape {

class ApiVersionIs10Guards final : public AbstractGuards {
public:
    bool allows() const override;

private:
    Autowired<ILevelModel> levelModel{this};
};

class ApiVersionIs20Guards final : public AbstractGuards {
public:
    bool allows() const override;

private:
    Autowired<ILevelModel> levelModel{this};
};

class AppIsNotLockedGuards final : public AbstractGuards {
public:
    bool allows() const override;

private:
    Autowired<IAppModel> appModel{this};
};

class ScenarioGuards : public AbstractGuards {
protected:
    Autowired<IScenarioPlayerModel> player{this};
};

/// The player is in control: there is no walkthrough, or its current step waits for them.
class ScenarioIsAutoPlayOrIsNotActiveGuards final : public ScenarioGuards {
public:
    bool allows() const override;
};

class ScenarioIsNotActiveGuards final : public ScenarioGuards {
public:
    bool allows() const override;
};

/// Allows in ordinary play too. The three below refuse when no walkthrough is loaded.
class ScenarioAffectsLevelProgressGuards final : public ScenarioGuards {
public:
    bool allows() const override;
};

class ScenarioAffectsLevelProgressOnCompleteOnlyGuards final : public ScenarioGuards {
public:
    bool allows() const override;
};

class ScenarioIsNotAffectLevelProgressGuards final : public ScenarioGuards {
public:
    bool allows() const override;
};

class ScenarioIsNotAffectLevelProgressOnCompleteGuards final : public ScenarioGuards {
public:
    bool allows() const override;
};

} // namespace escape
