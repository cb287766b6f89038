/// The base of the program's entry class: it shows a bar on the native stage while the program loads.
#pragma once

#include "framework/Prelude.h"
#include "platform/Application.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Shape.h"

namespace framework {

/// Hand it to Runtime::launch().
class AbstractInternalPreloader : public platform::Sprite {
public:
    void init() override;

protected:
    void reDrawPreloader(double bytesLoaded, double bytesTotal);
    void removePreloader();

    /// Called once, when the program has loaded; a subclass starts the application here.
    virtual void appLoaded();

private:
    void followLoading();
    void onProgress(platform::ProgressEvent& event);
    void onComplete();

    Ref<platform::Shape> bar;
};

} // namespace framework
