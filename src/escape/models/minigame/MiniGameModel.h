/// A mini-game: a puzzle screen of its own inside a level, with its answer and the player's progress.
#pragma once

#include "escape/models/common/AppObjectModel.h"
#include "escape/models/minigame/MiniGameVo.h"

namespace escape {

/// INVOKED carries {params}. PROGRESS_CHANGED: the stored progress is another.
LARKMONT_ENUM(MiniGameModelMessage, INVOKED, COMPLETE_PENDING_CHANGED, UPDATE_PROGRESS, IS_PREPARING_CHANGED,
              PROGRESS_CHANGED);

class IMiniGameModelImmutable : public virtual IAppObjectModelImmutable {
public:
    const std::string& id() const { return config().id; }
    /// The class name of the screen.
    const std::string& type() const { return config().type; }
    const Ref<ActionVo>& onComplete() const { return config().onComplete; }
    /// Never none: a record without guards has empty lists.
    const Ref<CompleteGuardsVo>& completeGuards() const { return config().completeGuards; }
    const Value& customData() const { return config().customData; }
    bool showAdsOnComplete() const { return config().showAdsOnComplete; }
    /// The items that the player must use on the screen before it can be played.
    const std::optional<Texts>& unlockWithItemIdList() const { return config().unlockWithItemIdList; }
    bool noScale() const { return config().noScale; }
    bool isFullScreen() const { return config().isFullScreen; }

    /// The answer in force; its form belongs to the screen, as does that of the progress.
    virtual const OptionalText& correctValue() const = 0;
    virtual const Value& progressSnapshot() const = 0;
    virtual bool isCompleted() const = 0;
    /// Whether the guards held at the last launch.
    virtual bool canComplete() const = 0;
    virtual bool completeIsPending() const = 0;
    /// Solved, or solving, while its completion action has not yet run: a level that resumes runs it then.
    virtual bool completionIsDue() const = 0;
    virtual bool isPreparing() const = 0;

protected:
    virtual const MiniGameVo& config() const = 0;
};

class IMiniGameModel : public virtual IMiniGameModelImmutable, public virtual IAppObjectModel {
public:
    /// Forgets the completion and the progress, but keeps the answer.
    virtual void reset() = 0;
    /// Makes the completion action due, unless it was completed already.
    virtual void complete() = 0;
    virtual IMiniGameModel& setCanComplete(bool value) = 0;
    virtual IMiniGameModel& setProgressSnapshot(const Value& value) = 0;
    /// Hands a free text to the running screen.
    virtual void invoke(const OptionalText& params) = 0;
    /// Setting it makes the completion action due.
    virtual IMiniGameModel& setCompleteIsPending(bool value) = 0;
    virtual IMiniGameModel& setCompletionIsDue(bool value) = 0;
    /// Asks the screen to read the progress again.
    virtual IMiniGameModel& updateProgress() = 0;
    virtual IMiniGameModel& setIsPreparing(bool value) = 0;
};

class MiniGameModel final : public AbstractAppObjectModelImmutable, public virtual IMiniGameModel {
public:
    explicit MiniGameModel(Ref<MiniGameVo> vo) : vo(std::move(vo)) {}

    void init() override;

    const OptionalText& correctValue() const override { return answer; }
    const Value& progressSnapshot() const override { return progress; }
    bool isCompleted() const override { return completed; }
    bool canComplete() const override { return guardsHeld; }
    bool completeIsPending() const override { return completing; }
    bool completionIsDue() const override { return actionIsDue; }
    bool isPreparing() const override { return preparing; }

    void reset() override;
    void complete() override;
    IMiniGameModel& setCanComplete(bool value) override;
    IMiniGameModel& setProgressSnapshot(const Value& value) override;
    void invoke(const OptionalText& params) override;
    IMiniGameModel& setCompleteIsPending(bool value) override;
    IMiniGameModel& setCompletionIsDue(bool value) override;
    IMiniGameModel& updateProgress() override;
    IMiniGameModel& setIsPreparing(bool value) override;

    Value snapshot() const override;
    IAppObjectModel& setSnapshot(const Value& record) override;

private:
    const MiniGameVo& config() const override { return *vo; }
    void takeOrDrawAnswer(const OptionalText& given);

    const Ref<MiniGameVo> vo;
    OptionalText answer;
    Value progress;
    bool completed = false;
    bool guardsHeld = false;
    bool completing = false;
    bool actionIsDue = false;
    bool preparing = false;
};

} // namespace escape
