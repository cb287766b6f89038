#include "platform/window/Desktop.h"

#include <emscripten.h>

// A page opens links in a new tab of its browser. It has no file dialogs: the developer's commands that want one are
// told that the player cancelled.
namespace platform {
namespace {

// clang-format off
EM_JS(int, openInNewTab, (const char* link), {
    return window.open(UTF8ToString(link), "_blank", "noopener,noreferrer") ? 1 : 0;
});
// clang-format on

// clang-format off
EM_JS(void, copyToClipboard, (const char* text), {
    if (navigator.clipboard)
        navigator.clipboard.writeText(UTF8ToString(text)).catch(() => {});
});
// clang-format on

} // namespace

void SystemDesktop::setClipboardText(const std::string& text) {
    copyToClipboard(text.c_str());
}

void SystemDesktop::launch(const std::string& link) {
    if (!openInNewTab(link.c_str()))
        log(formatText("Cannot open link {}: the browser did not open a tab", link));
}

Desktop::Dialog SystemDesktop::fileDialog(Purpose, const std::string&) {
    log("Cannot show a file dialog: a page has none");
    return [](StopToken) { return std::filesystem::path(); };
}

} // namespace platform
