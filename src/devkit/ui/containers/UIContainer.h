/// The sprites under which screens put their clips, and which place themselves on every resize.
#pragma once

#include "devkit/ui/StageUtils.h"
#include "framework/factory/Boxed.h"

namespace devkit {

/// Its origin is the top left corner of the screen, and its unit the root's. Once it has left the stage it no longer
/// follows it.
class UIContainer : public Sprite, public Injectable {
public:
    void init() override;
    void dispose() override;

    /// Places the container again, when it is on the stage.
    void update();

    /// When set, the content is centred and keeps the same physical size on every screen.
    bool noScale() const { return noScale_; }
    void setNoScale(bool noScale);

protected:
    virtual void added();
    virtual void onStageResize();

    static double stageWidth() { return ScenixStageUtils::stageWidth(); }
    static double stageHeight() { return ScenixStageUtils::stageHeight(); }
    /// In the root's space.
    static Point screenOrigin();

private:
    void removed();
    void centreAtPhysicalSize();

    bool noScale_ = false;
};

/// Fits the design rectangle into the screen. It scales by its content, which must span that rectangle.
class ConstantSizeUIContainer : public UIContainer {
public:
    Autowired<Boxed<Rectangle>> constantSize{this, "constantSize"};

protected:
    void onStageResize() override;

    virtual ScaleMode getScaleMode() const { return ScaleMode::ShowAll; }
    virtual void updateScreenSize();
    virtual void updatePosition();

    /// The space to fit into, and the fitted result.
    Rectangle screenSize;
    Rectangle boundsSize;
};

} // namespace devkit
