/*
 * Forwards the model calls to the general container methods, so the rules of add(), remove() and
 * removeAll() for order, parent links and disposal apply unchanged.
 */
#include "framework/hierarchy/Model.h"

namespace framework {

IModelContainer& IModelContainer::addModel(const Ref<IModel>& model) {
    add(model);
    return *this;
}

IModelContainer& IModelContainer::removeModel(const Ref<IModel>& model, bool dispose) {
    remove(model, dispose);
    return *this;
}

IModelContainer& IModelContainer::removeAllModels(bool dispose) {
    removeAll(dispose);
    return *this;
}

AbstractModel::~AbstractModel() = default;
ModelContainer::~ModelContainer() = default;

} // namespace framework
