/*
 * Reads a placement with its transform and builds the transform's model as a child of the
 * placement's model.
 */
#include "escape/models/levelObjects/LevelObjectViewModel.h"

#include "escape/models/common/LevelData.h"

namespace escape {
namespace {

Ref<TransformVo> readTransform(const Value& placement) {
    const Value& transform = requiredKey(placement, "transform");
    return readPartOf(placement, "vertexList", [&] { return make<TransformVo>(transform); });
}

} // namespace

LevelObjectViewVo::LevelObjectViewVo(const Value& record) : CommonVo(record), transform(readTransform(record)) {}

LevelObjectViewModel::LevelObjectViewModel(Ref<LevelObjectViewVo> vo) : vo(std::move(vo)) {}

void LevelObjectViewModel::init() {
    AbstractConfiguredModel::init();
    // transform() hands out this same child, so it has nothing to give before init() has run.
    addModel(geometry = modelFactory->getInstance<ITransformModel>(vo->transform));
}

} // namespace escape
