/*
 * Checks the vertices of a placement, then sorts them into one polygon per state. TransformVo
 * rejects bad state numbers, and append() relies on that to grow its list one state at a time.
 */
#include "escape/models/transform/TransformModel.h"

namespace escape {

TransformVo::TransformVo(const Value& record) : CommonVo(record) {
    int stateCount = 0;
    for (const auto& vertex : vertexList) {
        // States 0, 0, 1, 0 pass, while 0, 2 throws because only 0 or 1 may follow the first
        // vertex.
        if (vertex->state < 0 || vertex->state > stateCount)
            throw Error("a vertex of state {} stands where state {} is due", vertex->state, stateCount);
        stateCount = std::max(stateCount, vertex->state + 1);
    }
}

void TransformModel::init() {
    AbstractConfiguredModel::init();
    for (const auto& vertex : vo->vertexList)
        append(modelFactory->getInstance<IVertexModel>(vertex));
}

/// A state that has two runs of vertices keeps the later one.
void TransformModel::append(const Ref<IVertexModel>& vertex) {
    // With states 0, 1, 0 the last vertex starts a new run and clears the first polygon. The very
    // first vertex takes the branch above, so vertices.back() is never called on an empty list.
    const auto state = static_cast<size_t>(vertex->state());
    if (state == polygonsByState.size())
        polygonsByState.emplace_back();
    else if (vertex->state() != vertices.back()->state())
        polygonsByState[state].clear();
    polygonsByState[state].push_back(vertex);
    // These two lists keep every vertex, including those of a replaced run.
    vertices.push_back(vertex);
    verticesImmutable.push_back(vertex);
}

const RefList<IVertexModelImmutable>& TransformModel::getVerticesOfStateImmutable(int state) const {
    // Static, because the method returns a reference that must outlive the call.
    static const RefList<IVertexModelImmutable> none;
    return state >= 0 && state < std::ssize(polygonsByState) ? polygonsByState[state] : none;
}

Value TransformModel::snapshot() const {
    Record record{{"x", x()}, {"y", y()}, {"width", width()}, {"height", height()}, {"rotation", rotation()}};
    if (!vertices.empty())
        record.set("vertexList", snapshotsOf(vertices));
    return record;
}

} // namespace escape
