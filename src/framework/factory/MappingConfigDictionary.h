/// One node of a JSON mapping configuration, which fills one factory.
#pragma once

#include "framework/factory/ValueKinds.h"

namespace framework {

/// The value of one entry: `{"value": 1920}`, or `{"implementation": "...", "newInstance": true}`.
struct DependencyVo {
    explicit DependencyVo(const Value& json);

    std::optional<std::string> implementation;
    Value value;
    bool newInstance;
};

class MappingConfigDictionary {
public:
    /// An entry with its key, "type" or "type$name", taken apart.
    struct Entry {
        std::string typeName;
        std::string valueName;
        DependencyVo dependency;
    };

    /// An absent node gives an empty dictionary.
    explicit MappingConfigDictionary(const Value& node);

    const std::vector<Entry>& entries() const { return list; }

private:
    std::vector<Entry> list;
};

} // namespace framework
