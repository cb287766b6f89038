/// One hint: a text, a video, a walkthrough or some commands, for one stage of a level.
#pragma once

#include "escape/models/common/AppObjectModel.h"
#include "escape/models/hint/HintVo.h"

namespace escape {

class ILevelModelImmutable;

LARKMONT_ENUM(HintModelMessage, PURCHASED_CHANGED);

class IHintModelImmutable : public virtual IAppObjectModelImmutable {
public:
    int id() const { return config().id; }
    /// The author's note; the player never sees it.
    const OptionalText& description() const { return config().description; }
    const RefList<HintConditionVo>& conditionList() const { return config().conditionList; }
    /// 0 once it is bought.
    virtual int price() const = 0;
    virtual bool purchased() const = 0;

    bool isVideo() const { return videoURL().has_value(); }
    bool isScenario() const { return scenarioId().has_value(); }
    bool isText() const { return text().has_value(); }
    bool isCommands() const { return !isVideo() && !isScenario() && !isText(); }

    const OptionalText& videoURL() const { return config().actionVo->showVideoURL; }
    const OptionalText& scenarioId() const { return config().actionVo->showScenarioId; }
    /// A locale key.
    const OptionalText& text() const { return config().actionVo->showText; }
    const std::optional<Texts>& commandAliasWithParamsList() const {
        return config().actionVo->executeCommandAliasList;
    }

    /// Whether all conditions hold. Throws on reaching one whose item or mini-game the level lacks.
    bool suits(const ILevelModelImmutable& level) const;

protected:
    virtual const HintVo& config() const = 0;
};

class IHintModel : public virtual IHintModelImmutable, public virtual IAppObjectModel {
public:
    virtual IHintModel& setPurchased(bool value) = 0;
    virtual IHintModel& setPrice(int value) = 0;
};

class HintModel final : public AbstractAppObjectModelImmutable, public virtual IHintModel {
public:
    explicit HintModel(Ref<HintVo> vo) : vo(vo), fullPrice(vo->price) {}

    int price() const override { return isPurchased ? 0 : fullPrice; }
    bool purchased() const override { return isPurchased; }
    IHintModel& setPurchased(bool value) override;
    IHintModel& setPrice(int value) override;

    Value snapshot() const override;
    IAppObjectModel& setSnapshot(const Value& record) override;

private:
    const HintVo& config() const override { return *vo; }

    const Ref<HintVo> vo;
    int fullPrice;
    bool isPurchased = false;
};

} // namespace escape
