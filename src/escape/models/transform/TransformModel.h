/// The geometry of a placement: its position, size and rotation, and a touch polygon for each state.
#pragma once

#include "escape/models/transform/VertexModel.h"

namespace escape {

class TransformVo final : public CommonVo {
public:
    /// Throws unless the vertices' states begin with 0 and skip none.
    explicit TransformVo(const Value& record);

    const double x = json["x"].toNumber();
    const double y = json["y"].toNumber();
    const double width = json["width"].toNumber();
    const double height = json["height"].toNumber();
    const double rotation = json["rotation"].numberOr(0);
    const RefList<VertexVo> vertexList = readList<VertexVo>(json["vertexList"]);
};

class ITransformModelImmutable : public virtual IAppObjectModelImmutable {
public:
    /// These four are NaN when unset.
    double x() const { return config().x; }
    double y() const { return config().y; }
    double width() const { return config().width; }
    double height() const { return config().height; }
    /// In radians.
    double rotation() const { return config().rotation; }

    virtual const RefList<IVertexModelImmutable>& vertexListImmutable() const = 0;
    /// Empty for a state that has no polygon.
    virtual const RefList<IVertexModelImmutable>& getVerticesOfStateImmutable(int state) const = 0;

protected:
    virtual const TransformVo& config() const = 0;
};

class ITransformModel : public virtual ITransformModelImmutable, public virtual IAppObjectModel {
public:
    virtual const RefList<IVertexModel>& vertexList() const = 0;
};

class TransformModel final : public AbstractConfiguredModel, public virtual ITransformModel {
public:
    explicit TransformModel(Ref<TransformVo> vo) : vo(std::move(vo)) {}

    void init() override;

    const RefList<IVertexModel>& vertexList() const override { return vertices; }
    const RefList<IVertexModelImmutable>& vertexListImmutable() const override { return verticesImmutable; }
    const RefList<IVertexModelImmutable>& getVerticesOfStateImmutable(int state) const override;

    Value snapshot() const override;

private:
    const TransformVo& config() const override { return *vo; }
    void append(const Ref<IVertexModel>& vertex);

    const Ref<TransformVo> vo;
    RefList<IVertexModel> vertices;
    RefList<IVertexModelImmutable> verticesImmutable;
    std::vector<RefList<IVertexModelImmutable>> polygonsByState;
};

} // namespace escape
