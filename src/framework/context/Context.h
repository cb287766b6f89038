/// A context owns a set of models and views, a factory and a command table. Every message that bubbles into it ends
/// there: it calls its listeners, runs the mapped commands, and forwards the message to its models and views.
#pragma once

#include "framework/command/ICommandMapper.h"
#include "framework/factory/IAppFactory.h"
#include "framework/hierarchy/Model.h"
#include "framework/hierarchy/View.h"

namespace framework {

class ContextConfigVo;

/// Who hears whose messages in a context.
struct ContextConfigVoBuilder {
    bool forwardMessageFromViewsToModels = false;
    bool forwardMessageFromViewsToViews = true;
    bool forwardMessageFromModelsToViews = true;
    bool forwardMessageFromModelsToModels = false;

    Ref<ContextConfigVo> build() const;
};

class ContextConfigVo final : public Object {
public:
    explicit ContextConfigVo(const ContextConfigVoBuilder& switches = {}) : switches(switches) {}

    const ContextConfigVoBuilder switches;
};

class IContextImmutable : public virtual IModelContainerImmutable,
                          public virtual IViewContainerImmutable,
                          public virtual ICommandMapperImmutable {};

class IContext : public virtual IContextImmutable,
                 public virtual IModelContainer,
                 public virtual IViewContainer,
                 public virtual ICommandMapper {
public:
    virtual void dispatchMessageToModels(const IMessage& message) = 0;
    virtual void dispatchMessageToViews(const IMessage& message) = 0;
};

/// Its creator files a new factory under IAppFactory first. The context does not dispose that factory.
///
/// A disposed context throws when used, but one that is disposed while it handles a message simply stops there.
class AbstractContext : public HierarchyObjectContainer, public virtual IContext {
public:
    using ICommandMapper::executeCommand, ICommandMapper::map;

    explicit AbstractContext(Ref<ContextConfigVo> config = nullptr);
    ~AbstractContext() override;

    void init() override;

    const Children& modelList() const final;
    IContext& addModel(const Ref<IModel>& model) final;
    IContext& removeModel(const Ref<IModel>& model, bool dispose = false) final;
    IContext& removeAllModels(bool dispose = false) final;

    const Children& viewList() const final;
    IContext& addView(const Ref<IView>& view) final;
    IContext& removeView(const Ref<IView>& view, bool dispose = false) final;
    IContext& removeAllViews(bool dispose = false) final;

    bool hasMapping(Enum messageType) const final;
    Ref<MappingConfig> map(Enum messageType, Class commandClass, const Value& data = {}, bool once = false,
                           bool stopOnExecute = false) final;
    ICommandMapper& unmap(Enum messageType, Class commandClass) final;
    ICommandMapper& unmapAll(Enum messageType) final;
    ICommandMapper& clear() final;
    void tryToExecuteCommand(const IMessage& message) final;
    void executeCommand(Class commandClass, const Value& data = {}) final;

    void handleMessage(const IMessage& message) override;
    bool onMessageBubbled(const IMessage& message) override;
    void dispatchMessageToModels(const IMessage& message) override;
    void dispatchMessageToViews(const IMessage& message) override;

    /// A message forwarded by an outer context reaches all models and views, then the commands, but no listener.
    void dispatchMessageToChildren(const IMessage& message) override;

    /// Its models and views name the context as their parent, so a container that takes one over asks it here.
    IHierarchyObjectContainer& remove(Ref<IHierarchyObject> child, bool dispose = false) override;

    void dispose() override;

protected:
    void release() override;

    Autowired<IAppFactory> factory{this};
    Autowired<ContextConfigVo> config{this, Optional};

private:
    void forward(const IMessage& message, bool toModels, bool toViews);
    void requireAlive() const;
    IModelContainer& models() const;
    IViewContainer& views() const;
    ICommandMapper& commands() const;

    Ref<ContextConfigVo> givenConfig;
    Ref<IModelContainer> modelContainer;
    Ref<IViewContainer> viewContainer;
    Ref<ICommandMapper> commandTable;
};

} // namespace framework
