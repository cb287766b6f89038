/// The level catalogue's file, "lobby/data.json".
#pragma once

#include "escape/models/common/CommonVo.h"

namespace escape {

class LevelDataVo final : public CommonVo {
public:
    using CommonVo::CommonVo;

    const std::string id = json["id"].textOr("");
    const int chapter = json["chapter"].toInt();
    const bool initiallyLocked = json["initiallyLocked"].boolOr(true);
    /// Seconds in the file, milliseconds here.
    const int averageCompleteTime = Value(json["averageCompleteTime"].toNumber() * 1000).toInt();
    const bool underConstruction = json["underConstruction"].truthy();
    const bool enabled = json["enabled"].boolOr(true);
};

class LevelDataListVo final : public CommonVo {
public:
    using CommonVo::CommonVo;

    /// In the order of display and of progression.
    const RefList<LevelDataVo> items = readList<LevelDataVo>(json["levels"]);
    const int levelStarsCount = json["levelStarsCount"].intOr(5);
};

} // namespace escape
