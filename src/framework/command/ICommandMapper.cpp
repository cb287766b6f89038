/*
 * Expands the mapping shorthands into single map() calls, all by way of map3(), and adds guards to
 * the mappings that come back.
 */
#include "framework/command/ICommandMapper.h"

namespace framework {

MappingConfig& MappingConfig::addGuards(Class guardClass) {
    guards.push_back(guardClass);
    return *this;
}

MappingConfigList& MappingConfigList::addGuards(Class guardClass) {
    // Mappings are held by reference, so a guard added here reaches the same object that map()
    // returned.
    for (const auto& mapping : mappings)
        mapping->addGuards(guardClass);
    return *this;
}

MappingConfigList ICommandMapper::map1(Enum messageType, Commands commands, const Value& data, bool once,
                                       bool stopOnExecute) {
    return map3({messageType}, commands, data, once, stopOnExecute);
}

MappingConfigList ICommandMapper::map2(Messages messageTypes, Class commandClass, const Value& data, bool once,
                                       bool stopOnExecute) {
    return map3(messageTypes, {commandClass}, data, once, stopOnExecute);
}

MappingConfigList ICommandMapper::map3(Messages messageTypes, Commands commands, const Value& data, bool once,
                                       bool stopOnExecute) {
    MappingConfigList list;
    // Commands form the outer loop, yet each type still gets them in listed order: {X, Y} for {A,
    // B} maps X-A, X-B, Y-A, Y-B.
    for (const Class commandClass : commands)
        for (const Enum messageType : messageTypes)
            list.mappings.push_back(map(messageType, commandClass, data, once, stopOnExecute));
    return list;
}

} // namespace framework
