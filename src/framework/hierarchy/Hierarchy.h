/// The tree of message dispatchers: messages bubble up its parent links and are passed down to its children.
#pragma once

#include "framework/message/MessageDispatcher.h"

namespace framework {

class IHierarchyObjectImmutable : public virtual IMessageDispatcherImmutable {
public:
    virtual Ref<IHierarchyObjectContainer> parent() const = 0;
};

class IHierarchyObject : public virtual IHierarchyObjectImmutable, public virtual IMessageDispatcher {
private:
    friend class HierarchyObjectContainer;

    virtual void setParent(const Ref<IHierarchyObjectContainer>& parent) = 0;
    virtual IHierarchyObjectContainer* asContainer() { return nullptr; }
};

using Children = LiveList<Ref<IHierarchyObject>>;

bool isAmong(const Children& children, const Ref<IHierarchyObjectImmutable>& object);

class IHierarchyObjectContainerImmutable : public virtual IHierarchyObjectImmutable {
public:
    virtual const Children& children() const = 0;
    bool contains(const Ref<IHierarchyObjectImmutable>& child) const { return isAmong(children(), child); }
};

/// dispose() only detaches the children; disposeWithAllChildren() disposes the whole tree, and does not run dispose().
class IHierarchyObjectContainer : public virtual IHierarchyObjectContainerImmutable,
                                  public virtual IHierarchyObject,
                                  public virtual IBubbleMessageHandler {
public:
    /// Inserts or moves the child; -1 appends. A child of another container is taken from it.
    virtual IHierarchyObjectContainer& add(Ref<IHierarchyObject> child, int index = -1) = 0;
    virtual IHierarchyObjectContainer& remove(Ref<IHierarchyObject> child, bool dispose = false) = 0;
    virtual IHierarchyObjectContainer& removeAll(bool dispose = false) = 0;
    virtual void disposeWithAllChildren() = 0;

    /// Hands the message to every leaf below, except the branch from which it came up.
    virtual void dispatchMessageToChildren(const IMessage& message) = 0;

private:
    IHierarchyObjectContainer* asContainer() final { return this; }
};

class AbstractHierarchyObject : public MessageDispatcher, public virtual IHierarchyObject {
public:
    AbstractHierarchyObject();
    ~AbstractHierarchyObject() override;

    Ref<IHierarchyObjectContainer> parent() const final;
    void dispose() override;

protected:
    /// Neither runs on a change from one parent directly to another, nor on disposal.
    virtual void addedToHierarchy() {}
    virtual void removedFromHierarchy() {}

private:
    void setParent(const Ref<IHierarchyObjectContainer>& parent) final;
    Ref<IHierarchyObjectContainer> bubbleTarget() const final { return parent(); }

    std::weak_ptr<IHierarchyObjectContainer> parentLink;
};

class HierarchyObjectContainer : public AbstractHierarchyObject, public virtual IHierarchyObjectContainer {
public:
    HierarchyObjectContainer();
    ~HierarchyObjectContainer() override;

    const Children& children() const final { return childList; }

    IHierarchyObjectContainer& add(Ref<IHierarchyObject> child, int index = -1) override;
    IHierarchyObjectContainer& remove(Ref<IHierarchyObject> child, bool dispose = false) override;
    IHierarchyObjectContainer& removeAll(bool dispose = false) override;

    bool onMessageBubbled(const IMessage& message) override;
    void dispatchMessageToChildren(const IMessage& message) override;

    void dispose() override;
    void disposeWithAllChildren() override;

protected:
    /// Runs first on both ways of disposal: the place to release what a container holds besides its children.
    virtual void release() {}

    /// Makes this container the object's parent, so that its messages bubble here.
    void becomeParentOf(IHierarchyObject& object);

private:
    Children childList;
};

} // namespace framework
