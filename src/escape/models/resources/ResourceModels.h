/// The resource models. Every field is optional, since a model is created empty and injected when its load ends.
#pragma once

#include "devkit/assets/reels/ReelBundle.h"
#include "escape/models/commandsData/CommandDataListVo.h"
#include "escape/models/hint/HintListModel.h"
#include "escape/models/levelsData/ILevelDataListModel.h"
#include "escape/models/resources/IResourceModels.h"
#include "platform/display/TextureAtlas.h"
#include "platform/io/AssetLoader.h"

namespace escape {

/// Owns a bundle and the loader that holds the files which came with it.
class AssetsResourceModel : public ModelContainer, public virtual IAssetsResourceModel {
public:
    Ref<IReelBundle> assetsBundle() const final { return bundle; }

protected:
    // Disposes the bundle, unless that has happened already, and the files, then empties each
    // autowired field in the chain.
    void release() override;

    // The names here and below must match those under which ResourceLoad maps its results,
    // "assetsBundle" and "assetManager".
    Autowired<IReelBundle> bundle{this, "assetsBundle", Optional};
    Autowired<AssetLoader> files{this, "assetManager", Optional};
};

class ContextResourcesModel : public AssetsResourceModel, public virtual IContextResourceModel {
public:
    // Adopts the locale model as a child and then sends INITIALIZED. Without a locale it does
    // neither, so an injection that brings none passes silently.
    void postInject() override;

    Ref<ILocaleModel> localeModel() const final { return locale; }

private:
    Autowired<ILocaleModel> locale{this, "localeModel", Optional};
};

class MainResourceModel final : public ContextResourcesModel, public virtual IMainResourceModel {
public:
    // Adds the catalogue before the base class announces INITIALIZED, so that listeners find it
    // already in the hierarchy.
    void postInject() override;

    Ref<CommandDataListVo> commandDataListVo() const override { return commandList; }
    Ref<ILevelDataListModel> levelDataListModel() const override { return catalogue; }

private:
    Autowired<CommandDataListVo> commandList{this, "commandDataListVo", Optional};
    Autowired<ILevelDataListModel> catalogue{this, "levelDataListModel", Optional};
};

// Needs nothing beyond the bundle, the files and the locale.
class LobbyResourcesModel final : public ContextResourcesModel, public virtual ILobbyResourcesModel {};

class GameResourcesModel final : public ContextResourcesModel, public virtual IGameResourcesModel {
public:
    // Follows the same order as the main model: the hints become a child first, then INITIALIZED
    // goes out.
    void postInject() override;

    const Value& levelDataJson() const override { return levelJson.value(); }
    Ref<IHintListModel> hintListModel() const override { return hints; }
    Ref<TextureAtlas> itemsInfoAtlas() const override { return atlas; }

private:
    Autowired<Record> levelJson{this, "levelJson", Optional};
    // Requested by type alone, without a name, unlike its neighbours.
    Autowired<IHintListModel> hints{this, Optional};
    Autowired<TextureAtlas> atlas{this, "itemsInfoAtlas", Optional};
};

/// Serves every mini-game of a level in turn.
class MiniGameResourcesModel final : public AssetsResourceModel, public virtual IMiniGameResourcesModel {
public:
    // Sends RESOURCES_LOADED instead of INITIALIZED, and only when a bundle was injected. Each
    // further injection with a bundle announces again, which lets one model serve several
    // mini-games.
    void postInject() override;

    std::optional<std::string> miniGameId() const override { return id.value().optionalText(); }
    Ref<AssetLoader> assetManager() const override { return files; }

private:
    Autowired<std::string> id{this, "miniGameId", Optional};
};

} // namespace escape
