/// The touch button: it turns touches on its assets, and a bound key, into UIMessage.
#pragma once

#include "devkit/ui/UIClip.h"

namespace devkit {

class IButtonUI : public virtual IUIClip {
public:
    /// A disabled button takes no touches, but still clicks on its bound key.
    virtual bool enabled() const = 0;
    virtual void setEnabled(bool enabled) = 0;

    /// Whether a touch that stays still for `seconds` sends TOUCH_STATIONARY.
    virtual void setDispatchStationary(bool dispatch, double seconds = 0.2) = 0;

    /// The key clicks the button while it is visible. Higher priorities hear it first, and `stop` keeps it from the
    /// rest. Device keys are heard going down, desktop keys going up.
    virtual IButtonUI& bindKeyToClick(KeyCode code, bool deviceKeys = false, int priority = 0, bool stop = false) = 0;
    virtual void unbindKeyFromClick() = 0;
    virtual void changeBindedKeyPriority(int priority) = 0;

    /// Binds the back key of a phone, or Escape elsewhere.
    IButtonUI& bindBackKey(int priority, bool stop = true);

    /// The last touch that the button saw.
    virtual const std::optional<Touch>& touch() const = 0;
};

class ButtonUI : public UIClip, public virtual IButtonUI {
public:
    /// While pressed the button shows at `downScale` times its normal scale, about its centre.
    explicit ButtonUI(bool changeSizeOnTouch = true, bool animateOnTouch = true, double downScale = 1.3);
    ~ButtonUI() override;

    IUIClip& setAssets(Ref<DisplayObject> assets) override;
    void setX(double x) override;
    void setY(double y) override;

    bool enabled() const final { return enabled_; }
    void setEnabled(bool enabled) override;
    void setDispatchStationary(bool dispatch, double seconds = 0.2) final;

    IButtonUI& bindKeyToClick(KeyCode code, bool deviceKeys = false, int priority = 0, bool stop = false) final;
    void unbindKeyFromClick() final;
    void changeBindedKeyPriority(int priority) final;

    const std::optional<Touch>& touch() const final { return touch_; }

    void dispose() override;

protected:
    void assetsAddedToStage() override;

    /// Puts the pivot in the middle of the assets.
    virtual void updatePivot();
    /// Moves the pivot to a point of the assets' own space, and leaves them where they show.
    void pivotAbout(Point pivot);

    /// The object whose touch events reach onTouch().
    virtual Ref<DisplayObject> touchListener() const { return assets(); }
    virtual void onTouch(TouchEvent& event);
    virtual bool inTouchZone() const;

    /// Any message that these send may dispose the button.
    virtual void touchBegan();
    virtual void touchMove(const Touch& touch);
    virtual void touchEnded(bool clicked = true);

    double assetsInitialX = 0;
    double assetsInitialY = 0;
    double initialScale = 1;

private:
    struct KeyBinding {
        KeyCode code = 0;
        bool deviceKeys = false;
        int priority = 0;
        bool stop = false;
    };

    void listenToKey();
    void onKey(KeyboardEvent& event);
    void reportStationary();
    void springBack();

    const bool changeSizeOnTouch_;
    const bool animateOnTouch_;
    const double downScale_;

    bool enabled_ = true;
    bool isTouched_ = false;
    std::optional<Touch> touch_;
    KeyBinding key_;

    /// None while stationary touches are not reported.
    std::optional<double> stationaryDelay_;
    Ref<DelayedCall> stationaryWait_ = make<DelayedCall>(nullptr, 0);
    Ref<Tween> tween_ = make<Tween>();
};

} // namespace devkit
