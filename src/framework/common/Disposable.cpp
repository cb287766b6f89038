/*
 * Marks an object as disposed; a repeated call is logged before it throws.
 */
#include "framework/common/Disposable.h"

#include "base/Error.h"
#include "base/Log.h"

namespace framework {

void AbstractDisposable::dispose() {
    if (disposed) {
        constexpr const char* misuse = "Object already disposed!";
        log(misuse);
        throw Error(misuse);
    }
    disposed = true;
}

} // namespace framework
