/// A radio telephone on which three pairs of digits are dialled, the first of each on the left keypad.
#pragma once

#include "content/minigames/Frames.h"
#include "escape/views/ui/minigame/AbstractMiniGameUI.h"

namespace content {

class RadioPhoneLockUI final : public AbstractMiniGameUI {
public:
    void init() override;
    Record progressSnapshot() const override;

private:
    void bindKey(const Ref<ILumoReel>& key, int id);
    void updateInitialValues();

    void flipSwitch();
    void setPower(int frame);
    void switchOff();
    void switchOn();
    void showAntennaLamps(bool signal, bool noSignal);
    void enableKeys(bool enabled);
    void setActivePair(std::optional<int> pair);

    void releaseKey(ILumoReel& key, int id);
    void say(const char* remark);
    void write(int place, int value);
    bool isDialled(int place) const { return digits.at(place)->canvas()->visible(); }
    void evaluate();
    /// A wrong number is answered, and the display clears for a new try from the first pair.
    void dialAgain();
    void clearDisplay();

    Autowired<std::string> correctValue{this, "correctValue"};

    std::vector<std::string> code;
    Ref<ILumoReel> powerSwitch;
    Reels digits;
    std::vector<Ref<ButtonUI>> keypad;
    /// None without power or without a signal.
    std::optional<int> activePair;
    /// A wrong number stored by an older game clears without a word when the phone comes back.
    bool restoring = false;
};

} // namespace content
