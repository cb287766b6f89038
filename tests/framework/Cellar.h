/// A tiny game written the way the real one is: a lamp, a wall switch, and a fuse between them.
#pragma once

#include "framework/Prelude.h"
#include "framework/factory/AppFactory.h"
#include "support/Prelude.h"

namespace cellar {

using namespace framework;

LARKMONT_ENUM(LampModelMessage, LIT_CHANGED);
// CellarContext maps a command to FLIPPED only. KNOCKED is left free, so tests can map and listen
// to it without the lamp reacting.
LARKMONT_ENUM(SwitchViewMessage, FLIPPED, KNOCKED);

// The reading half of the lamp. The view asks for this interface and so cannot switch the lamp;
// the command asks for ILampModel, which can.
class ILampModelImmutable : public virtual IModelImmutable {
public:
    virtual bool lit() const = 0;
};

class ILampModel : public virtual ILampModelImmutable, public virtual IModel {
public:
    virtual ILampModel& setLit(bool value) = 0;
};

class LampModel final : public AbstractModel, public virtual ILampModel {
public:
    bool lit() const override { return isLit; }

    ILampModel& setLit(bool value) override {
        change(isLit, value, LampModelMessage::LIT_CHANGED);
        return *this;
    }

private:
    bool isLit = false;
};

// Never touches the lamp itself: flip only bubbles a message, and the label changes when
// LIT_CHANGED comes back. A refused flip therefore leaves the label as it was.
class SwitchView final : public AbstractView {
public:
    void init() override { addMessageListener(LampModelMessage::LIT_CHANGED, {this, &SwitchView::showLamp}); }
    void flip(bool on) { bubbleMessage(SwitchViewMessage::FLIPPED, Record{{"on", on}}); }

    std::string label = "dark";

private:
    void showLamp() { label = lamp->lit() ? "lit" : "dark"; }

    Autowired<ILampModelImmutable> lamp{this};
};

class FuseIsWholeGuards final : public AbstractGuards {
public:
    bool allows() const override { return !fuseBlown; }

private:
    // Optional, so the guard can be built when nothing is filed under this name; that counts as a
    // whole fuse.
    Autowired<bool> fuseBlown{this, "fuseBlown", Optional};
};

class SwitchLampCommand final : public AbstractCommand {
public:
    void execute() override { lamp->setLit(on); }

private:
    Autowired<ILampModel> lamp{this};
    // Required, and filled from the message: the name must match the "on" key of the record that
    // flip sends.
    Autowired<bool> on{this, "on"};
};

class CellarContext final : public AbstractContext {
public:
    using AbstractContext::AbstractContext;

    void init() override {
        AbstractContext::init();
        addModel(lamp = factory->getInstance<ILampModel>());
        // Has to come before SwitchView is created, because the view's lamp field is required and
        // is injected on creation. Filing this one lamp also makes the view and the command work
        // on the same object.
        factory->mapToValue<ILampModel, ILampModelImmutable>(lamp);
        addView(wallSwitch = factory->getInstance<SwitchView>());

        map<SwitchLampCommand>(SwitchViewMessage::FLIPPED).addGuards<FuseIsWholeGuards>();
    }

    IAppFactory& ownFactory() const { return *factory; }

    Ref<ILampModel> lamp;
    Ref<SwitchView> wallSwitch;

private:
    void release() override {
        factory->dispose();
        AbstractContext::release();
    }
};

/// Registers the cellar's classes and builds cellars that are disposed with the test.
class CellarTest : public testing::Test {
protected:
    CellarTest() {
        registerFrameworkClasses(ClassRegistry::instance());
        package.add<ILampModelImmutable, ILampModel, LampModel, SwitchView, CellarContext>();
        package.add<FuseIsWholeGuards, SwitchLampCommand>();
    }

    // Some tests dispose their cellar themselves, and disposing twice is an error, hence the
    // check.
    ~CellarTest() override {
        for (const auto& context : built)
            if (!context->isDisposed())
                context->disposeWithAllChildren();
    }

    // Files a new AppFactory before each build, so every cellar gets a factory of its own and what
    // is filed in one is not found in another. It is also distinct from the fixture's factory.
    Ref<CellarContext> buildCellar(const Ref<ContextConfigVo>& config = nullptr) {
        factory->mapToValue<IAppFactory>(make<AppFactory>());
        return built.emplace_back(factory->getInstance<CellarContext>(config));
    }

    ClassRegistry::Package package = ClassRegistry::instance().package("house.cellar");
    Ref<AppFactory> factory = make<AppFactory>();
    support::CapturedLog log;

private:
    // Holds the contexts until the destructor has disposed them, even when a test drops its own
    // reference.
    std::vector<Ref<CellarContext>> built;
};

} // namespace cellar
