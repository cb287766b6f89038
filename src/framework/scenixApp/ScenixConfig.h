/// The settings with which the GPU stage is started.
#pragma once

#include "framework/Prelude.h"

namespace framework {

class ScenixConfig;

struct ScenixConfigBuilder {
    /// The design size, in stage units.
    int stageWidth = 800;
    int stageHeight = 600;
    /// "none", "noBorder" or "showAll".
    std::string scaleMode = "none";
    /// These three describe the GPU context that is wished for. The platform has one kind only: OpenGL ES 2, without
    /// multisampling.
    std::string renderMode = "auto";
    int antiAliasing = 0;
    std::string rasterProfile = "minimal";
    /// Fit by scaling the root object rather than the viewport.
    bool resizeRoot = false;
    bool skipUnchangedFrames = true;

    Ref<ScenixConfig> build() const { return make<ScenixConfig>(*this); }
};

class ScenixConfig final : public virtual Object {
public:
    explicit ScenixConfig(ScenixConfigBuilder values = {}) : values(std::move(values)) {}

    int stageWidth() const { return values.stageWidth; }
    int stageHeight() const { return values.stageHeight; }
    const std::string& scaleMode() const { return values.scaleMode; }
    const std::string& renderMode() const { return values.renderMode; }
    int antiAliasing() const { return values.antiAliasing; }
    const std::string& rasterProfile() const { return values.rasterProfile; }
    bool resizeRoot() const { return values.resizeRoot; }
    bool skipUnchangedFrames() const { return values.skipUnchangedFrames; }

private:
    const ScenixConfigBuilder values;
};

} // namespace framework
