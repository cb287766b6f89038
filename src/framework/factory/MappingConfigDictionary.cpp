/*
 * Turns each entry of a configuration node into a type name, a value name and a dependency.
 */
#include "framework/factory/MappingConfigDictionary.h"

#include "base/Log.h"
#include "base/Text.h"

namespace framework {

DependencyVo::DependencyVo(const Value& json) : value(json["value"]), newInstance(json["newInstance"].truthy()) {
    if (const Value& named = json["implementation"]; named.truthy())
        implementation = named.toText();
    else
        log("'implementation' is not set in json!");
}

MappingConfigDictionary::MappingConfigDictionary(const Value& node) {
    for (const auto& [key, entry] : node.record()) {
        // The key "int$width" gives type "int" and name "width"; "int" alone gives an empty name.
        const auto names = split(key, '$');
        list.push_back({names[0], names.size() > 1 ? names[1] : "", DependencyVo(entry)});
    }
}

} // namespace framework
