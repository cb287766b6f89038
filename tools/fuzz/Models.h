/// A model factory, and the models that one input has made with it.
#pragma once

#include "framework/factory/AppFactory.h"
#include "fuzz/Reader.h"

namespace fuzz {

class Models {
public:
    // The factory is mapped into itself, so that a model can ask for it and make further models.
    Models() { factory->mapToValue<IAppFactoryImmutable>(factory, "modelFactory"); }
    Models(const Models&) = delete;

    ~Models() {
        // Models go before the factory, which they may still need while they are disposed of.
        root->disposeWithAllChildren();
        factory->dispose();
    }

    template <class Model>
    Ref<Model> create() {
        const auto model = factory->getInstance<Model>();
        root->addModel(model);
        return model;
    }

    template <class Model, class Vo>
    Ref<Model> create(const Ref<Vo>& data) {
        // Mapped before the model is created, so that the factory can hand the data to it.
        factory->mapToValue<Vo>(data);
        return create<Model>();
    }

    const Ref<AppFactory> factory = make<AppFactory>();

private:
    const Ref<ModelContainer> root = make<ModelContainer>();
};

} // namespace fuzz
