/*
 * Builds a panel from one named movie of a bundle and looks after the widgets that subclasses bind
 * to its layers. init() creates the movie before it calls initUIComponents(), because the bind
 * methods look their layers up in it. Those methods fill two lists: the widgets, which dispose()
 * works through, and the keyed texts, which localize() writes on update().
 */
#include "escape/views/ui/AbstractPanelUI.h"

namespace escape {

AbstractPanelUI::AbstractPanelUI(std::string containerAssetName, const char* bundleName, const char* textsName)
    : bundle(this, bundleName), localeModel(this, textsName), containerAssetName_(std::move(containerAssetName)) {}

AbstractPanelUI::~AbstractPanelUI() = default;

void AbstractPanelUI::init() {
    UIClip::init();
    if (containerAssetName_.empty())
        throw Error("'containerAssetName' name should be defined in super class constructor!");
    setVAlign(VAlign::TOP).setHAlign(HAlign::LEFT);
    container_ = bundle->getNewReel(containerAssetName_);
    setAssets(container_->canvas());
    initUIComponents();
}

void AbstractPanelUI::dispose() {
    // This reference keeps the panel alive until the last line, even if disposal drops the others.
    const auto keepAlive = refTo(this);
    UIClip::dispose();
    keyedTexts_.clear();
    // The member list is emptied before the loop, so nothing that a widget's disposal does to it
    // can disturb the iteration.
    for (const auto& widget : std::exchange(widgets_, {})) {
        if (!widget->isDisposed())
            widget->dispose();
    }
    container_->dispose();
}

void AbstractPanelUI::localize() {
    for (const auto& [widget, key] : keyedTexts_)
        widget->setLabel(localeModel->get(key));
}

Ref<LabelUI> AbstractPanelUI::bindLabel(std::string_view layer, std::string key) {
    auto label = bind<LabelUI>(container_->reel(layer));
    localizeAs(label, std::move(key));
    return label;
}

Ref<ButtonUI> AbstractPanelUI::bindButton(std::string_view layer, Enum clicked) {
    auto button = hold(make<ButtonUI>());
    // A plain button takes its layer as assets and has no setReelAssets(), hence hold() here
    // instead of bind().
    button->setAssets(container_->layer(layer));
    sendOnClick(*button, clicked);
    return button;
}

Ref<LocalizedButtonUI> AbstractPanelUI::bindTextButton(std::string_view layer, Enum clicked, std::string key) {
    auto button = bind<LocalizedButtonUI>(container_->reel(layer));
    sendOnClick(*button, clicked);
    localizeAs(button, std::move(key));
    return button;
}

void AbstractPanelUI::sendOnClick(IButtonUI& button, Enum message) {
    // An empty Enum, the default of the bind methods, leaves the button without a listener.
    if (message)
        button.addMessageListener(UIMessage::CLICK, {this, [this, message] { dispatchMessage(message); }});
}

void AbstractPanelUI::localizeAs(const Ref<ILabelUI>& widget, std::string key) {
    if (!key.empty())
        keyedTexts_.push_back({widget, std::move(key)});
}

} // namespace escape
