/// The scrolling list of the catalogue's levels, with the buttons that start one.
#pragma once

#include "devkit/network/NetworkMonitorModel.h"
#include "devkit/ui/containers/ScrollableTilePaneUI.h"
#include "escape/models/config/social/SocialConfigModel.h"
#include "escape/models/settings/ISettingsModel.h"
#include "escape/views/ui/AbstractPanelUI.h"
#include "escape/views/ui/levelSelector/CrossPromoBannerUI.h"
#include "escape/views/ui/levelSelector/LevelListItemUI.h"

namespace escape {

/// START_CLICKED carries the current level's id; ITEM_CLICKED and CHAPTER_STAR_LBL_CLICKED the row's catalogue entry;
/// CROSS_PROMO_CLICKED the banner's record.
LARKMONT_ENUM(LevelSelectorUIMessage, START_CLICKED, REPLAY_CLICKED, BACK_CLICKED, ITEM_CLICKED, SHARE_CLICKED,
              CROSS_PROMO_CLICKED, CHAPTER_STAR_LBL_CLICKED);

class ILevelSelectorUI : public virtual IPanelUI {
public:
    /// Of the hint beside the share button.
    virtual void playAnimations() = 0;
    virtual void stopAnimations() = 0;
    /// Draws another game for the banner, or hides it while offline.
    virtual void updateCrossPromo() = 0;
};

class LevelSelectorUI final : public AbstractPanelUI, public virtual ILevelSelectorUI {
public:
    LevelSelectorUI() : AbstractPanelUI("level_selector") {}

    void update() override;
    void playAnimations() override;
    void stopAnimations() override;
    void updateCrossPromo() override;

private:
    void initUIComponents() override;
    void localize() override;
    void bindPane();
    void bindShare();
    void createTiles();
    void addRow(const Ref<ILevelDataModelImmutable>& level);
    void addBanner();
    void sendTileClick(LevelSelectorUIMessage clicked, const Value& data);
    void showWhetherAhead();

    Autowired<int> itemHeight{this, "levelSelectorItemHeight", Optional};
    Autowired<double> chapterEndFactor{this, "levelSelectorConstrainTileSizeFactor", Optional};
    Autowired<INetworkMonitorModelImmutable> networkMonitor{this};
    Autowired<ICrossPromoModelImmutable> crossPromoModel{this};
    Autowired<ISettingsModelImmutable> settingsModel{this};
    Autowired<ILevelDataListModelImmutable> catalogue{this, "levelDataListModel"};
    Autowired<ISocialConfigModelImmutable> socialConfig{this};

    Ref<IScrollableTilePaneUI> pane_;
    std::vector<Ref<ILevelListItemUI>> rows_;
    /// Both may be none.
    Ref<ICrossPromoBannerUI> banner_;
    Ref<ILumoReel> shareMessage_;
};

} // namespace escape
