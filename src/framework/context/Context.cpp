/*
 * Joins a model container, a view container and a command table behind one object and routes
 * messages between them. init() must run after injection and before any other use, since it
 * creates all three. Calls then pass through models(), views() or commands(), which throw once the
 * context is disposed. A listener, command or child may dispose the context in the middle of a
 * message, so handling checks again before each further step.
 */
#include "framework/context/Context.h"

#include "base/Error.h"
#include "framework/command/CommandMapper.h"

namespace framework {

Ref<ContextConfigVo> ContextConfigVoBuilder::build() const {
    return make<ContextConfigVo>(*this);
}

AbstractContext::AbstractContext(Ref<ContextConfigVo> config) : givenConfig(std::move(config)) {}
AbstractContext::~AbstractContext() = default;

void AbstractContext::init() {
    // An injected configuration wins over the constructor's, and the builder's defaults serve when
    // there is neither.
    if (!config)
        config = givenConfig ? givenConfig : ContextConfigVoBuilder().build();
    // Filed before the first getInstance() below, because CommandMapper has a required IAppFactory
    // field that this same factory must fill.
    factory->mapToValue<IAppFactory>(factory);

    add(modelContainer = factory->getInstance<ModelContainer>());
    add(viewContainer = factory->getInstance<ViewContainer>());
    commandTable = factory->getInstance<CommandMapper>();
}

const Children& AbstractContext::modelList() const {
    return models().modelList();
}

IContext& AbstractContext::addModel(const Ref<IModel>& model) {
    models().addModel(model);
    // Called after the container has taken the model, so that the context is the parent that
    // remains.
    becomeParentOf(*model);
    return *this;
}

IContext& AbstractContext::removeModel(const Ref<IModel>& model, bool dispose) {
    models().removeModel(model, dispose);
    return *this;
}

IContext& AbstractContext::removeAllModels(bool dispose) {
    models().removeAllModels(dispose);
    return *this;
}

const Children& AbstractContext::viewList() const {
    return views().viewList();
}

IContext& AbstractContext::addView(const Ref<IView>& view) {
    views().addView(view);
    becomeParentOf(*view);
    return *this;
}

IContext& AbstractContext::removeView(const Ref<IView>& view, bool dispose) {
    views().removeView(view, dispose);
    return *this;
}

IContext& AbstractContext::removeAllViews(bool dispose) {
    views().removeAllViews(dispose);
    return *this;
}

bool AbstractContext::hasMapping(Enum messageType) const {
    return commands().hasMapping(messageType);
}

Ref<MappingConfig> AbstractContext::map(Enum messageType, Class commandClass, const Value& data, bool once,
                                        bool stopOnExecute) {
    return commands().map(messageType, commandClass, data, once, stopOnExecute);
}

// Returns the table's result rather than this context, unlike addModel() and its kind.
ICommandMapper& AbstractContext::unmap(Enum messageType, Class commandClass) {
    return commands().unmap(messageType, commandClass);
}

ICommandMapper& AbstractContext::unmapAll(Enum messageType) {
    return commands().unmapAll(messageType);
}

ICommandMapper& AbstractContext::clear() {
    return commands().clear();
}

void AbstractContext::tryToExecuteCommand(const IMessage& message) {
    commands().tryToExecuteCommand(message);
}

void AbstractContext::executeCommand(Class commandClass, const Value& data) {
    commands().executeCommand(commandClass, data);
}

void AbstractContext::handleMessage(const IMessage& message) {
    requireAlive();
    // A listener or command may drop the last outside reference, and members are still read after
    // that.
    const auto keepAlive = owningPointer();
    HierarchyObjectContainer::handleMessage(message);
    if (!isDisposed())
        tryToExecuteCommand(message);

    const auto& switches = config->switches;
    // With the default switches, a model's message and a view's message both go to the views only.
    // A message whose target is neither is not forwarded.
    if (message.target()->isModel())
        forward(message, switches.forwardMessageFromModelsToModels, switches.forwardMessageFromModelsToViews);
    else if (message.target()->isView())
        forward(message, switches.forwardMessageFromViewsToModels, switches.forwardMessageFromViewsToViews);
}

void AbstractContext::forward(const IMessage& message, bool toModels, bool toViews) {
    if (toModels && !isDisposed())
        dispatchMessageToModels(message);
    // Tested again because a model may have disposed the context during the dispatch above.
    if (toViews && !isDisposed())
        dispatchMessageToViews(message);
}

bool AbstractContext::onMessageBubbled(const IMessage& message) {
    handleMessage(message);
    return false;
}

void AbstractContext::dispatchMessageToModels(const IMessage& message) {
    models().dispatchMessageToChildren(message);
}

void AbstractContext::dispatchMessageToViews(const IMessage& message) {
    views().dispatchMessageToChildren(message);
}

// The switches are not consulted here, and the commands run after the children, whereas
// handleMessage() runs them before it forwards.
void AbstractContext::dispatchMessageToChildren(const IMessage& message) {
    requireAlive();
    HierarchyObjectContainer::dispatchMessageToChildren(message);
    if (!isDisposed())
        tryToExecuteCommand(message);
}

IHierarchyObjectContainer& AbstractContext::remove(Ref<IHierarchyObject> child, bool dispose) {
    // The containers are read directly because models() would throw after disposal, where this
    // call goes on to the base class instead.
    if (!isDisposed() && modelContainer->contains(child))
        modelContainer->remove(std::move(child), dispose);
    else if (!isDisposed() && viewContainer->contains(child))
        viewContainer->remove(std::move(child), dispose);
    else
        HierarchyObjectContainer::remove(std::move(child), dispose);
    return *this;
}

void AbstractContext::dispose() {
    // The containers are disposed while the context still counts as alive; the base call that ends
    // this comes last.
    modelContainer->dispose();
    viewContainer->dispose();
    HierarchyObjectContainer::dispose();
}

// The command table was never added as a child, unlike the two containers, so it is disposed by
// name.
void AbstractContext::release() {
    commandTable->dispose();
}

void AbstractContext::requireAlive() const {
    if (isDisposed())
        throw Error("Context already disposed!");
}

IModelContainer& AbstractContext::models() const {
    requireAlive();
    return *modelContainer;
}

IViewContainer& AbstractContext::views() const {
    requireAlive();
    return *viewContainer;
}

ICommandMapper& AbstractContext::commands() const {
    requireAlive();
    return *commandTable;
}

} // namespace framework
