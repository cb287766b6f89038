/// The base of every mini-game's screen: its art, its exit, the things that must be used on it, and its completion.
#pragma once

#include "devkit/assets/reels/ReelBundle.h"
#include "devkit/ui/controls/ButtonUI.h"
#include "escape/models/level/ILevelModel.h"
#include "escape/models/locale/LocaleModel.h"
#include "escape/models/settings/ISettingsModel.h"
#include "escape/views/ui/minigame/IMiniGameUI.h"

namespace escape {

/// A screen lives for one opening. Its init() binds the layers of `container`, and the widgets go with the screen.
class AbstractMiniGameUI : public UIClip, public virtual IMiniGameUI {
public:
    ~AbstractMiniGameUI() override;

    void init() override;
    void dispose() override;

    Record progressSnapshot() const override { return storedProgress.record(); }
    void invoke(const std::string&) override {}
    void localize() override {}
    /// Dims the screen while an unlock item is missing. A screen that waits for one calls this at the end of init().
    void updateProgress() override;
    bool takesDropAt(Point global) const override;

protected:
    /// How a button answers the finger.
    enum class Press { Still, Shrinks };

    AbstractMiniGameUI();

    void assetsAddedToStage() override;

    /// Blocks the screen, and closes it after the delay. Does nothing unless the mini-game may complete.
    void complete();
    virtual void finalDelayComplete() { dispatchMessage(MiniGameUIMessage::COMPLETE); }
    virtual void onExitClicked() { dispatchMessage(MiniGameUIMessage::EXIT); }
    void playSound(std::string_view soundId) const;
    /// Answers a whole entry that is not the answer with the shared dull clack and that line of the level's texts.
    void refuseEntry(const char* remark);
    /// Hands progressSnapshot() to the host after each of the player's moves, so that it is stored at once.
    void progressChanged() { dispatchMessage(MiniGameUIMessage::PROGRESS_CHANGED); }

    /// Uses the selected inventory item on the screen.
    void tryToUnlock();
    /// Whether the unlock items must be used in their order.
    virtual bool checkUnlockSequence() const { return false; }
    virtual void unlockSuccess() {}
    /// Says that the chosen thing is of no use here, or, with nothing chosen, the line "<mini-game id>_needs_message".
    virtual void unlockFail();
    /// Whether any unlock item is still to be used.
    bool waitsForItem() const;
    /// Throws for a mini-game without unlock items.
    bool firstUnlockItemIsUsed() const;

    /// Throws for an item that the level lacks.
    Ref<IItemModelImmutable> item(const std::string& id) const;

    Ref<ButtonUI> bindButton(const Ref<DisplayObject>& art, Press press, MessageListener clicked = {});
    /// The layer of that name, hidden.
    Ref<DisplayObject> hiddenLayer(std::string_view name) const;

    /// A text widget over a reel.
    template <class Widget>
    Ref<Widget> bind(const Ref<ILumoReel>& reel) {
        auto widget = hold(make<Widget>());
        widget->setReelAssets(reel);
        return widget;
    }

    template <std::derived_from<IUIClip> Widget>
    Ref<Widget> hold(Ref<Widget> widget) {
        widgets.push_back(widget);
        return widget;
    }

    /// Dims the screen and takes its touches, while an unlock item is missing and while the screen completes.
    const Ref<Quad>& lockedZone() const { return zone; }

    Autowired<std::string> baseAssetsPath{this, "baseAssetsPath"};
    Autowired<IMiniGameModelImmutable> model{this};
    Autowired<ILocaleModelImmutable> localeModel{this};
    Autowired<Texture> bgTexture{this, "bgTexture", Optional};
    Autowired<int> clientWidth{this, "clientWidth"};
    Autowired<int> clientHeight{this, "clientHeight"};
    Autowired<IReelBundle> bundle{this, "miniGameBundle"};
    Autowired<ISettingsModelImmutable> settingsModel{this};
    Autowired<ILevelModelImmutable> levelModel{this};
    Autowired<IButtonUI> exitBtn{this, "miniGameExitButton"};

    Ref<ILumoReel> container;
    /// None before the first closing.
    Value storedProgress;
    bool canComplete = false;
    bool isComplete = false;
    double completeDelay = 2;

private:
    void buildArt();
    Ref<Quad> makeCover() const;
    void bindRemarks();
    void onZoneTouch(TouchEvent& event);
    void onStageTouch(TouchEvent& event);
    bool fits(const std::string& itemId) const;

    std::optional<Texts> unlockWithItemIdList;
    Ref<Quad> zone;
    Ref<DelayedCall> completion;
    std::vector<Ref<IUIClip>> widgets;
};

} // namespace escape
