/// How much of the level is done: a bright fill runs ahead to each new value, and the lasting fill follows it.
#pragma once

#include "escape/views/ui/common/LabelUI.h"

namespace escape {

class IProgressBarUI : public virtual IUIClip {
public:
    virtual IProgressBarUI& setMovieAssets(Ref<ILumoReel> movie) = 0;
    /// From 0 to 1.
    virtual IProgressBarUI& setProgress(double value) = 0;
};

class ProgressBarUI final : public UIClip, public virtual IProgressBarUI {
public:
    void dispose() override;

    IProgressBarUI& setMovieAssets(Ref<ILumoReel> movie) override;
    IProgressBarUI& setProgress(double value) override;

private:
    void onStageResize() override;
    void keepLabelUpright();
    void runAhead();
    void moveLabelTo(double top);
    void catchUp();
    void rest();
    /// Takes the top of a fill there, while its foot stays at the bar's.
    void slide(const Ref<DisplayObject>& fill, double top, Callback<> then);

    Ref<ILumoReel> movie;
    Ref<DisplayObject> lastingFill;
    Ref<DisplayObject> leadingFill;
    const Ref<LabelUI> label = make<LabelUI>();
    double length = 0;
    double progress = 0;
    /// The fills take turns with one tween, so a new value also stops the end of the last one's run.
    const Ref<Tween> fillTween = make<Tween>();
    const Ref<Tween> labelTween = make<Tween>();
};

} // namespace escape
