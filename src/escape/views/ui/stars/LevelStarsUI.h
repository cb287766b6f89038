/// Tells the player which hidden star was found, and how many there are. Its art and texts are the level's own.
#pragma once

#include "escape/models/levelsData/ILevelDataListModel.h"
#include "escape/views/ui/AbstractPanelUI.h"

namespace escape {

LARKMONT_ENUM(LevelStarsUIMessage, HIDE);

class ILevelStarsUI : public virtual IPanelUI {
public:
    /// The count includes this star.
    virtual void starCollected(const std::string& id, int count) = 0;
};

class LevelStarsUI final : public AbstractPanelUI, public virtual ILevelStarsUI {
public:
    LevelStarsUI() : AbstractPanelUI("level_star_screen") {}

    void starCollected(const std::string& id, int count) override;
    void update() override;

private:
    void initUIComponents() override;
    void localize() override;
    void placeBlocks();

    Autowired<ILevelDataListModelImmutable> levelDataListModel{this, "levelDataListModel"};

    std::optional<std::string> starId;
    int collectedCount = 0;

    Ref<LabelUI> name;
    Ref<LabelUI> description;
    Ref<LabelUI> progress;
    Ref<LocalizedButtonUI> continueButton;
    std::vector<Ref<ILumoReel>> slots;
};

} // namespace escape
