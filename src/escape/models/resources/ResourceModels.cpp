#include "escape/models/resources/ResourceModels.h"

namespace escape {

void AssetsResourceModel::release() {
    // The mini-game loader disposes the bundle of the lock before it as soon as the next one starts to load.
    if (bundle && !bundle->isDisposed())
        bundle->dispose();
    if (files)
        files->dispose();
    for (AutowiredField* field = firstField(); field; field = field->nextField())
        field->assign({});
}

void ContextResourcesModel::postInject() {
    if (!locale)
        return;
    addModel(locale.get());
    bubbleMessage(ResourcesModelMessage::INITIALIZED);
}

void MainResourceModel::postInject() {
    if (catalogue)
        addModel(catalogue.get());
    ContextResourcesModel::postInject();
}

void GameResourcesModel::postInject() {
    if (hints)
        addModel(hints.get());
    ContextResourcesModel::postInject();
}

void MiniGameResourcesModel::postInject() {
    if (bundle)
        bubbleMessage(MiniGameResourcesModelMessage::RESOURCES_LOADED);
}

} // namespace escape
