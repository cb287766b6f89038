/*
 * Builds what the level objects share: a container that holds the optional movie, put where the
 * placement says, with a first update() once the art is on the stage.
 */
#include "escape/views/ui/levelObjects/LevelObjectUI.h"

namespace escape {
namespace {

// A coordinate that the level leaves out arrives as NaN and counts as 0.
double orOrigin(double coordinate) {
    return std::isnan(coordinate) ? 0 : coordinate;
}

} // namespace

AbstractLevelObjectUI::AbstractLevelObjectUI(Ref<ILevelObjectViewModelImmutable> placement,
                                             Ref<ILevelObjectModelImmutable> object)
    : ButtonUI(false, false), placement(std::move(placement)), object(std::move(object)) {}

void AbstractLevelObjectUI::init() {
    ButtonUI::init();
    // Subclasses call this init() before they read their own models, so a missing object ends here
    // with its id.
    if (!object)
        throw Error("The level places '{}' on a view, but has no such object", placement->id());
    if (const auto& assetId = placement->assetId()) {
        movie = bundle->getNewReel(*assetId);
        movie->setTouchable(false);
        container->addChild(movie->canvas());
    }
    setAssets(container);

    const auto transform = placement->transformImmutable();
    setX(orOrigin(transform->x()));
    setY(orOrigin(transform->y()));
    setRotation(transform->rotation());
}

void AbstractLevelObjectUI::assetsAddedToStage() {
    ButtonUI::assetsAddedToStage();
    update();
}

} // namespace escape
