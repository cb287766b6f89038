/// What the game asks of the desktop around it: the clipboard, the browser and the file dialogs.
#pragma once

#include "platform/Prelude.h"
#include "platform/io/Tasks.h"

#include <filesystem>
#include <vector>

namespace platform {

class Desktop {
public:
    explicit Desktop(Tasks& tasks) : tasks_(tasks) {}
    virtual ~Desktop() = default;

    virtual void setClipboardText(const std::string& text) = 0;

    /// Opens an http, https or store address. An empty link opens nothing; any other is refused in the log.
    void openLink(const std::string& link);

    /// Lets the player choose where to keep the text. `suggestedName` may be empty.
    void offerFile(const std::string& suggestedName, std::string text);
    /// Lets the player choose a file, and answers with its text; never when the dialog is cancelled.
    void askForFile(Callback<const std::string&> answer);

protected:
    /// Runs on a worker, and gives an empty path when the player cancels.
    using Dialog = std::function<std::filesystem::path(StopToken)>;
    enum class Purpose { Open, Save };

    virtual void launch(const std::string& link) = 0;
    virtual Dialog fileDialog(Purpose purpose, const std::string& suggestedName) = 0;

private:
    Tasks& tasks_;
};

/// The real one. Its file dialogs are those of the program zenity.
class SystemDesktop final : public Desktop {
public:
    using Desktop::Desktop;

    void setClipboardText(const std::string& text) override;

private:
    void launch(const std::string& link) override;
    Dialog fileDialog(Purpose purpose, const std::string& suggestedName) override;
};

/// The one off screen: it remembers what it was given, and its dialogs choose the file that it was told.
class VirtualDesktop final : public Desktop {
public:
    using Desktop::Desktop;

    void setClipboardText(const std::string& text) override { clipboardText = text; }

    std::string clipboardText;
    std::vector<std::string> openedLinks;
    /// While it is empty, dialogs are cancelled.
    std::filesystem::path chosenFile;

private:
    void launch(const std::string& link) override { openedLinks.push_back(link); }
    Dialog fileDialog(Purpose purpose, const std::string& suggestedName) override;
};

} // namespace platform
