/// Starting and stopping the level's sounds and its music.
#pragma once

#include "escape/commands/game/ObjectCommand.h"

namespace escape {

class EnableSoundItemCommand final : public SoundItemCommand {
    void actOn(ISoundItemModel& sound) override;
};

class DisableSoundItemCommand final : public SoundItemCommand {
    void actOn(ISoundItemModel& sound) override;
};

class PlaySoundItemCommand final : public SoundItemCommand {
    void actOn(ISoundItemModel& sound) override;
};

class StopSoundItemCommand final : public SoundItemCommand {
    void actOn(ISoundItemModel& sound) override;
};

/// Starts the sounds that the configuration or the stored progress marks as playing.
class InvalidatePlayingSoundsCommand final : public LevelCommand {
public:
    void execute() override;
};

class PlayMainThemeCommand final : public LevelCommand {
public:
    void execute() override;
};

} // namespace escape
