/// What has been loaded for the application, the lobby, a level and a mini-game. Each model is empty until its load
/// command fills it, and then announces that it is complete.
#pragma once

#include "escape/models/locale/LocaleModel.h"

namespace platform {
class AssetLoader;
class TextureAtlas;
} // namespace platform

namespace devkit {
class IReelBundle;
} // namespace devkit

namespace escape {

class CommandDataListVo;
class IHintListModel;
class ILevelDataListModel;

/// LOAD_FAILED, which a mini-game's model sends too, carries the "reason".
LARKMONT_ENUM(ResourcesModelMessage, INITIALIZED, LOAD_FAILED);
LARKMONT_ENUM(MiniGameResourcesModelMessage, RESOURCES_LOADED);

class IAssetsResourceModel : public virtual IModelContainer {
public:
    virtual Ref<devkit::IReelBundle> assetsBundle() const = 0;
};

class ILocaleResourceModel : public virtual IModelContainer {
public:
    virtual Ref<ILocaleModel> localeModel() const = 0;
};

class IContextResourceModel : public virtual IAssetsResourceModel, public virtual ILocaleResourceModel {};

class IMainResourceModel : public virtual IContextResourceModel {
public:
    virtual Ref<CommandDataListVo> commandDataListVo() const = 0;
    virtual Ref<ILevelDataListModel> levelDataListModel() const = 0;
};

class ILobbyResourcesModel : public virtual IContextResourceModel {};

class IGameResourcesModel : public virtual IContextResourceModel {
public:
    virtual const Value& levelDataJson() const = 0;
    virtual Ref<IHintListModel> hintListModel() const = 0;
    /// None for a level without close-up pictures.
    virtual Ref<platform::TextureAtlas> itemsInfoAtlas() const = 0;
};

class IMiniGameResourcesModel : public virtual IAssetsResourceModel {
public:
    /// None before the first load.
    virtual std::optional<std::string> miniGameId() const = 0;
    /// Holds the background, where there is one, as a texture named by the mini-game's id.
    virtual Ref<platform::AssetLoader> assetManager() const = 0;
};

} // namespace escape
