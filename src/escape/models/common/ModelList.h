/// An owner's models of one kind: in order, through both of their interfaces, and by id.
#pragma once

#include "escape/models/common/AppObjectModel.h"

namespace escape {

template <class Model, class Immutable>
class ModelList {
public:
    const Ref<Model>& append(Ref<Model> model) {
        positions.try_emplace(model->id(), static_cast<int>(writable.size()));
        readable.push_back(model);
        return writable.emplace_back(std::move(model));
    }

    /// Appends a model of the factory for each value object.
    template <class Vo>
    void build(IAppFactoryImmutable& factory, const RefList<Vo>& records) {
        for (const auto& vo : records)
            append(factory.getInstance<Model>(vo));
    }

    /// The position of the first model with the id, or -1.
    int indexOf(const std::string& id) const {
        const auto found = positions.find(id);
        return found == positions.end() ? -1 : found->second;
    }

    Ref<Model> find(const std::string& id) const {
        const int index = indexOf(id);
        return index < 0 ? nullptr : writable[index];
    }

    const RefList<Model>& all() const { return writable; }
    const RefList<Immutable>& allImmutable() const { return readable; }

private:
    RefList<Model> writable;
    RefList<Immutable> readable;
    std::unordered_map<std::string, int> positions;
};

} // namespace escape
