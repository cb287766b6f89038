/// The line of text at the bottom left of a level, which fades in, stays a while and fades out.
#pragma once

#include "escape/views/ui/AbstractPanelUI.h"
#include "framework/factory/Boxed.h"

#include <functional>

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
    /// whichever of its places covers least of it. In a view those are the two ends of its row; in a lock the two ends
    /// of the exit button's row and the right of the lock's top, with the text in lines of the usual length, across all
    /// the room of the row or the top, or in short lines in a corner. A blank layer of the art whose name begins with
    /// "keep_clear" marks a working part of a background. Nothing to keep clear leaves it where it stands first.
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
    /// Where the text may stand: at the point that the function gives once the text is wrapped at that width (0 keeps
    /// the width that it has).
    struct Place {
        double lineWidth;
        std::function<Point()> at;
    };

    void fitToText();
    void placeInLock(const DisplayObject& space);
    void setLineWidth(double width);
    Rectangle lockFrame() const;
    /// The x at which the backing's right edge meets that line.
    double xEndingAt(double right) const;
    /// The first place that covers least, in that order of preference; with nothing to keep clear, the first.
    void settleWhereItCoversLeast(const std::vector<Place>& places);
    void take(const Place& place);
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
