/// Ohm's law as a lock: three resistors are set by their colour strips until the right current flows.
#pragma once

#include "content/minigames/Frames.h"
#include "escape/views/ui/common/LabelUI.h"
#include "escape/views/ui/minigame/AbstractMiniGameUI.h"

namespace content {

class ResistorsLockUI final : public AbstractMiniGameUI {
public:
    void init() override;
    /// The strips are kept too, so that the regulator in the room shows them as they were left.
    Record progressSnapshot() const override { return {{"voltage", voltage}, {"strip", framesOf(strips)}}; }
    void updateProgress() override;

private:
    void recolour(ILumoReel& strip);
    double resistanceOf(int resistor) const;
    /// The first resistor is in series with the other two, which are parallel. NaN while both of those are 0.
    double totalResistance() const;
    void evaluate();

    int voltage = 0;
    Reels strips;
    Ref<ILumoReel> numbersScreen;
    Ref<ILumoReel> arrowsScreen;
    Ref<LabelUI> voltageLabel;
};

} // namespace content
