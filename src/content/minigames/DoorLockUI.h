/// A keypad that opens to a set of distinct digits, pressed in any order.
#pragma once

#include "content/minigames/Frames.h"
#include "escape/views/ui/minigame/AbstractMiniGameUI.h"

namespace content {

class DoorLockUI final : public AbstractMiniGameUI {
public:
    void init() override;
    void updateProgress() override;

private:
    void click() { playSound("safe_btn_click"); }
    void press(int digit);
    void updateEnteredDigits(int digit);
    bool continuesEntry(int digit) const;
    void showEntry(bool refused);

    Autowired<std::string> correctValue{this, "correctValue"};

    std::vector<int> code;
    std::vector<int> enteredDigits;
    /// One lamp for each digit of the code, where the art has them.
    Reels lamps;
    Ref<DisplayObject> lockOpen;
    Ref<DisplayObject> lockBlock;
    /// The line that the cover answers with, where the art has one, which goes with it when the power comes.
    Ref<DisplayObject> lockBlockRemark;
};

} // namespace content
