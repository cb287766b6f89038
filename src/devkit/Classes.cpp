/*
 * Makes the device kit's basic interfaces and classes known to the class registry, grouped by
 * package.
 */
#include "devkit/assets/image/ImageLoader.h"
#include "devkit/assets/reels/ReelBundle.h"
#include "devkit/timer/Timer.h"
#include "devkit/ui/containers/UIContainer.h"
#include "devkit/ui/controls/TwoStateButtonUI.h"

namespace devkit {

void registerDevkitClasses(ClassRegistry& registry) {
    // Each short name is appended to the shared prefix, so a class's full package name depends on
    // both parts.
    const auto package = [&](const std::string& name) { return registry.package("com.tesmarin.devkit." + name); };
    package("assets.image").add<IImageLoader, ImageLoader>();
    package("assets.reels").add<IReelBundle, AnimoReelBundle>();
    package("timer").add<Timer>();
    package("ui").add<IUIClip, UIClip>();
    package("ui.containers").add<UIContainer, ConstantSizeUIContainer>();
    package("ui.controls").add<IButtonUI, ButtonUI, ITwoStateButtonUI, TwoStateButtonUI>();
}

} // namespace devkit
