/// Loading the files of the application, the lobby, a level and a mini-game into their resource models.
#pragma once

#include "escape/commands/AbstractAppCommand.h"
#include "escape/models/resources/IResourceModels.h"
#include "escape/models/settings/ISettingsModel.h"
#include "escape/utils/LevelFolder.h"

namespace escape {

class AbstractLoadResourcesCommand : public AbstractAppCommand {
protected:
    /// Loads the queue, in which `archive` names the bundle, and injects the resource model from the model factory.
    void load(IModelContainer& resources, const Ref<AssetLoader>& files, const std::string& archive);
    /// Files in the model factory what the resource model takes besides the bundle and the loader.
    virtual void mapLoadedValues(AssetLoader& files) = 0;

    void enqueueTexts(AssetLoader& files, const std::string& table) const;
    void mapTexts(const AssetLoader& files, const std::string& table) const;

    Autowired<std::string> baseAssetsPath{this, "baseAssetsPath"};
    Autowired<IAppFactory> modelFactory{this, "modelFactory"};

private:
    Autowired<ISettingsModel> settingsModel{this};
};

class LoadMainResourcesCommand final : public AbstractLoadResourcesCommand {
public:
    void execute() override;

private:
    void mapLoadedValues(AssetLoader& files) override;

    Autowired<IMainResourceModel> resources{this};
};

class LoadLobbyResourcesCommand final : public AbstractLoadResourcesCommand {
public:
    void execute() override;

private:
    void mapLoadedValues(AssetLoader& files) override;

    Autowired<ILobbyResourcesModel> resources{this};
};

class LoadGameResourcesCommand final : public AbstractLoadResourcesCommand {
public:
    void execute() override;

private:
    void mapLoadedValues(AssetLoader& files) override;

    LevelFolder levelFolder{this};
    Autowired<std::string> levelId{this, "levelId"};
    Autowired<IGameResourcesModel> resources{this};
};

/// The mini-game that was opened last is announced again without loading.
class LoadMiniGameResourcesCommand final : public AbstractLoadResourcesCommand {
public:
    void execute() override;

private:
    bool isLoaded() const;
    void mapLoadedValues(AssetLoader& files) override;

    LevelFolder levelFolder{this};
    Autowired<std::string> miniGameId{this, "miniGameId"};
    Autowired<IMiniGameResourcesModel> resources{this};
};

} // namespace escape
