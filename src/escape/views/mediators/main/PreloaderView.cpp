/*
 * Keeps the view and its loading clip shown and hidden together, and brings both back when a
 * fade-in completes while the main state is PRELOADER.
 */
#include "escape/views/mediators/main/PreloaderView.h"

namespace escape {

void PreloaderView::show() {
    MainView::show();
    ui_->show();
}

void PreloaderView::hide() {
    MainView::hide();
    ui_->hide();
}

void PreloaderView::initView() {
    MainView::initView();
    ui_ = addUI<IPreloaderUI>();
    ui_->addMessageListener(PreloaderUIMessage::ASSETS_LOADED, {this, &PreloaderView::onAssetsLoaded});
    ui_->show();
    addMessageListener(FadeViewMessage::FADE_IN_COMPLETE, {this, &PreloaderView::onCovered});
}

void PreloaderView::onAssetsLoaded() {
    bubbleMessage(PreloaderViewMessage::PRELOADER_ASSETS_LOADED);
    updateUIContainer();
}

void PreloaderView::onCovered() {
    // The state is read only once the fade-in is complete, so fades in other states bring up
    // nothing.
    if (stateModel->currentState() == MainState::PRELOADER)
        show();
}

} // namespace escape
