/// The configured links to the studio's groups and to the game's store page, and the switches of their buttons.
#pragma once

#include "escape/models/common/AppObjectModel.h"

namespace escape {

// The read-only side: it can produce a snapshot but not take one, since setSnapshot comes in with
// ISocialConfigModel.
class ISocialConfigModelImmutable : public virtual IAppObjectModelImmutable {
public:
    // Returned by reference, so a caller that needs the text beyond a later setSnapshot should
    // take a copy.
    virtual const std::string& vkGroupURL() const = 0;
    virtual const std::string& fbGroupURL() const = 0;
    virtual bool vkEnabled() const = 0;
    virtual bool fbEnabled() const = 0;
    virtual const std::string& vkPageURL() const = 0;
    virtual const std::string& fbPageURL() const = 0;
    /// Rating is offered whenever it is present, even as an empty text.
    virtual OptionalText marketURL() const = 0;
    virtual bool showVkBtnOnLevelComplete() const = 0;
    virtual bool showFbBtnOnLevelComplete() const = 0;
};

// Both parents bring in IAppObjectModelImmutable; virtual inheritance keeps it a single shared
// base, so snapshot has one override.
class ISocialConfigModel : public virtual IAppObjectModel, public virtual ISocialConfigModelImmutable {};

// Values arrive by injection and may then be replaced by a snapshot. The getters read the fields
// at each call, so a restored value shows at once.
class SocialConfigModel final : public AbstractAppObjectModelImmutable, public virtual ISocialConfigModel {
public:
    const std::string& vkGroupURL() const override { return vkGroupURL_; }
    const std::string& fbGroupURL() const override { return fbGroupURL_; }
    bool vkEnabled() const override { return vkEnabled_; }
    bool fbEnabled() const override { return fbEnabled_; }
    const std::string& vkPageURL() const override { return vkPageURL_; }
    const std::string& fbPageURL() const override { return fbPageURL_; }
    // Takes the raw value instead of a plain text, because callers must tell an absent address
    // from an empty one.
    OptionalText marketURL() const override { return marketURL_.value().optionalText(); }
    bool showVkBtnOnLevelComplete() const override { return vkOnLevelComplete_; }
    bool showFbBtnOnLevelComplete() const override { return fbOnLevelComplete_; }

    Value snapshot() const override;
    IAppObjectModel& setSnapshot(const Value& record) override;

private:
    /// Calls `visit` with the snapshot key and the field of each value.
    static void forEachValue(auto& model, auto visit);

    // The quoted names here are injection names. The snapshot uses other keys, listed in
    // forEachValue: "socialVkGroupURL" is injected, but "vkGroupURL" is saved. Renaming one does
    // not rename the other.
    Autowired<std::string> vkGroupURL_{this, "socialVkGroupURL"};
    Autowired<std::string> fbGroupURL_{this, "socialFbGroupURL"};
    Autowired<bool> vkEnabled_{this, "socialVkEnabled"};
    Autowired<bool> fbEnabled_{this, "socialFbEnabled"};
    Autowired<std::string> vkPageURL_{this, "socialVkPageURL"};
    Autowired<std::string> fbPageURL_{this, "socialFbPageURL"};
    // The Optional fields may be left out of the configuration; those above are declared without
    // that allowance.
    Autowired<std::string> marketURL_{this, "marketURL", Optional};
    Autowired<bool> vkOnLevelComplete_{this, "socialVkBtnOnLevelComplete", Optional};
    Autowired<bool> fbOnLevelComplete_{this, "socialFbBtnOnLevelComplete", Optional};
};

} // namespace escape
