/// A level's hints, and the one that suits the moment.
#pragma once

#include "escape/models/hint/HintModel.h"

namespace escape {

LARKMONT_ENUM(HintListModelMessage, SUITABLE_HINT_CHANGED);

class IHintListModelImmutable : public virtual IAppObjectModelImmutable {
public:
    virtual Ref<IHintModelImmutable> suitableHintImmutable() const = 0;
    /// A video that a developer asked for by name. Reading it clears it.
    virtual OptionalText debugVideoURL() = 0;
};

class IHintListModel : public virtual IHintListModelImmutable, public virtual IAppObjectModel {
public:
    virtual const RefList<IHintModel>& list() const = 0;
    /// Throws for an unknown id.
    virtual Ref<IHintModel> getModelById(int id) const = 0;

    /// The first hint in file order that suits the level as it stands, or none.
    Ref<IHintModel> findSuitableHint(const ILevelModelImmutable& level) const;
    virtual Ref<IHintModel> suitableHint() const = 0;
    virtual IHintListModel& setSuitableHint(Ref<IHintModel> hint) = 0;

    virtual IHintListModel& setDebugVideoURL(const OptionalText& fileName) = 0;

    /// A walkthrough is paid for once it has loaded, since one that cannot be played shows nothing.
    virtual Ref<IHintModel> walkthroughToPayFor() const = 0;
    virtual IHintListModel& setWalkthroughToPayFor(Ref<IHintModel> hint) = 0;
};

class HintListModel final : public AbstractAppObjectModelImmutable, public virtual IHintListModel {
public:
    void init() override;

    const RefList<IHintModel>& list() const override { return hints; }
    Ref<IHintModel> getModelById(int id) const override;

    Ref<IHintModel> suitableHint() const override { return suitable; }
    Ref<IHintModelImmutable> suitableHintImmutable() const override { return suitable; }
    IHintListModel& setSuitableHint(Ref<IHintModel> hint) override;

    OptionalText debugVideoURL() override { return std::exchange(debugVideo, std::nullopt); }
    IHintListModel& setDebugVideoURL(const OptionalText& fileName) override;

    Ref<IHintModel> walkthroughToPayFor() const override { return unpaidWalkthrough; }
    IHintListModel& setWalkthroughToPayFor(Ref<IHintModel> hint) override;

    Value snapshot() const override;
    /// Skips the hints that the file no longer has.
    IAppObjectModel& setSnapshot(const Value& record) override;

private:
    Ref<IHintModel> find(int id) const;

    Autowired<HintListVo> data{this};
    /// Any value but 0 caps every price at one coin.
    Autowired<int> maxHintPrice{this, "maxHintPrice", Optional};

    RefList<IHintModel> hints;
    Ref<IHintModel> suitable;
    OptionalText debugVideo;
    Ref<IHintModel> unpaidWalkthrough;
};

} // namespace escape
