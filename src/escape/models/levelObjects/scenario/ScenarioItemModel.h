/// A scenario item: a walkthrough, named by its id, that actions may show once its conditions hold.
#pragma once

#include "escape/models/levelObjects/LevelObjectModel.h"

namespace escape {

LARKMONT_ENUM(ScenarioItemModelMessage, ENABLED_CHANGED);

class ScenarioItemVo final : public LevelObjectVo {
public:
    using LevelObjectVo::LevelObjectVo;
};

class IScenarioItemModelImmutable : public virtual ILevelObjectModelImmutable {};

class IScenarioItemModel : public virtual IScenarioItemModelImmutable, public virtual ILevelObjectModel {};

class ScenarioItemModel final : public LevelObjectModel, public virtual IScenarioItemModel {
public:
    explicit ScenarioItemModel(Ref<ScenarioItemVo> vo) : LevelObjectModel(vo) {}

    ILevelObjectModel& setEnabled(bool value) override {
        change(isEnabled, value, ScenarioItemModelMessage::ENABLED_CHANGED);
        return *this;
    }
};

} // namespace escape
