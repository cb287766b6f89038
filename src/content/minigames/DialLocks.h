/// The locks whose answer is a list of angles.
#pragma once

#include "content/minigames/RotationCircle.h"
#include "escape/views/ui/minigame/AbstractMiniGameUI.h"

namespace content {

/// A dial for each angle.
class RotationLockMiniGameUI : public AbstractMiniGameUI {
public:
    void init() override;
    Record progressSnapshot() const override;

protected:
    /// The step of each dial, unless the level gives its own.
    virtual std::vector<int> initRoundToAngleList() const { return {45, 30, 15, 15}; }
    virtual size_t getCirclesCount() const { return code.size(); }
    /// The number in the name of the art, for the number in the dial's id.
    virtual int getCircleIndex(int number) const { return number; }
    virtual RotationCircle::AngleTest allowedAngleFunction() const { return {}; }
    virtual const char* rotationSoundId() const { return "toolbox_pos_switch"; }
    virtual const char* completeSoundId() const { return "toolbox_open"; }
    virtual bool checkCircleCorrect(const RotationCircle& dial) const { return dial.isCorrectAngle(); }
    /// Asked once after every turn.
    virtual bool allCirclesCorrect();

    std::vector<int> code;
    std::vector<Ref<RotationCircle>> allCircles;

private:
    Value roundToAngleList() const;
    void initCirclesArray();
    void initCircle(size_t place, int step);
    void rotateComplete();
    void playRotationSound() const { playSound(rotationSoundId()); }
    void checkForComplete();

    Autowired<std::string> correctValue{this, "correctValue"};
    Autowired<Record> customData{this, "customData", Optional};
};

/// One dial, turned to each angle in order. A light shows for each, and a miss starts the sequence again.
class PurpleRoomLockUI final : public RotationLockMiniGameUI {
public:
    void init() override;
    void updateProgress() override;

private:
    std::vector<int> initRoundToAngleList() const override { return {30}; }
    size_t getCirclesCount() const override { return 1; }
    int getCircleIndex(int number) const override { return number - 1; }
    const char* completeSoundId() const override { return "jewelry_box_lock_open"; }
    bool allCirclesCorrect() override;

    void setRotations(size_t reached);

    size_t rotations = 0;
    std::vector<Ref<DisplayObject>> allAnswerLights;
};

} // namespace content
