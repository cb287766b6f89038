/// The line of text at the bottom left of a level, which fades in, stays a while and fades out.
#pragma once

#include "escape/views/ui/AbstractPanelUI.h"
#include "framework/factory/Boxed.h"

namespace escape {

class IToolTipUI : public virtual IUIClip {
public:
    /// Starts over from whatever it was showing. The seconds are those between the two fades.
    virtual void show(const std::string& text, double seconds = 2) = 0;
    virtual void hideNow() = 0;
    /// In a lock the text stands in the row of that button, just right of it, where the lock keeps its frame clear,
    /// and never lower than the top of the frame's bottom band; none puts it back in the corner, above the arrows of a
    /// view.
    virtual void standBeside(Ref<IUIClip> button) = 0;
    /// What the text is about, in the stage's space: the text takes whichever of its two places, the left or the
    /// right end of its row, covers less of it. None keeps it on the left.
    virtual void keepClearOf(std::optional<Rectangle> area) = 0;
};

class ToolTipUI final : public UIClip, public virtual IToolTipUI {
public:
    void init() override;
    void dispose() override;

    void show(const std::string& text, double seconds = 2) override;
    void hideNow() override;
    void standBeside(Ref<IUIClip> button) override;
    void keepClearOf(std::optional<Rectangle> area) override;

private:
    void onStageResize() override;
    void fitToText();
    Rectangle lockFrame() const;
    /// The x at which the backing's right edge meets that line.
    double xEndingAt(double right) const;
    void moveAsideIfItCoversLess(double otherX);
    double coverOfKeptArea() const;
    void hold(double seconds);
    void fadeOut();

    Autowired<IReelBundle> bundle{this, inGameUIBundle};
    Autowired<Boxed<Rectangle>> lockArea{this, "constantSize"};
    Autowired<int> paddingRight{this, "paddingRight"};

    Ref<ILumoReel> movie;
    Ref<ILumoTextField> field;
    Ref<IUIClip> neighbour;
    std::optional<Rectangle> keptClear;
    const Ref<Tween> fade = make<Tween>();
    const Ref<DelayedCall> holding = make<DelayedCall>(nullptr, 0);
};

} // namespace escape
