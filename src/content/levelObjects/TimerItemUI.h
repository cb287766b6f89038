/// A timer item on the scene: its movie's label shows the minutes and seconds that are left.
#pragma once

#include "content/models/TimerItemModel.h"
#include "escape/views/ui/common/LabelUI.h"
#include "escape/views/ui/levelObjects/ItemUI.h"

namespace content {

class TimerItemUI final : public ItemUI {
public:
    TimerItemUI(Ref<IItemViewModelImmutable> placement, Ref<ITimerItemModelImmutable> countdown)
        : ItemUI(std::move(placement), countdown), countdown(std::move(countdown)) {}

    void init() override;
    void dispose() override;
    void update() override;

private:
    const Ref<ITimerItemModelImmutable> countdown;
    const Ref<LabelUI> label = make<LabelUI>();
    /// The model announces no second, so the view looks for itself.
    const Ref<Timer> timer = make<Timer>(1000);
};

} // namespace content
