/// The screen after a level: its picture, and the time, place and stars of the run just played.
#pragma once

#include "devkit/assets/image/ImageLoader.h"
#include "devkit/social/SocialModel.h"
#include "escape/models/config/social/SocialConfigModel.h"
#include "escape/models/levelProxy/LevelProxyDataModel.h"
#include "escape/models/levelsData/ILevelDataListModel.h"
#include "escape/models/settings/ISettingsModel.h"
#include "escape/views/ui/AbstractPanelUI.h"
#include "escape/views/ui/levelComplete/LevelPicture.h"

namespace escape {

LARKMONT_ENUM(LevelCompleteUIMessage, CONTINUE_CLICKED, FB_CLICKED, VK_CLICKED);

class ILevelCompleteUI : public virtual IPanelUI {};

/// Every layer of its movie is optional, and so is the widget over it.
class AbstractLevelCompleteUI : public AbstractPanelUI, public virtual ILevelCompleteUI {
public:
    void update() override;
    void dispose() override;

protected:
    AbstractLevelCompleteUI() : AbstractPanelUI("level_complete") {}

    virtual int starsCount() const = 0;

    /// Milliseconds.
    int playTime() const { return levelProxy->totalPlayTime(); }
    int averageTime() const { return catalogue->currentLevelImmutable()->averageCompleteTime(); }

private:
    void initUIComponents() override;
    void localize() override;
    Ref<IButtonUI> bindShareButton(std::string_view layer, LevelCompleteUIMessage clicked);
    void updateShareButtons();

    void showPicture();
    std::string pictureAddress() const;
    void onPictureLoaded();
    void hangPicture(ILumoImage& placeholder);

    Autowired<std::string> baseAssetsPath{this, "baseAssetsPath"};
    Autowired<std::string> obbBaseAssetsPath{this, "obbBaseAssetsPath", Optional};
    Autowired<ISettingsModelImmutable> settingsModel{this};
    Autowired<ISocialConfigModelImmutable> socialConfig{this};
    Autowired<ISocialModel> socialModel{this};
    Autowired<ILevelDataListModelImmutable> catalogue{this, "levelDataListModel"};
    Autowired<ILevelProxyDataModelImmutable> levelProxy{this};
    Autowired<LevelPicture> levelPicture{this};

    Ref<ILabelUI> timeValueLabel_;
    Ref<ILabelUI> bestValueLabel_;
    /// The stars hidden in the level that the player found, which the rating's stars are not.
    Ref<ILabelUI> starsFoundLabel_;
    Ref<IButtonUI> shareFbBtn_;
    Ref<IButtonUI> shareVkBtn_;
    Ref<IImageLoader> picture_;
    /// The scene as the player left it, which takes the place of the level's own picture.
    Ref<Image> scenePicture_;
    /// Empty once a picture has taken its place.
    Ref<ILumoImage> placeholder_;
    /// The placeholder goes once the first picture has taken its place.
    DrawnSize pictureSize_;
    Ref<Tween> zoomIn_ = make<Tween>();
};

class LevelCompleteUI final : public AbstractLevelCompleteUI {
private:
    int starsCount() const override;
};

} // namespace escape
