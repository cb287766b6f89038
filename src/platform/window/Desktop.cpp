/*
 * Opens links and runs file dialogs, leaving the steps that depend on the system to the
 * subclasses. A dialog is prepared on the calling thread, then shown on a worker, which also reads
 * or writes the chosen file. Errors from either end up in the log.
 */
#include "platform/window/Desktop.h"

#include "platform/io/Files.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view linkSchemes[]{"http://", "https://", "market://", "itms-apps://", "itms://"};

} // namespace

void Desktop::openLink(const std::string& link) {
    if (ranges::any_of(linkSchemes, [&](std::string_view scheme) { return link.starts_with(scheme); }))
        launch(link);
    else if (!link.empty())
        log(formatText("Cannot open link: {}", link));
}

// A dialog stays open for as long as the player likes, so like a request it waits on a thread of its own.
void Desktop::offerFile(const std::string& suggestedName, std::string text) {
    auto save = [dialog = fileDialog(Purpose::Save, suggestedName), text = std::move(text)](StopToken stop) {
        const fs::path file = dialog(std::move(stop));
        // An empty path means the player cancelled, and nothing is written.
        if (!file.empty())
            writeFile(file, text);
        return file;
    };
    tasks_.run(Work::Network, std::move(save), Answer<fs::path>::unowned([](Outcome<fs::path>& saved) {
                   if (!saved)
                       log(saved.error);
               }));
}

void Desktop::askForFile(Callback<const std::string&> answer) {
    using Content = std::optional<std::string>;
    auto open = [dialog = fileDialog(Purpose::Open, "")](StopToken stop) {
        const fs::path file = dialog(std::move(stop));
        // The optional tells a cancelled dialog from an empty file: the file still answers, with
        // an empty text.
        return file.empty() ? Content() : Content(asFileText(readFile(file)));
    };
    tasks_.run(Work::Network, std::move(open), Answer<Content>::unowned([answer](Outcome<Content>& content) {
                   if (!content)
                       log(content.error);
                   else if (*content)
                       answer(**content);
               }));
}

Desktop::Dialog VirtualDesktop::fileDialog(Purpose, const std::string&) {
    // The path is copied when the dialog is made, so a later change to chosenFile affects only
    // later dialogs.
    return [file = chosenFile](StopToken) { return file; };
}

} // namespace platform
