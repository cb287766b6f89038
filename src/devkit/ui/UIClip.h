/// The base of every control: it owns one display object, its assets, and aligns it to the edges of the screen.
#pragma once

#include "devkit/Prelude.h"

namespace devkit {

LARKMONT_ENUM(HAlign, LEFT, RIGHT, CENTER, NONE);
LARKMONT_ENUM(VAlign, TOP, BOTTOM, CENTER, NONE);

/// Controls send these without data and without bubbling.
LARKMONT_ENUM(UIMessage, TOUCH_DOWN, TOUCH_UP, TOUCH_STATIONARY, CLICK, SELECT);

/// A clip disposes itself, and its assets, when they leave the stage. The assets do not keep the clip alive: whoever
/// makes one holds it.
class IUIClip : public virtual IMessageDispatcher {
public:
    virtual IUIClip& setVAlign(VAlign align) = 0;
    virtual IUIClip& setHAlign(HAlign align) = 0;

    /// NaN unsets a padding. With both paddings of an aligned axis set, the assets are stretched between them.
    virtual IUIClip& setPaddingLeft(double padding) = 0;
    virtual IUIClip& setPaddingRight(double padding) = 0;
    virtual IUIClip& setPaddingTop(double padding) = 0;
    virtual IUIClip& setPaddingBottom(double padding) = 0;
    virtual double paddingLeft() const = 0;
    virtual double paddingRight() const = 0;
    virtual double paddingTop() const = 0;
    virtual double paddingBottom() const = 0;

    virtual IUIClip& setAssets(Ref<DisplayObject> assets) = 0;
    virtual const Ref<DisplayObject>& assets() const = 0;

    /// Remembered, and applied to whatever becomes the assets.
    virtual IUIClip& setTouchable(bool touchable) = 0;
    virtual bool touchable() const = 0;

    double x() const { return assets()->x(); }
    double y() const { return assets()->y(); }
    double width() const { return assets()->width(); }
    double height() const { return assets()->height(); }
    double rotation() const { return assets()->rotation(); }
    bool visible() const { return assets()->visible(); }
    virtual void setX(double x) { assets()->setX(x); }
    virtual void setY(double y) { assets()->setY(y); }
    virtual void setWidth(double width) { assets()->setWidth(width); }
    virtual void setHeight(double height) { assets()->setHeight(height); }
    virtual void setRotation(double radians) { assets()->setRotation(radians); }
    virtual void setVisible(bool visible) { assets()->setVisible(visible); }

    /// Whether the assets have a parent, and they and all their ancestors are visible.
    bool recursivelyVisible() const;
    IUIClip& moveToTop();
};

class UIClip : public MessageDispatcher, public virtual IUIClip {
public:
    ~UIClip() override;

    IUIClip& setVAlign(VAlign align) final;
    IUIClip& setHAlign(HAlign align) final;
    void updateHAlign();
    void updateVAlign();

    IUIClip& setPaddingLeft(double padding) final { return pad(paddingLeft_, padding); }
    IUIClip& setPaddingRight(double padding) final { return pad(paddingRight_, padding); }
    IUIClip& setPaddingTop(double padding) final { return pad(paddingTop_, padding); }
    IUIClip& setPaddingBottom(double padding) final { return pad(paddingBottom_, padding); }
    double paddingLeft() const final { return paddingLeft_; }
    double paddingRight() const final { return paddingRight_; }
    double paddingTop() const final { return paddingTop_; }
    double paddingBottom() const final { return paddingBottom_; }

    IUIClip& setAssets(Ref<DisplayObject> assets) override;
    const Ref<DisplayObject>& assets() const final { return assets_; }

    IUIClip& setTouchable(bool touchable) override;
    bool touchable() const override { return touchable_; }

    void dispose() override;

protected:
    /// The clip becomes active. An override calls its base, then adds its own listeners.
    virtual void assetsAddedToStage();
    /// Runs when the clip becomes active, and on every resize.
    virtual void onStageResize();

    /// Empty while the clip is not active.
    Ref<Stage> stage() const { return stage_.lock(); }
    HAlign hAlign() const { return hAlign_; }
    VAlign vAlign() const { return vAlign_; }

private:
    IUIClip& pad(double& padding, double value);
    void stopFollowingStage();

    Ref<DisplayObject> assets_;
    std::weak_ptr<Stage> stage_;
    HAlign hAlign_ = HAlign::NONE;
    VAlign vAlign_ = VAlign::NONE;
    double paddingLeft_ = NaN;
    double paddingRight_ = NaN;
    double paddingTop_ = NaN;
    double paddingBottom_ = NaN;
    bool touchable_ = true;
};

/// A plain clip over a display object.
Ref<UIClip> clipOf(Ref<DisplayObject> assets);

} // namespace devkit
