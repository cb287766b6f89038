/*
 * Ties a mediator's life in its context to one UI container on a display canvas. init() makes the
 * container, the first join puts it on the canvas through initView(), leaving the context takes it
 * off, and dispose() ends it together with the held clips. The clip list runs beside the
 * container's children, so clips come and go through the methods here to keep both in step.
 */
#include "escape/views/mediators/AbstractAppView.h"

namespace escape {

AbstractAppView::AbstractAppView(const char* canvas, Modal modal) : viewContainer(this, canvas), modal_(modal) {}

AbstractAppView::~AbstractAppView() = default;

void AbstractAppView::init() {
    AbstractView::init();
    // Waits for init() because the class comes from a virtual method, and a base constructor would
    // not reach an override of it.
    container_ = fromValue<UIContainer>(uiFactory->getInstance(uiContainerImplementation()));
}

void AbstractAppView::dispose() {
    container_->removeFromParent(true);
    for (const auto& clip : std::exchange(clips_, {})) {
        if (!clip->isDisposed())
            clip->dispose();
    }
    AbstractView::dispose();
}

IAppView& AbstractAppView::addUIClip(const Ref<IUIClip>& clip) {
    std::erase_if(clips_, [&](const auto& held) { return held == clip || held->isDisposed(); });
    clips_.push_back(clip);
    container_->addChild(clip->assets());
    return *this;
}

IAppView& AbstractAppView::removeUIClip(const Ref<IUIClip>& clip) {
    container_->removeChild(clip->assets());
    // The copy keeps the value steady when the argument refers to an element of the very list
    // being erased from.
    std::erase(clips_, Ref<IUIClip>(clip));
    return *this;
}

IAppView& AbstractAppView::removeAll(bool dispose) {
    container_->removeChildren(dispose);
    // Forgotten clips are out of dispose()'s reach, so after removeAll(false) their disposal lies
    // with whoever still holds them.
    clips_.clear();
    return *this;
}

IAppView& AbstractAppView::setTouchable(bool touchable) {
    container_->setTouchable(touchable);
    return *this;
}

void AbstractAppView::hide() {
    container_->setVisible(false);
}

void AbstractAppView::show() {
    container_->setVisible(true);
}

void AbstractAppView::initView() {
    if (modal_ == Modal::Yes)
        addCover()->setVisible(false);
    DisplayObjectContainer& canvas = viewContainer->canvas();
    canvas.addEventListener(ContextViewContainerEvent::SHOWN, {this, &AbstractAppView::onContextViewContainerShown});
    canvas.addEventListener(ContextViewContainerEvent::HIDDEN, {this, &AbstractAppView::onContextViewContainerHidden});
    canvas.addChild(container_);
}

void AbstractAppView::relay(const Ref<IMessageDispatcher>& ui, Enum heard, Enum sent) {
    ui->addMessageListener(heard,
                           {this, [this, sent](const IMessage& message) { bubbleMessage(sent, message.data()); }});
}

Ref<IUIClip> AbstractAppView::addCover(double alpha) {
    const auto cover = clipOf(make<Quad>(*clientWidth, *clientHeight, 0x000000));
    cover->assets()->setAlpha(alpha);
    addUIClip(cover);
    return cover;
}

void AbstractAppView::addedToHierarchy() {
    // The flag falls before initView() runs, so even a join set off from inside it cannot build
    // the screen twice.
    if (std::exchange(firstTimeAddedToHierarchy_, false))
        initView();
}

void AbstractAppView::removedFromHierarchy() {
    container_->removeFromParent();
}

} // namespace escape
