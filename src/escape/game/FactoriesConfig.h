/// One configuration file: up to five nodes, each of which fills the factory of its name.
#pragma once

#include "escape/Prelude.h"
#include "framework/factory/MappingConfigDictionary.h"

namespace escape {

class FactoriesConfig {
public:
    /// Throws when the file or a node is not an object, or names a class that the program lacks. So a file that can
    /// be read can also be applied whole.
    explicit FactoriesConfig(const Value& json);

    const MappingConfigDictionary uiFactory;
    const MappingConfigDictionary viewFactory;
    const MappingConfigDictionary modelFactory;
    const MappingConfigDictionary contextFactory;
    const MappingConfigDictionary engineFactory;
};

} // namespace escape
