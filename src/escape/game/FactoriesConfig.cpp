/*
 * Turns the nodes of a configuration file into mapping dictionaries, and looks up the class names
 * they hold before any factory is filled.
 */
#include "escape/game/FactoriesConfig.h"

namespace escape {
namespace {

MappingConfigDictionary readNode(const Value& file, std::string_view name) {
    if (!file.isRecord())
        throw Error("The factories configuration is not an object");
    if (file[name].present() && !file[name].isRecord())
        throw Error("Node '{}' of the factories configuration is not an object", name);

    // A node that is absent passes the checks above; only one of the wrong kind is refused.
    MappingConfigDictionary node(file[name]);
    for (const auto& [typeName, valueName, dependency] : node.entries()) {
        // The result is dropped, as the call serves only to throw for an unknown class.
        ClassRegistry::instance().lookUp(typeName);
        // An implementation is checked only where no value is given.
        if (dependency.implementation && dependency.value.isNull())
            ClassRegistry::instance().lookUp(*dependency.implementation);
    }
    return node;
}

} // namespace

FactoriesConfig::FactoriesConfig(const Value& json)
    : uiFactory(readNode(json, "uiFactory")),
      viewFactory(readNode(json, "viewFactory")),
      modelFactory(readNode(json, "modelFactory")),
      contextFactory(readNode(json, "contextFactory")),
      engineFactory(readNode(json, "engineFactory")) {}

} // namespace escape
