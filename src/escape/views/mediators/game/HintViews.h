/// The screens that put a hint before the player: as a text, as a video, and as the news that hints exist.
#pragma once

#include "devkit/assets/video/IVideoPlayer.h"
#include "escape/models/config/engine/EngineConfigModel.h"
#include "escape/models/hint/HintListModel.h"
#include "escape/models/level/ILevelModel.h"
#include "escape/models/settings/ISettingsModel.h"
#include "escape/models/textHint/TextHintModel.h"
#include "escape/views/mediators/game/TapToCloseView.h"
#include "escape/views/ui/hints/HintOverlays.h"

namespace escape {

class ITextHintView : public virtual IGameView {};

/// Shows the text that the text-hint model names, until the player taps anywhere.
class TextHintView final : public TapToCloseView, public virtual ITextHintView {
private:
    void initView() override;
    void addPanel();
    void onTouched() override;
    void followModel();

    Autowired<ILocaleModelImmutable> localeModel{this, contextTexts};
    Autowired<ITextHintModelImmutable> textHintModel{this};

    Ref<ITextHintUI> panel;
};

class IHintVideoViewerView : public virtual IGameStateView {};

/// Plays the suitable hint's video from the static server. Android's own player reports nothing back, so there the
/// game stays in the video's state, which the other screens take for ordinary play.
class HintVideoViewerView final : public AbstractGameStateView, public virtual IHintVideoViewerView {
public:
    void show() override;
    void dispose() override;

private:
    Class uiContainerImplementation() const override { return classOf<GameConstantSizeUIContainer>; }
    void initView() override;
    void addStreamPlayer();
    void checkState() override;
    std::string videoName();
    void fitPicture();
    void cancel();

    Autowired<IEngineConfigModelImmutable> engineConfig{this};
    Autowired<IHintListModelImmutable> hintListModel{this};

    Ref<IVideoPlayer> player;
};

class IFirstTimeHintView : public virtual IGameView {};

/// Shows its banner once in a player's life, at the moment when the setting that remembers it is turned on.
class FirstTimeHintView final : public GameView, public virtual IFirstTimeHintView {
public:
    FirstTimeHintView() : GameView(Modal::Yes) {}

private:
    void initView() override;
    void followSetting();
    void makeWayForLock();
    void returnAfterLock();
    void dismiss();

    Autowired<ISettingsModelImmutable> settingsModel{this};
    Autowired<ILevelModelImmutable> levelModel{this};

    Ref<IFirstTimeHintUI> banner;
    /// The banner has not been read yet, and waits for the lock that it would cover to close.
    bool waitsForLock = false;
};

} // namespace escape
