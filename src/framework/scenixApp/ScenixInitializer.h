/// Starts the GPU stage, and fits it to the screen then and on every resize.
#pragma once

#include "framework/scenixApp/ScenixConfig.h"
#include "platform/display/Stage.h"

namespace framework {

/// SCENIX_STAGE_RESIZE follows every fit, with a ScenixStageResizeVo; SCENIX_INITIALIZED comes once, after the first.
LARKMONT_ENUM(ScenixInitializerMessage, SCENIX_INITIALIZED, SCENIX_STAGE_RESIZE);

/// The screen size of the last fit. There is one instance, refilled for every message.
class ScenixStageResizeVo final : public virtual Object {
public:
    double width() const { return screen.width; }
    double height() const { return screen.height; }

private:
    friend class ScenixInitializer;

    platform::Rectangle screen;
};

class IScenixInitializer : public virtual IMessageDispatcher {
public:
    virtual Ref<platform::GpuStage> scenix() const = 0;
};

/// Its messages come between frames, so whoever creates it has time to listen. The stage keeps it alive.
class ScenixInitializer final : public MessageDispatcher, public virtual IScenixInitializer {
public:
    void init() override;
    void dispose() override;

    Ref<platform::GpuStage> scenix() const override { return gpuStage; }

private:
    void createRoot();
    void fit(const platform::Rectangle& screen);

    Autowired<platform::NativeStage> nativeStage{this};
    Autowired<ScenixConfig> config{this};
    Autowired<Class> rootClass{this};

    Ref<platform::GpuStage> gpuStage;
    bool hasRoot = false;
    Ref<ScenixStageResizeVo> resizeVo = make<ScenixStageResizeVo>();
};

} // namespace framework
