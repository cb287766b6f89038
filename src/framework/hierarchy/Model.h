/// Models hold the state. Commands change them; they announce each change with a bubbling message.
#pragma once

#include "framework/hierarchy/Hierarchy.h"

namespace framework {

// Gives the hierarchy a vocabulary for models, with read-only interfaces beside those that allow
// changes. The container interfaces add typed calls over the one child list, and the classes at
// the end join them to the shared hierarchy implementation.
class IModelImmutable : public virtual IHierarchyObjectImmutable {};

class IModel : public virtual IModelImmutable, public virtual IHierarchyObject {
public:
    bool isModel() const final { return true; }
};

class IModelContainerImmutable : public virtual IModelImmutable, public virtual IHierarchyObjectContainerImmutable {
public:
    // numModels() and containsModel() both read through this method, so an override changes their
    // answers too.
    virtual const Children& modelList() const { return children(); }
    int numModels() const { return static_cast<int>(modelList().size()); }
    bool containsModel(const Ref<IModelImmutable>& model) const { return isAmong(modelList(), model); }
};

class IModelContainer : public virtual IModelContainerImmutable,
                        public virtual IModel,
                        public virtual IHierarchyObjectContainer {
public:
    // The parameter type admits models only, but the inherited add() still takes any hierarchy
    // object.
    virtual IModelContainer& addModel(const Ref<IModel>& model);
    virtual IModelContainer& removeModel(const Ref<IModel>& model, bool dispose = false);
    virtual IModelContainer& removeAllModels(bool dispose = false);
};

class AbstractModel : public AbstractHierarchyObject, public virtual IModel {
public:
    ~AbstractModel() override;
};

// Virtual inheritance merges the shared interfaces, so HierarchyObjectContainer's methods
// implement those of IModelContainer.
class ModelContainer : public HierarchyObjectContainer, public virtual IModelContainer {
public:
    ~ModelContainer() override;
};

} // namespace framework
