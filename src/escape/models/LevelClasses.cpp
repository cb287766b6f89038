/*
 * Enters the interfaces and classes of a level's models in the class registry, grouped by package.
 * A type can then be found from the text in a factories configuration, where FactoriesConfig looks
 * up each type name and, for an entry without a value, its implementation. A model left out of
 * this list would still compile, yet a configuration that names it would be refused.
 */
#include "escape/models/LevelClasses.h"

#include "escape/models/hint/HintListModel.h"
#include "escape/models/inactivity/InactivityTimerModel.h"
#include "escape/models/itemInfo/ItemInfoModel.h"
#include "escape/models/level/LevelModel.h"
#include "escape/models/levelObjects/item/ItemModel.h"
#include "escape/models/levelProxy/LevelProxyDataModel.h"
#include "escape/models/scenario/ScenarioPlayerModel.h"
#include "escape/models/snapshotHistory/SnapshotHistoryModel.h"
#include "escape/models/textHint/TextHintModel.h"
#include "escape/models/time/SessionPlayTimeModel.h"

namespace escape {

// A package may be opened more than once: "transform" takes TransformModel in one call and
// VertexModel in another. An entry usually joins two interfaces and a class, but ItemModel brings
// ItemVo along, and SnapshotHistoryModel has a single interface. The interfaces need entering too,
// because a configuration's type name is looked up just as its implementation is.
void registerLevelModelClasses(ClassRegistry& registry) {
    // The calls below give only the end of the package name: "levelObjects.item" is put after the
    // common prefix. The compiler cannot check these texts, so a misspelt one shows only when a
    // name is looked up.
    const auto package = [&](const std::string& name) {
        return registry.package("com.quorvane.escape.models." + name);
    };

    package("level").add<ILevelModelImmutable, ILevelModel, LevelModel>();
    package("location").add<ILocationModelImmutable, ILocationModel, LocationModel>();
    package("view").add<IViewModelImmutable, IViewModel, ViewModel>();
    package("transform").add<ITransformModelImmutable, ITransformModel, TransformModel>();
    package("transform").add<IVertexModelImmutable, IVertexModel, VertexModel>();
    package("history").add<IMovementHistoryModelImmutable, IMovementHistoryModel, MovementHistoryModel>();
    package("minigame").add<IMiniGameModelImmutable, IMiniGameModel, MiniGameModel>();
    package("levelObjects.item").add<IItemModelImmutable, IItemModel, ItemModel, ItemVo>();
    package("levelObjects.item").add<IItemViewModelImmutable, IItemViewModel, ItemViewModel>();
    package("levelObjects.anim").add<IAnimItemModelImmutable, IAnimItemModel, AnimItemModel>();
    package("levelObjects.anim").add<IAnimItemViewModelImmutable, IAnimItemViewModel, AnimItemViewModel>();
    package("levelObjects.label").add<ILabelItemModelImmutable, ILabelItemModel, LabelItemModel>();
    package("levelObjects.label").add<ILabelItemViewModelImmutable, ILabelItemViewModel, LabelItemViewModel>();
    package("levelObjects.sound").add<ISoundItemModelImmutable, ISoundItemModel, SoundItemModel>();
    package("levelObjects.scenario").add<IScenarioItemModelImmutable, IScenarioItemModel, ScenarioItemModel>();
    package("levelObjects.star").add<ILevelStarModelImmutable, ILevelStarModel, LevelStarModel>();
    package("levelObjects.star").add<ILevelStarListModelImmutable, ILevelStarListModel, LevelStarListModel>();
    package("hint").add<IHintModelImmutable, IHintModel, HintModel>();
    package("hint").add<IHintListModelImmutable, IHintListModel, HintListModel>();
    package("scenario").add<IScenarioPlayerModelImmutable, IScenarioPlayerModel, ScenarioPlayerModel>();
    package("inactivity").add<IInactivityTimerModelImmutable, IInactivityTimerModel, InactivityTimerModel>();
    package("time").add<ISessionPlayTimeModelImmutable, ISessionPlayTimeModel, SessionPlayTimeModel>();
    package("textHint").add<ITextHintModelImmutable, ITextHintModel, TextHintModel>();
    package("itemInfo").add<IItemInfoModelImmutable, IItemInfoModel, ItemInfoModel>();
    package("levelProxy").add<ILevelProxyDataModelImmutable, ILevelProxyDataModel, LevelProxyDataModel>();
    package("snapshotHistory").add<ISnapshotHistoryModel, SnapshotHistoryModel>();
}

} // namespace escape
