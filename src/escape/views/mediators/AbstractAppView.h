/// The base of every screen's mediator: it reads models, drives UI components on its context's canvas, and turns the
/// player's input into bubbling messages.
#pragma once

#include "devkit/ui/UIClip.h"
#include "devkit/ui/containers/UIContainer.h"
#include "escape/views/contextViewContainer/ContextViewContainer.h"

namespace escape {

class IAppView : public virtual IView {
public:
    /// Puts the clip on top of the screen, and holds it.
    virtual IAppView& addUIClip(const Ref<IUIClip>& clip) = 0;
    virtual IAppView& removeUIClip(const Ref<IUIClip>& clip) = 0;
    virtual IAppView& removeAll(bool dispose = false) = 0;
    virtual IAppView& setTouchable(bool touchable) = 0;
    virtual void hide() = 0;
    virtual void show() = 0;
    /// Holds all that the screen draws.
    virtual const Ref<UIContainer>& container() const = 0;
};

/// A modal screen always spans the design rectangle, so that a constant-size container scales it truly. Nothing is
/// blocked by that: only a screen's own art takes touches.
enum class Modal : bool { No, Yes };

/// The names under which the view factory holds the three canvases.
inline constexpr const char* mainCanvas = "mainViewContainer";
inline constexpr const char* lobbyCanvas = "lobbyViewContainer";
inline constexpr const char* gameCanvas = "gameViewContainer";

class AbstractAppView : public AbstractView, public virtual IAppView {
public:
    ~AbstractAppView() override;

    void init() override;
    void dispose() override;

    IAppView& addUIClip(const Ref<IUIClip>& clip) final;
    IAppView& removeUIClip(const Ref<IUIClip>& clip) final;
    IAppView& removeAll(bool dispose = false) final;
    IAppView& setTouchable(bool touchable) override;
    void hide() override;
    void show() override;
    const Ref<UIContainer>& container() const final { return container_; }

protected:
    explicit AbstractAppView(const char* canvas, Modal modal = Modal::No);

    /// Runs once, when the mediator first joins its context. An override calls its base, then builds its UI.
    virtual void initView();
    virtual Class uiContainerImplementation() const { return classOf<UIContainer>; }
    virtual void onContextViewContainerShown() {}
    virtual void onContextViewContainerHidden() { hide(); }

    /// A component from the UI factory, put on top of the screen.
    template <class UI>
    Ref<UI> addUI(const Value& constructorArgs = {}) {
        auto ui = uiFactory->getInstance<UI>(constructorArgs);
        addUIClip(ui);
        return ui;
    }

    /// Whenever `ui` sends `heard`, bubbles `sent` with the same data.
    void relay(const Ref<IMessageDispatcher>& ui, Enum heard, Enum sent);

    /// A black rectangle of the design size, put on top of the screen.
    Ref<IUIClip> addCover(double alpha = 1);

    void showIf(bool condition) { condition ? show() : hide(); }
    void updateUIContainer() { container_->update(); }

    Autowired<double> scaleFactor{this, "scaleFactor"};
    Autowired<int> clientWidth{this, "clientWidth"};
    Autowired<int> clientHeight{this, "clientHeight"};
    Autowired<int> paddingRight{this, "paddingRight"};
    Autowired<IAppFactoryImmutable> uiFactory{this, "uiFactory"};
    Autowired<IContextViewContainer> viewContainer;

private:
    void addedToHierarchy() final;
    void removedFromHierarchy() final;

    const Modal modal_;
    bool firstTimeAddedToHierarchy_ = true;
    Ref<UIContainer> container_;
    std::vector<Ref<IUIClip>> clips_;
};

} // namespace escape
