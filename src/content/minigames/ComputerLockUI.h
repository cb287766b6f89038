/// A small desktop computer. It never completes: opening its documents unlocks an item of the level.
#pragma once

#include "content/Prelude.h"

#include "escape/views/ui/common/LocalizedButtonUI.h"
#include "escape/views/ui/minigame/AbstractMiniGameUI.h"

namespace content {

class ComputerLockUI final : public AbstractMiniGameUI {
public:
    void init() override;
    /// Also empties the inputs and the search's answer.
    void localize() override;

private:
    // The values index the list of reel names in the source file, so a new panel needs its name at
    // the same position there.
    enum class Panel { Login, Desktop, RecycleBin, FileViewer, DirectoryLogin, Directory };

    void buildLogins();
    void buildDesktop();
    void buildRecycleBin();
    void buildDirectory();

    // The two widgets of a password panel, kept together so that refuse() can serve both prompts.
    struct PasswordPrompt {
        Ref<InputUI> input;
        Ref<LabelUI> error;
    };

    // The listener runs when the enter button is clicked and has to check the input itself.
    PasswordPrompt bindPasswordPrompt(Panel panel, MessageListener entered);
    Ref<InputUI> bindInput(Panel panel, std::string_view layer);
    void bindLabel(Panel panel, std::string_view layer, const char* key);
    void bindTextButton(Panel panel, std::string_view layer, const char* key, MessageListener clicked);
    // The last argument is the panel that closing leads to.
    void bindCloseButton(Panel panel, std::string_view layer, Panel previous);

    Ref<ILumoReel> reelOf(Panel panel) const;
    void show(Panel panel);
    bool documentsAreLocked() const;

    void logIn();
    void openFolder(const IMessage& click);
    void unlockDocuments();
    void search();
    void refuse(const PasswordPrompt& prompt) const;

    PasswordPrompt login;
    PasswordPrompt directoryLogin;
    Ref<InputUI> requestInput;
    Ref<LabelUI> fileContent;
    Ref<LabelUI> response;
    Ref<LabelUI> dateLine;
    // Widgets with the locale keys of their texts. The keys are kept as bare pointers, so they
    // must outlive this object, as string literals do.
    std::vector<std::pair<Ref<ILabelUI>, const char*>> keyedTexts;
};

} // namespace content
