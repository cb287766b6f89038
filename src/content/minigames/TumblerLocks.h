/// The locks made of a row of tumblers, each of which steps to its next frame when it is tapped.
#pragma once

#include "content/minigames/Frames.h"
#include "escape/views/ui/minigame/AbstractMiniGameUI.h"

namespace content {

class TumblerLockUI : public AbstractMiniGameUI {
public:
    void init() override;
    Record progressSnapshot() const override { return {{"currentValue", framesOf(allBtns)}}; }
    void updateProgress() override;

protected:
    /// The reels `prefix` + `first` and onward, in the named reel or else in the screen's own movie.
    struct Row {
        const char* prefix;
        int first;
        int count;
        const char* parent = nullptr;
    };

    /// What the lock lacks until its unlock item is used.
    struct MissingPart {
        std::vector<const char*> layers;
        const char* fittingSound;
        const char* tooltip;
        /// Said once the thing is fitted, in place of what it lacked; none keeps the line that was up.
        const char* fittedTooltip = nullptr;
    };

    TumblerLockUI(Row row, const char* tapSound, const char* openingSound, std::optional<MissingPart> missing = {})
        : row(row), tapSound(tapSound), openingSound(openingSound), missing(std::move(missing)) {}

    void dispose() override;
    virtual void tumblerMoved() { checkForComplete(); }
    void checkForComplete();
    bool showsAnswer() const { return showsCode(allBtns, code); }
    size_t tumblerCount() const { return allBtns.size(); }
    virtual void showOpen() {}
    /// Says that line once the screen is on the stage.
    void remarkOnArrival(const char* line);

private:
    void initCorrectValues() { code = split(*correctValue, ','); }
    void btnClicked(ILumoReel& tumbler);
    void unlockSuccess() override;
    void unlockFail() override;

    Autowired<std::string> correctValue{this, "correctValue"};

    const Row row;
    const char* const tapSound;
    const char* const openingSound;
    const std::optional<MissingPart> missing;
    Reels allBtns;
    std::vector<std::string> code;
    Ref<DelayedCall> openingRemark;
};

/// It is tried only when its button is pressed.
class BoxtopLockUI final : public TumblerLockUI {
public:
    BoxtopLockUI() : TumblerLockUI({"digit_", 1, 4}, "jewelry_box_lock_switch", "jewelry_box_lock_open") {}

    void init() override;

private:
    void tumblerMoved() override {}
    void showOpen() override { openLock->setVisible(true); }
    void checkResult();

    Ref<DisplayObject> openLock;
};

/// It has an inscription to tap.
class StudioDoorLockUI final : public TumblerLockUI {
public:
    StudioDoorLockUI() : TumblerLockUI({"digit_", 1, 4}, "jewelry_box_lock_switch", "metal_door_close_2") {}

    void init() override;
};

struct BigTableLockUI final : TumblerLockUI {
    BigTableLockUI() : TumblerLockUI({"digit_", 1, 4}, "safe_btn_click", "safe_open") {}
};

struct BathRoomLockUI final : TumblerLockUI {
    BathRoomLockUI() : TumblerLockUI({"digit_", 1, 5}, "jewelry_box_lock_switch", "door_wooden_open") {}
};

/// Its lanterns climb a rung at each touch and drop back to the water from the top, which it says as it comes on
/// screen: a player who touches the rung that a lantern should reach sees it climb only one.
class SafeDoorLockUI final : public TumblerLockUI {
public:
    SafeDoorLockUI() : TumblerLockUI({"bar_", 0, 5}, "lockpick", "safe_open") {}

    void init() override;
};

/// It opens as soon as its wheels show the code. Once the wheels have been turned as many times as there are wheels on
/// this visit, wheels left standing on a wrong code for a moment answer with a clack and a line.
class LiftDoorLockUI final : public TumblerLockUI {
public:
    LiftDoorLockUI() : TumblerLockUI({"digit_", 1, 8}, "jewelry_box_lock_switch", "elevator_doors_open") {}

protected:
    void dispose() override;

private:
    void tumblerMoved() override;
    void refuse() { refuseEntry("lift_wrong_message"); }

    size_t moves = 0;
    Ref<DelayedCall> refusal;
};

struct SecondDoorLockUI final : TumblerLockUI {
    SecondDoorLockUI()
        : TumblerLockUI({"bar_", 0, 6}, "lockpick", "safe_open",
                        MissingPart{{"key"}, "metal_door_close", "turn_on_message", "wound_message"}) {}
};

struct ToolboxLockUI final : TumblerLockUI {
    ToolboxLockUI()
        : TumblerLockUI({"digit_", 0, 12, "display_screen"}, "safe_btn_click", "safe_open",
                        MissingPart{{"battery", "display_screen"}, "cut_metal_wire", "need_battery_message"}) {}
};

} // namespace content
