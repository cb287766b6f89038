/// The configuration rows that name other games. A missing text reads as empty, which loads and opens nothing.
#pragma once

#include "escape/models/common/CommonVo.h"

namespace escape {

class PromotedGameVo : public CommonVo {
public:
    using CommonVo::CommonVo;

    const std::string gameId = json["gameId"].textOr("");
    const std::string storeURL = json["storeURL"].textOr("");
    const std::string imageURL = json["imageURL"].textOr("");
    const bool enabled = json["enabled"].truthy();
};

class CrossPromoGameVo final : public PromotedGameVo {
public:
    using PromotedGameVo::PromotedGameVo;

    /// The row's upper threshold in the draw; a row without one never wins.
    const double chance = json["chance"].toNumber();
};

class ShowcaseItemVo final : public PromotedGameVo {
public:
    using PromotedGameVo::PromotedGameVo;

    const bool released = json["released"].truthy();
    const std::string author = json["author"].textOr("");
};

} // namespace escape
