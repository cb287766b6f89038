/// The on/off switch that a menu's sound button shows. There are two, named "music" and "sfx".
#pragma once

#include "escape/models/common/AppObjectModel.h"

namespace escape {

// Holds one on/off value that starts as off, and announces a change made through setEnabled() with
// SOUND_CHANGED. Its snapshot is a record with the single key "enabled", which setSnapshot() reads
// back.
LARKMONT_ENUM(SoundModelMessage, SOUND_CHANGED);

class ISoundModelImmutable : public virtual IAppObjectModel {
public:
    virtual bool enabled() const = 0;
};

class ISoundModel : public virtual ISoundModelImmutable {
public:
    virtual ISoundModel& setEnabled(bool value) = 0;
};

class SoundModel final : public AbstractAppObjectModelImmutable, public virtual ISoundModel {
public:
    bool enabled() const override { return enabled_; }

    ISoundModel& setEnabled(bool value) override {
        change(enabled_, value, SoundModelMessage::SOUND_CHANGED);
        return *this;
    }

    Value snapshot() const override { return Record{{"enabled", enabled_}}; }

    // Assigns the field directly, so unlike setEnabled() it sends no SOUND_CHANGED; a view already
    // listening has to read enabled() again.
    IAppObjectModel& setSnapshot(const Value& record) override {
        enabled_ = record["enabled"].truthy();
        return *this;
    }

private:
    bool enabled_ = false;
};

} // namespace escape
