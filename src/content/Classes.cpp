#include "content/Prelude.h"

#include "content/preloader/WendrickPreloaderUI.h"

namespace content {

void registerContentClasses(ClassRegistry& registry) {
    const auto ui = [&](const std::string& name) { return registry.package("com.quorvane.larkmont.views.ui." + name); };

    ui("preloader").add<WendrickPreloaderUI>();
}

} // namespace content
