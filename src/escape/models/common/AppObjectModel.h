/// Models whose state can be captured as a JSON-ready record, their snapshot, and restored from one.
#pragma once

#include "escape/models/common/CommonVo.h"

namespace escape {

class IAppObjectModelImmutable : public virtual IModelContainerImmutable {
public:
    virtual Value snapshot() const = 0;
};

class IAppObjectModel : public virtual IAppObjectModelImmutable, public virtual IModelContainer {
public:
    virtual IAppObjectModel& setSnapshot(const Value& record) = 0;
};

class AbstractAppObjectModelImmutable : public ModelContainer, public virtual IAppObjectModelImmutable {
public:
    AbstractAppObjectModelImmutable();
    ~AbstractAppObjectModelImmutable() override;

    /// Throws unless overridden.
    Value snapshot() const override;

protected:
    /// Makes the model's children.
    Autowired<IAppFactoryImmutable> modelFactory{this, "modelFactory"};
};

/// The snapshots of the models, in their order.
template <class Models>
List snapshotsOf(const Models& models) {
    List snapshots;
    snapshots.reserve(models.size());
    for (const auto& model : models)
        snapshots.push_back(model->snapshot());
    return snapshots;
}

} // namespace escape
