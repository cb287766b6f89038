/// The placement of a label on a view.
#pragma once

#include "escape/models/levelObjects/LevelObjectViewModel.h"

namespace escape {

// Gives labels their own view record and model types on top of the general level-object view ones;
// apart from a constructor that demands a label record, all behaviour is inherited from
// LevelObjectViewModel.
class LabelItemViewVo final : public LevelObjectViewVo {
public:
    using LevelObjectViewVo::LevelObjectViewVo;
};

class ILabelItemViewModelImmutable : public virtual ILevelObjectViewModelImmutable {};

class ILabelItemViewModel : public virtual ILabelItemViewModelImmutable, public virtual ILevelObjectViewModel {};

class LabelItemViewModel final : public LevelObjectViewModel, public virtual ILabelItemViewModel {
public:
    explicit LabelItemViewModel(Ref<LabelItemViewVo> vo) : LevelObjectViewModel(vo) {}
};

} // namespace escape
