/// The games of the level selector's banner, one of which is drawn by chance each time.
#pragma once

#include "escape/models/common/ConfiguredModel.h"
#include "escape/models/crossPromo/PromotedGameVo.h"

namespace escape {

class ICrossPromoGameModelImmutable : public virtual IAppObjectModelImmutable {
public:
    virtual const std::string& gameId() const = 0;
    virtual bool enabled() const = 0;
    virtual const std::string& imageURL() const = 0;
    virtual double chance() const = 0;
    virtual const std::string& redirectURL() const = 0;
};

class ICrossPromoGameModel : public virtual IAppObjectModel, public virtual ICrossPromoGameModelImmutable {};

class ICrossPromoModelImmutable : public virtual IAppObjectModelImmutable {
public:
    using Games = RefList<ICrossPromoGameModelImmutable>;

    virtual bool enabled() const = 0;
    /// The enabled games, ascending by chance.
    virtual const Games& gameListImmutable() const = 0;
    /// Drawn anew at every call; none when no game has a chance above 0. The chances are cumulative thresholds, and
    /// games with the same one share its band equally.
    virtual Ref<ICrossPromoGameModelImmutable> gameModelImmutable() const = 0;
    /// This game's own name in a referral.
    virtual const std::string& from() const = 0;
};

class ICrossPromoModel : public virtual IAppObjectModel, public virtual ICrossPromoModelImmutable {};

class CrossPromoGameModel final : public AbstractConfiguredModel, public virtual ICrossPromoGameModel {
public:
    explicit CrossPromoGameModel(Ref<CrossPromoGameVo> vo) : vo_(std::move(vo)) {}

    const std::string& gameId() const override { return vo_->gameId; }
    bool enabled() const override { return vo_->enabled; }
    const std::string& imageURL() const override { return vo_->imageURL; }
    double chance() const override { return vo_->chance; }
    const std::string& redirectURL() const override { return vo_->storeURL; }

private:
    Ref<CrossPromoGameVo> vo_;
};

class CrossPromoModel final : public AbstractConfiguredModel, public virtual ICrossPromoModel {
public:
    void init() override;

    bool enabled() const override { return enabled_; }
    const Games& gameListImmutable() const override { return games_; }
    Ref<ICrossPromoGameModelImmutable> gameModelImmutable() const override;
    const std::string& from() const override { return from_; }

private:
    Autowired<bool> enabled_{this, "crossPromoEnabled"};
    Autowired<List> rows_{this, "crossPromoGameList"};
    Autowired<std::string> from_{this, "crossPromoFrom"};
    Games games_;
};

} // namespace escape
