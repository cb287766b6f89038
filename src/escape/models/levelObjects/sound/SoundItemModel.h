/// A sound item: played once or in a loop, on one view or everywhere.
#pragma once

#include "escape/models/common/ActionVo.h"
#include "escape/models/levelObjects/LevelObjectModel.h"

namespace escape {

/// HANDLE_ON_CHANGE_ACTION carries {actionVo}.
LARKMONT_ENUM(SoundItemModelMessage, ENABLED_CHANGED, PLAYING_CHANGED, HANDLE_ON_CHANGE_ACTION);

class SoundItemVo final : public LevelObjectVo {
public:
    SoundItemVo(const Value& record, const std::string& apiVersion);

    const bool global = json["global"].truthy();
    const bool loop = json["loop"].truthy();
    const bool playing = json["playing"].truthy();
    const std::string fileName = truthyText(json["fileName"]).value_or(id);
    const bool localeDependant = json["localeDependant"].truthy();

    const Ref<ActionVo> onStart;
    /// Valid data, but never run: nothing reports a sound's end.
    const Ref<ActionVo> onComplete;
};

class ISoundItemModelImmutable : public virtual ILevelObjectModelImmutable {
public:
    /// Heard away from its view too.
    bool global() const { return config().global; }
    bool loop() const { return config().loop; }
    /// A sound that does not loop reads as playing only while its start is being announced.
    virtual bool playing() const = 0;
    /// The item's id unless the record names a file.
    const std::string& fileName() const { return config().fileName; }
    bool localeDependant() const { return config().localeDependant; }

protected:
    const SoundItemVo& config() const override = 0;
};

class ISoundItemModel : public virtual ISoundItemModelImmutable, public virtual ILevelObjectModel {
public:
    /// Sends PLAYING_CHANGED on every call.
    virtual ISoundItemModel& setPlaying(bool value) = 0;
};

class SoundItemModel final : public LevelObjectModel, public virtual ISoundItemModel {
public:
    explicit SoundItemModel(Ref<SoundItemVo> vo);

    void init() override;

    bool playing() const override { return isPlaying; }
    ISoundItemModel& setPlaying(bool value) override;
    ILevelObjectModel& setEnabled(bool value) override;

    Value snapshot() const override;
    IAppObjectModel& setSnapshot(const Value& record) override;

private:
    const SoundItemVo& config() const override { return configAs<SoundItemVo>(); }

    bool isPlaying = false;
};

} // namespace escape
