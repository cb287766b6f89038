/// The settings, with their defaults and the rules by which a stored record is applied.
#pragma once

#include "escape/models/settings/ISettingsModel.h"
#include "framework/factory/Boxed.h"

namespace escape {

// Implements the settings on a map from switch to value, with the locale code and assets quality
// beside it. The map is empty until init() fills it, and isOn() throws for a missing entry, so
// init() has to precede any read.
class SettingsModel final : public AbstractAppObjectModelImmutable, public virtual ISettingsModel {
public:
    void init() override;
    Value snapshot() const override;
    IAppObjectModel& setSnapshot(const Value& record) override;

    const std::string& localeCode() const override { return localeCode_; }
    AssetsQuality assetsQuality() const override { return assetsQuality_; }
    bool isOn(Switch which) const override { return switches_.at(which); }

    ISettingsModel& setLocaleCode(const std::string& value) override;
    ISettingsModel& setAssetsQuality(AssetsQuality value) override;
    ISettingsModel& set(Switch which, bool value) override;

private:
    void restore(const Value& record);

    Autowired<Boxed<Rectangle>> stageBounds_{this, "stageBounds"};
    // Optional: init() falls back on "en" when no text is supplied.
    Autowired<std::string> defaultLocale_{this, "defaultLocale", Optional};

    std::string localeCode_;
    AssetsQuality assetsQuality_ = AssetsQuality::HD;
    // Written by init(), restore() and set(); only set() goes with a message for the single
    // switch.
    std::map<Switch, bool> switches_;
};

} // namespace escape
