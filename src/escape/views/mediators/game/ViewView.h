/// The scene: it draws the current view, and turns taps, drops and the playing of animations into gameplay.
#pragma once

#include <optional>
#include <string>

#include "escape/models/scenario/ScenarioPlayerModel.h"
#include "escape/views/mediators/CanvasViews.h"
#include "escape/views/mediators/game/SceneObjects.h"
#include "escape/views/ui/background/BackgroundContainerUI.h"
#include "escape/views/ui/background/BackgroundUI.h"
#include "escape/views/ui/levelComplete/LevelPicture.h"

namespace escape {

class IViewView : public virtual IGameStateView {};

class ViewView final : public AbstractGameStateView, public virtual IViewView {
public:
    void dispose() override;

private:
    Class uiContainerImplementation() const override { return classOf<BackgroundContainerUI>; }
    void initView() override;
    void listenToObjects();
    void listenToFlow();
    void checkState() override;

    Ref<IViewModelImmutable> currentView() const;
    void loadBackground();
    void onBackgroundChanged(const IMessage& message);
    void onBackgroundLoaded();

    void updateItems();
    void relayTouches(IItemUI& ui);
    void relayPlayback(IAnimItemUI& ui);
    void updateItem(const IMessage& message);
    void updateTexts();
    void updateLockPictures();
    void showTouchZones();
    void drop(const IMessage& message);

    void onPlaybackStarted();
    void onNextStep();
    void highlight();

    /// For the level-complete screen: the scene as the player leaves it, without the frame and the controls.
    void pictureTheEnd();

    void dropAt(Point point);
    void dropPending();

    void zoomIn();
    void zoomOut();
    /// Where the scene stands when it is enlarged about its centre.
    Point positionAtZoom(double scale) const;

    Autowired<ILevelModelImmutable> levelModel{this};
    Autowired<IScenarioPlayerModelImmutable> scenarioPlayerModel{this};
    Autowired<ISettingsModelImmutable> settingsModel{this};
    Autowired<LevelPicture> levelPicture{this};

    /// Holds the background and the objects. It zooms, and the frame around it does not.
    const Ref<Sprite> scene = make<Sprite>();
    Ref<IBackgroundUI> background;
    /// The view whose pictures the background holds; it trails the current one by a fade.
    Ref<IViewModelImmutable> loadedView;
    /// The view whose things the objects are.
    Ref<IViewModelImmutable> builtView;
    SceneObjects objects;
    /// A carried thing let go while the next view was on its way, and where: it lands once that view stands.
    struct Drop {
        std::string thing;
        Point point;
    };
    std::optional<Drop> pendingDrop;
    const Ref<Tween> zoomTween = make<Tween>();
};

} // namespace escape
