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
    /// What the text should leave in view, in the stage's space, an area listed twice counting twice: the text takes
    /// whichever of its places covers least of it. In a view those are the two ends of its row; in a lock also the
    /// middle of the lock's top. Nothing to keep clear leaves it where it stands first.
    virtual void keepClearOf(std::vector<Rectangle> areas) = 0;
};

class ToolTipUI final : public UIClip, public virtual IToolTipUI {
public:
    void init() override;
    void dispose() override;

    void show(const std::string& text, double seconds = 2) override;
    void hideNow() override;
    void standBeside(Ref<IUIClip> button) override;
    void keepClearOf(std::vector<Rectangle> areas) override;

private:
    void onStageResize() override;
    void fitToText();
    Rectangle lockFrame() const;
    /// The x at which the backing's right edge meets that line.
    double xEndingAt(double right) const;
    /// From the place where it stands now and the others, in that order of preference.
    void settleWhereItCoversLeast(std::initializer_list<Point> otherPlaces);
    double coverOfKeptAreas() const;
    void hold(double seconds);
    void fadeOut();

    Autowired<IReelBundle> bundle{this, inGameUIBundle};
    Autowired<Boxed<Rectangle>> lockArea{this, "constantSize"};
    Autowired<int> paddingRight{this, "paddingRight"};

    Ref<ILumoReel> movie;
    Ref<ILumoTextField> field;
    Ref<IUIClip> neighbour;
    std::vector<Rectangle> keptClear;
    const Ref<Tween> fade = make<Tween>();
    const Ref<DelayedCall> holding = make<DelayedCall>(nullptr, 0);
};

} // namespace escape
