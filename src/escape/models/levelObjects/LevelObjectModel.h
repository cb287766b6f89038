/// What items, animations, labels, sounds and scenario items have in common.
#pragma once

#include "escape/models/common/AppObjectModel.h"
#include "escape/models/common/ExtraConditionVo.h"

namespace escape {

class LevelObjectVo : public CommonVo {
public:
    using CommonVo::CommonVo;

    const std::string id = json["id"].textOr("");
    const OptionalText placedOnView = json["placedOnView"].optionalText();
    const bool enabled = json["enabled"].boolOr(true);
    const ExtraConditionList extraConditionList = readList<ExtraConditionVo>(json["extraConditionList"]);
};

class ILevelObjectModelImmutable : public virtual IAppObjectModelImmutable {
public:
    const std::string& id() const { return config().id; }
    const OptionalText& placedOnView() const { return config().placedOnView; }
    virtual bool enabled() const = 0;
    const ExtraConditionList& extraConditionList() const { return config().extraConditionList; }
    const Value& configJSON() const { return config().json; }

protected:
    /// What play never changes is read straight from the object's record. Each kind narrows the type.
    virtual const LevelObjectVo& config() const = 0;
};

class ILevelObjectModel : public virtual ILevelObjectModelImmutable, public virtual IAppObjectModel {
public:
    virtual ILevelObjectModel& setEnabled(bool value) = 0;
};

/// A snapshot may be partial, and is applied without a message. A configuration record is itself a snapshot.
class LevelObjectModel : public AbstractAppObjectModelImmutable, public virtual ILevelObjectModel {
public:
    explicit LevelObjectModel(Ref<LevelObjectVo> vo);

    void init() override;

    bool enabled() const final { return isEnabled; }
    ILevelObjectModel& setEnabled(bool value) override;

    Value snapshot() const override;
    IAppObjectModel& setSnapshot(const Value& record) override;

protected:
    const LevelObjectVo& config() const override { return *vo; }

    /// The snapshot of any level object, followed by these members.
    Value snapshotWith(std::initializer_list<std::pair<std::string_view, Value>> members) const;

    /// The record as the kind that the subclass was constructed with.
    template <class Vo>
    const Vo& configAs() const {
        return static_cast<const Vo&>(*vo);
    }

    bool isEnabled = true;

private:
    const Ref<LevelObjectVo> vo;
};

} // namespace escape
