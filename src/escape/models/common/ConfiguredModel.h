/// The base of models that are built from configuration alone and never restored.
#pragma once

#include "escape/models/common/AppObjectModel.h"

namespace escape {

class AbstractConfiguredModel : public AbstractAppObjectModelImmutable, public virtual IAppObjectModel {
public:
    IAppObjectModel& setSnapshot(const Value&) final { throw Error("Not implemented!"); }
};

} // namespace escape
