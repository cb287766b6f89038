/// The placement of an animation on a view.
#pragma once

#include "escape/models/levelObjects/LevelObjectViewModel.h"

namespace escape {

// Adds nothing to the base record; being a type of its own, it keeps other placements out of
// AnimItemViewModel's constructor.
class AnimItemViewVo final : public LevelObjectViewVo {
public:
    using LevelObjectViewVo::LevelObjectViewVo;
};

class IAnimItemViewModelImmutable : public virtual ILevelObjectViewModelImmutable {};

class IAnimItemViewModel : public virtual IAnimItemViewModelImmutable, public virtual ILevelObjectViewModel {};

// Overrides nothing, so all behaviour is that of LevelObjectViewModel.
class AnimItemViewModel final : public LevelObjectViewModel, public virtual IAnimItemViewModel {
public:
    explicit AnimItemViewModel(Ref<AnimItemViewVo> vo) : LevelObjectViewModel(vo) {}
};

} // namespace escape
