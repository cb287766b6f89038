/// What the three contexts share: the application's factories, a factory of their own, and an alert of their own.
#pragma once

#include "escape/contexts/Contexts.h"
#include "escape/engine/Factories.h"
#include "escape/models/alert/AlertModel.h"

namespace escape {

class AbstractAppContext : public AbstractContext {
protected:
    using AbstractContext::AbstractContext;

    /// Disposes the own factory first, so that no command runs on half-disposed models.
    void release() override;

    /// Makes a child model, and files it for this context's commands.
    template <class T>
    Ref<T> createModel(std::string_view name = {}) {
        return adopt<T>(modelFactory->getInstance<T>(), name);
    }

    /// The same for a resource model, which its load command injects later.
    template <class T>
    Ref<T> createResourceModel() {
        return adopt<T>(createUninjected<T>(*modelFactory));
    }

    template <class T>
    Ref<T> adopt(const Ref<T>& model, std::string_view name = {}) {
        addModel(model);
        factory->mapToValue<T>(model, name);
        return model;
    }

    /// Screens are drawn in the order of their adding, the first at the bottom.
    template <class T>
    Ref<T> addScreen() {
        const auto screen = viewFactory->getInstance<T>();
        addView(screen);
        return screen;
    }

    /// For a screen that the game can do without, as when a bundle lacks its art.
    bool addOptionalScreen(Class type);

    /// Screens created from here on follow this context's alert model.
    void createAlert();
    void mapAlertButtons();
    /// Whether the message comes from this context's alert model or alert screen.
    bool isFromAlert(const IMessage& message) const;

    /// An alert with the common error title and an OK button, which closing it presses too.
    void showError(const std::string& text, Class okCommand = {});
    std::string interfaceText(const std::string& key) const;

    Autowired<IAppFactory> uiFactory{this, "uiFactory"};
    Autowired<IAppFactory> viewFactory{this, "viewFactory"};
    Autowired<IAppFactory> modelFactory{this, "modelFactory"};
    Autowired<std::string> baseAssetsPath{this, "baseAssetsPath"};

private:
    Ref<IAlertModel> alertModel;
    Ref<IView> alertView;
};

} // namespace escape
