/*
 * Fills the shared class registry layer by layer, then adds PreInit, which StartUp later looks up
 * by name.
 */
#include "app/Prelude.h"

#include "app/StartUp.h"

namespace app {

void registerAllClasses() {
    ClassRegistry& registry = ClassRegistry::instance();
    registerFrameworkClasses(registry);
    registerDevkitClasses(registry);
    registerServiceClasses(registry);
    registerEscapeClasses(registry);
    registerContentClasses(registry);
    registry.package("").add<PreInit>();
}

} // namespace app
