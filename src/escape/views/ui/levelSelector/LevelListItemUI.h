/// One row of the level selector: a level's name, marks and stars, under a header when it opens a chapter.
#pragma once

#include "devkit/assets/reels/ReelBundle.h"
#include "escape/models/levelsData/ILevelDataListModel.h"
#include "escape/views/ui/common/LocalizedButtonUI.h"

namespace escape {

LARKMONT_ENUM(LevelListItemUIMessage, LEVEL_NAME_CLICKED, CHAPTER_STAR_LBL_CLICKED);

class ILevelListItemUI : public virtual IUIClip {
public:
    virtual void update() = 0;
    virtual const Ref<ILevelDataModelImmutable>& model() const = 0;
    /// Whether its level was the catalogue's current one at the last update.
    virtual bool selected() const = 0;
};

class AbstractLevelListItemUI : public UIClip, public virtual ILevelListItemUI {
public:
    void init() override;
    void update() override;
    const Ref<ILevelDataModelImmutable>& model() const final { return model_; }
    bool selected() const final { return selected_; }

protected:
    explicit AbstractLevelListItemUI(Ref<ILevelDataModelImmutable> model) : model_(std::move(model)) {}

    virtual int starsCount() const = 0;

private:
    void bindButton(LocalizedButtonUI& button, const Ref<ILumoReel>& reel, LevelListItemUIMessage clicked);
    void updateChapter();
    void updateLevel();

    Autowired<IReelBundle> bundle{this, "assetsBundle"};
    Autowired<ILocaleModelImmutable> localeModel{this, "localeModel"};
    Autowired<ILevelDataListModelImmutable> catalogue{this, "levelDataListModel"};

    const Ref<ILevelDataModelImmutable> model_;
    bool selected_ = false;
    Ref<ILumoReel> movie_;
    Ref<LocalizedButtonUI> levelNameBtn_;
    /// The header may lack either of these.
    Ref<LabelUI> chapterLbl_;
    Ref<LocalizedButtonUI> chapterStarLbl_;
};

class LevelListItemUI final : public AbstractLevelListItemUI {
public:
    explicit LevelListItemUI(Ref<ILevelDataModelImmutable> model) : AbstractLevelListItemUI(std::move(model)) {}

private:
    int starsCount() const override { return model()->completeRating(); }
};

} // namespace escape
