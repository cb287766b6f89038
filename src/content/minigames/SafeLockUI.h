/// A safe whose three numbers are found by ear: a number is picked, then the dial is turned on to a listening point.
#pragma once

#include "content/minigames/Frames.h"
#include "escape/views/ui/common/LabelUI.h"
#include "escape/views/ui/minigame/AbstractMiniGameUI.h"

namespace content {

/// Numbers are positions of the dial.
class SafeLockUI final : public AbstractMiniGameUI {
public:
    void init() override;
    Record progressSnapshot() const override;
    void updateProgress() override;

private:
    /// The frames of the stethoscope's display.
    enum class Wave { Quiet, Reset, Knock, Hit, Picked };

    void initAnswers();
    /// A random position within the bounds that is not one of the answers.
    int drawPosition(int lowest, int highest) const;
    bool isAnswer(int position) const;

    void reset();
    void turnRight();
    void turnLeft();
    void listen();
    void noteFound(int number);
    void hear(const char* soundId, Wave wave);
    void unlockSuccess() override { playSound("Tavrosk_switch_2_on"); }

    std::vector<int> correctAnswers;
    /// The listening point.
    int correctAdditional = 0;
    std::optional<int> picked;
    std::vector<int> found;

    Ref<ILumoReel> dial;
    Ref<ILumoReel> waves;
    Ref<DisplayObject> stethoscope;
    std::vector<Ref<LabelUI>> results;
};

} // namespace content
