/// Starts the stage, builds the contexts' three layers, hands out the configured values and creates the main context.
#pragma once

#include "escape/views/contextViewContainer/ContextViewContainer.h"
#include "framework/scenixApp/ScenixInitializer.h"

namespace escape {

class IEscapeEngine : public virtual Object {
public:
    /// The engine starts when this is added to the native stage, and ends the game when it is disposed.
    virtual Ref<DisplayObject> displayObject() = 0;
};

/// The root of the GPU stage.
class TopViewContainer final : public Sprite {};

class EscapeEngine final : public Sprite, public Injectable, public virtual IEscapeEngine {
public:
    void init() override;
    void dispose() override;

    Ref<DisplayObject> displayObject() override { return refTo(this); }

private:
    void onAddedToStage();
    void startStage();
    void scenixReady();
    void createLayers();
    void shareFactories();
    void shareGeometry();
    void shareSettings();

    Autowired<bool> useOBB{this, "useOBB", Optional};
    Autowired<bool> doNotShowFirstTimeHintPopup{this, "doNotShowFirstTimeHintPopup", Optional};
    Autowired<bool> clearCacheOnStart{this, "clearCacheOnStart", Optional};
    Autowired<bool> skipLevelSelector{this, "skipLevelSelector", Optional};
    Autowired<bool> showAllViewContent{this, "showAllViewContent", Optional};
    Autowired<std::string> baseAssetsPath{this, "baseAssetsPath"};
    Autowired<int> clientWidth{this, "clientWidth"};
    Autowired<int> clientHeight{this, "clientHeight"};
    Autowired<int> paddingRight{this, "paddingRight"};
    Autowired<int> paddingBottom{this, "paddingBottom"};
    Autowired<IAppFactory> uiFactory{this, "uiFactory"};
    Autowired<IAppFactory> viewFactory{this, "viewFactory"};
    Autowired<IAppFactory> modelFactory{this, "modelFactory"};
    Autowired<IAppFactory> contextFactory{this, "contextFactory"};

    Ref<IScenixInitializer> initializer;
    Ref<IContext> mainContext;
};

} // namespace escape
