/// The screen container of menus and popups: the design rectangle, fitted whole and clipped to its edges.
#pragma once

#include "devkit/ui/containers/UIContainer.h"
#include "escape/Prelude.h"

namespace escape {

class GameConstantSizeUIContainer : public ConstantSizeUIContainer {
public:
    void init() override {
        ConstantSizeUIContainer::init();
        setMask(make<Quad>(constantSize->value.width, constantSize->value.height, 0x000000));
    }

    /// It is fitted by its bounds, so what is clipped away, such as the rest of a long list, must not count.
    Rectangle boundsUnder(const Matrix& transform) const override {
        return transform.apply(ConstantSizeUIContainer::boundsUnder({}).intersected(constantSize->value));
    }
};

} // namespace escape
