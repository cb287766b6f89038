/// The placement of an item on a view.
#pragma once

#include "escape/models/levelObjects/LevelObjectViewModel.h"

namespace escape {

/// The poses between which an item moves: "from" in even states, "to" in odd ones. NaN leaves a property alone.
class AnimationVo final : public CommonVo {
public:
    using CommonVo::CommonVo;

    const double fromX = json["fromX"].toNumber();
    const double fromY = json["fromY"].toNumber();
    const double toX = json["toX"].toNumber();
    const double toY = json["toY"].toNumber();
    const double fromAngle = json["fromAngle"].toNumber(); ///< degrees
    const double toAngle = json["toAngle"].toNumber();
    const double fromScale = json["fromScale"].toNumber();
    const double toScale = json["toScale"].toNumber();
    const double fromAlpha = json["fromAlpha"].toNumber();
    const double toAlpha = json["toAlpha"].toNumber();
    const double duration = json["duration"].toNumber(); ///< seconds
};

class ItemViewVo final : public LevelObjectViewVo {
public:
    using LevelObjectViewVo::LevelObjectViewVo;

    const bool listenOverlapClick = json["listenOverlapClick"].truthy();
    const bool moveToTopOnChange = json["moveToTopOnChange"].truthy();
    const Ref<AnimationVo> onStateChangeAnimation = readTruthy<AnimationVo>(json["onStateChangeAnimation"]);
    const OptionalText qualifiedUIClass = truthyText(json["qualifiedUIClass"]);
};

class IItemViewModelImmutable : public virtual ILevelObjectViewModelImmutable {
public:
    /// The item hears touches inside its bounds even where other objects cover it.
    bool listenOverlapClick() const { return config().listenOverlapClick; }
    bool moveToTopOnChange() const { return config().moveToTopOnChange; }
    const Ref<AnimationVo>& onStateChangeAnimation() const { return config().onStateChangeAnimation; }
    /// The class that draws the item in place of the standard one.
    const OptionalText& qualifiedUIClass() const { return config().qualifiedUIClass; }

protected:
    const ItemViewVo& config() const override = 0;
};

class IItemViewModel : public virtual IItemViewModelImmutable, public virtual ILevelObjectViewModel {};

class ItemViewModel final : public LevelObjectViewModel, public virtual IItemViewModel {
public:
    explicit ItemViewModel(Ref<ItemViewVo> vo) : LevelObjectViewModel(vo) {}

private:
    const ItemViewVo& config() const override { return static_cast<const ItemViewVo&>(LevelObjectViewModel::config()); }
};

} // namespace escape
