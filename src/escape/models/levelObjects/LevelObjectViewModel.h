/// A placement: where and with which clip a view draws the level object of the same id. It never changes.
#pragma once

#include "escape/models/transform/TransformModel.h"

namespace escape {

class LevelObjectViewVo : public CommonVo {
public:
    explicit LevelObjectViewVo(const Value& record);

    const std::string id = json["id"].textOr("");
    const OptionalText assetId = json["assetId"].optionalText();
    const int depth = json["depth"].toInt();
    const bool isDuplicate = json["isDuplicate"].truthy();
    const Ref<TransformVo> transform;
};

class ILevelObjectViewModelImmutable : public virtual IAppObjectModelImmutable {
public:
    const std::string& id() const { return config().id; }
    /// Without a clip only the touch area remains.
    const OptionalText& assetId() const { return config().assetId; }
    virtual Ref<ITransformModelImmutable> transformImmutable() const = 0;
    const Value& configJSON() const { return config().json; }
    /// A higher depth is drawn above a lower one.
    int depth() const { return config().depth; }
    /// A second drawing of an object placed elsewhere; it takes no touches.
    bool isDuplicate() const { return config().isDuplicate; }

protected:
    virtual const LevelObjectViewVo& config() const = 0;
};

class ILevelObjectViewModel : public virtual ILevelObjectViewModelImmutable, public virtual IAppObjectModel {
public:
    virtual Ref<ITransformModel> transform() const = 0;
};

class LevelObjectViewModel : public AbstractConfiguredModel, public virtual ILevelObjectViewModel {
public:
    explicit LevelObjectViewModel(Ref<LevelObjectViewVo> vo);

    void init() override;

    Ref<ITransformModel> transform() const final { return geometry; }
    Ref<ITransformModelImmutable> transformImmutable() const final { return geometry; }

protected:
    const LevelObjectViewVo& config() const override { return *vo; }

private:
    const Ref<LevelObjectViewVo> vo;
    Ref<ITransformModel> geometry;
};

} // namespace escape
