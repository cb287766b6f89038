/// A countdown item: once enabled, it runs one action every second and another when the time has run out.
#pragma once

#include "content/Prelude.h"
#include "devkit/timer/Timer.h"
#include "escape/models/levelObjects/item/ItemModel.h"

namespace content {

class TimerItemVo final : public ItemVo {
public:
    /// Throws for a record without "customData".
    TimerItemVo(const Value& record, const std::string& version);

    const int timeSeconds;
    const Ref<ActionVo> onTimerTick;
    const Ref<ActionVo> onTimerComplete;
};

class ITimerItemModelImmutable : public virtual IItemModelImmutable {
public:
    /// The seconds left. The completion comes one second after they reach 0.
    virtual int timeSeconds() const = 0;
};

class ITimerItemModel : public virtual ITimerItemModelImmutable, public virtual IItemModel {};

class TimerItemModel final : public ItemModel, public virtual ITimerItemModel {
public:
    explicit TimerItemModel(Ref<TimerItemVo> vo) : ItemModel(vo) {}

    void init() override;

    int timeSeconds() const override { return secondsLeft; }

    /// Enabling begins the current second anew, or the whole countdown once it is over. Disabling does not stop it.
    ILevelObjectModel& setEnabled(bool value) override;

    Value snapshot() const override;
    IAppObjectModel& setSnapshot(const Value& record) override;

private:
    const TimerItemVo& config() const override { return configAs<TimerItemVo>(); }
    void release() override;

    void makeTimer(bool running);
    void dropTimer();
    void onSecondPassed();
    bool completionIsPending() const { return secondsLeft == 0 && timer && timer->running(); }

    int secondsLeft = 0;
    /// None once the countdown is over.
    Ref<Timer> timer;
};

} // namespace content
