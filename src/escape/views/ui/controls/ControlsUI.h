/// The three navigation buttons: to the previous view, to the next, and back to the previous location.
#pragma once

#include "escape/Prelude.h"

#include "devkit/assets/reels/ReelBundle.h"
#include "devkit/ui/controls/ButtonUI.h"

namespace escape {

LARKMONT_ENUM(ControlsUIMessage, LEFT_CLICKED, RIGHT_CLICKED, BACK_CLICKED);

class IControlsUI : public virtual IUIClip {
public:
    /// Offers the buttons that lead somewhere, and none while the panel is hidden.
    virtual void updateButtonStates(bool canGoBack, bool hasPrevView, bool hasNextView) = 0;
    virtual Ref<IButtonUI> leftButton() const = 0;
    virtual Ref<IButtonUI> rightButton() const = 0;
    virtual Ref<IButtonUI> backButton() const = 0;
    virtual void hide() = 0;
    /// Shows all three, until updateButtonStates() says which.
    virtual void show() = 0;
};

class ControlsUI : public UIClip, public virtual IControlsUI {
public:
    /// The right arrow's distance from the screen's edge, clear of the inventory column and without it.
    static constexpr double besideColumn = 220;
    static constexpr double besideEdge = 20;

    void init() override;
    void dispose() override;

    void updateButtonStates(bool canGoBack, bool hasPrevView, bool hasNextView) override;
    Ref<IButtonUI> leftButton() const final { return left; }
    Ref<IButtonUI> rightButton() const final { return right; }
    Ref<IButtonUI> backButton() const final { return back; }
    void hide() override { setHidden(true); }
    void show() override { setHidden(false); }

protected:
    virtual void createButtons();
    virtual void placeButtons();
    virtual void listenToButtons();

    Ref<ILumoReel> movie;
    Ref<IButtonUI> left;
    Ref<IButtonUI> right;
    Ref<IButtonUI> back;

private:
    void setHidden(bool hidden);

    Autowired<int> clientWidth{this, "clientWidth"};
    Autowired<IReelBundle> bundle{this, "inGameUIBundle"};

    bool isHidden = false;
};

} // namespace escape
