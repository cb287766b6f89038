/// Everything outside a level, and the pause menu above one. It is created once and lives to the end of the run.
#pragma once

#include "escape/contexts/ModuleContext.h"
#include "escape/models/crossPromo/CrossPromoModel.h"
#include "escape/models/crossPromoShowcase/ShowcaseItemListModel.h"
#include "escape/models/interstitialAd/InterstitialAdModel.h"
#include "escape/models/levelsData/ILevelDataListModel.h"

namespace escape {

class LobbyContext final : public ModuleContext, public virtual ILobbyContext {
public:
    void init() override;

private:
    void resourcesLoaded() override;
    void loadFailed(const std::string& reason) override;
    void setUp();

    // In LobbyScreens.cpp.
    void createScreens();

    Autowired<bool> skipLevelSelector{this, "skipLevelSelector", Optional};
    Autowired<ILevelDataListModel> levelDataListModel{this};
    Autowired<ICrossPromoModel> crossPromoModel{this};
    Autowired<IShowcaseItemListModel> showcaseItemListModel{this};
    Autowired<IInterstitialAdModel> interstitialAdModel{this};

    Ref<ILobbyResourcesModel> resources;
};

} // namespace escape
