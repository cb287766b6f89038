/// One point of the touch polygon of an item's state, in the coordinates of its drawing.
#pragma once

#include "escape/models/common/ConfiguredModel.h"

namespace escape {

// Pairs a vertex's configuration, read once from JSON into constants, with a model that exposes
// it. The getters go through config(), so the model keeps no copies and offers no setters.
class VertexVo final : public CommonVo {
public:
    using CommonVo::CommonVo;

    const int id = json["x"].toInt();
    const double x = json["x"].toNumber();
    const double y = json["y"].toNumber();
    // Decides which polygon the point joins; TransformVo checks its range.
    const int state = json["state"].toInt();
};

class IVertexModelImmutable : public virtual IAppObjectModelImmutable {
public:
    int id() const { return config().id; }
    double x() const { return config().x; }
    double y() const { return config().y; }
    int state() const { return config().state; }

protected:
    // The one thing an implementation supplies for the getters above.
    virtual const VertexVo& config() const = 0;
};

class IVertexModel : public virtual IVertexModelImmutable, public virtual IAppObjectModel {};

class VertexModel final : public AbstractConfiguredModel, public virtual IVertexModel {
public:
    explicit VertexModel(Ref<VertexVo> vo) : vo(std::move(vo)) {}

    // Writes x, y and state under the keys VertexVo reads them from.
    Value snapshot() const override { return Record{{"id", id()}, {"x", x()}, {"y", y()}, {"state", state()}}; }

private:
    const VertexVo& config() const override { return *vo; }

    // The shared reference keeps the configuration alive as long as the model.
    const Ref<VertexVo> vo;
};

} // namespace escape
