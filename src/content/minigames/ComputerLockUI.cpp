/*
 * Plays a small desktop made of six panels, of which show() leaves one visible. init() binds the
 * widgets of all panels, then localize() fills in their texts, and the lock of one level item
 * decides whether the player starts at the login or on the desktop. Typed answers are compared in
 * lowercase, and a wrong password puts a refusal on the prompt's own line. The password for the
 * documents is made from the current date by the same function that makes the text of the recycle
 * bin's files, so the two follow one pattern.
 */
#include "content/minigames/ComputerLockUI.h"

namespace content {
namespace {

// The puzzle's answers, in lowercase.
constexpr std::array LOGIN_ANSWERS{"mirkol", "pendulow"};
constexpr const char* FILE_CONTENT_ANSWER = "k815";
constexpr const char* DIRECTORY_LOGIN_ANSWER_PREFIX = "remember";

constexpr const char* documentsItem = "blood_boxes";

/// In the order of Panel.
constexpr std::array panelReels{"login_container",           "main_container",
                                "trash_container",           "file_content_container",
                                "directory_login_container", "directory_container"};

std::string today() {
    const LocalDate date = runtime().environment().localDate();
    return formatText("{:02}/{:02}/{:04}", date.day, date.month, date.year);
}

/// The password of a date: the recycle bin shows old ones, from which the player works out today's.
std::string getFileContentLabelText(std::string_view date) {
    // Day 5 and month 3 arrive as "05/03/" and leave "0503" in front of the year. The zeros stay,
    // so the player has to type them too.
    return DIRECTORY_LOGIN_ANSWER_PREFIX + replaceAll(date, "/", "");
}

/// A Cyrillic К, which a player on a Russian keyboard types for the card's K and which looks the same, reads as k.
std::string lowercaseTextOf(const InputUI& input) {
    std::string text = replaceAll(replaceAll(input.textInput()->text(), "\u041a", "k"), "\u043a", "k");
    // Changes only the letters A to Z. The bytes of other UTF-8 characters lie outside that range
    // and stay as they are, which is why both cases of the Cyrillic letter are replaced above.
    for (char& letter : text) {
        if (letter >= 'A' && letter <= 'Z')
            letter += 'a' - 'A';
    }
    return text;
}

} // namespace

void ComputerLockUI::init() {
    AbstractMiniGameUI::init();
    buildLogins();
    buildDesktop();
    buildRecycleBin();
    buildDirectory();
    // Comes after the builders, as it writes to the inputs, lines and keyed widgets that they
    // bind.
    localize();
    show(documentsAreLocked() ? Panel::Login : Panel::Desktop);
}

void ComputerLockUI::buildLogins() {
    login = bindPasswordPrompt(Panel::Login, {this, &ComputerLockUI::logIn});
    // The first login has nothing to go back to, so its close button is hidden; the documents'
    // prompt keeps its own.
    reelOf(Panel::Login)->layer("pass_close")->setVisible(false);
    directoryLogin = bindPasswordPrompt(Panel::DirectoryLogin, {this, &ComputerLockUI::unlockDocuments});
    bindCloseButton(Panel::DirectoryLogin, "pass_close", Panel::Desktop);
}

void ComputerLockUI::buildDesktop() {
    // The lock is looked up at each click, so once the item is unlocked the icon leads straight to
    // the directory.
    bindTextButton(Panel::Desktop, "base_icon", "pc_game_my_documents",
                   {this, [this] { show(documentsAreLocked() ? Panel::DirectoryLogin : Panel::Directory); }});
    bindTextButton(Panel::Desktop, "trash_icon", "pc_game_recycle_bin", {this, [this] { show(Panel::RecycleBin); }});
    dateLine = bind<LabelUI>(container->reel("bottom_line"));
    dateLine->setLabel(today());
    // Stays hidden until logIn() shows it.
    dateLine->setVisible(false);
}

void ComputerLockUI::buildRecycleBin() {
    // Both folders share one handler, which tells them apart by the label that was clicked.
    bindTextButton(Panel::RecycleBin, "trash_folder_1", "pc_game_trash_first_folder",
                   {this, &ComputerLockUI::openFolder});
    bindTextButton(Panel::RecycleBin, "trash_folder_2", "pc_game_trash_second_folder",
                   {this, &ComputerLockUI::openFolder});
    bindCloseButton(Panel::RecycleBin, "trash_close", Panel::Desktop);
    fileContent = bind<LabelUI>(reelOf(Panel::FileViewer)->reel("file_content"));
    bindCloseButton(Panel::FileViewer, "content_close", Panel::RecycleBin);
}

void ComputerLockUI::buildDirectory() {
    requestInput = bindInput(Panel::Directory, "request_text_field");
    bindLabel(Panel::Directory, "request_enter_label", "pc_game_enter_request_label");
    bindTextButton(Panel::Directory, "request_enter_btn", "pc_game_enter_btn", {this, &ComputerLockUI::search});
    response = bind<LabelUI>(reelOf(Panel::Directory)->reel("response_field"));
    bindCloseButton(Panel::Directory, "content_close", Panel::Desktop);
}

/// A refusal shows on its own line under the input, so that it cannot pass for typed text; a new try clears both.
ComputerLockUI::PasswordPrompt ComputerLockUI::bindPasswordPrompt(Panel panel, MessageListener entered) {
    bindLabel(panel, "pass_label", "pc_game_enter_pass_label");
    bindTextButton(panel, "pass_enter_btn", "pc_game_enter_btn", std::move(entered));
    const auto error = bind<LabelUI>(reelOf(panel)->reel("pass_error"));
    const auto input = bindInput(panel, "pass_text");
    // Adds to the listener from bindInput(), which empties the field on the same event.
    input->addEventListener(Event::FOCUS_IN, {error.get(), [line = error.get()] { line->setLabel(""); }});
    return {input, error};
}

/// Taking the focus empties an input.
Ref<InputUI> ComputerLockUI::bindInput(Panel panel, std::string_view layer) {
    const auto input = bind<InputUI>(reelOf(panel)->reel(layer));
    input->addEventListener(Event::FOCUS_IN, {input.get(), [field = input.get()] { field->setLabel(""); }});
    return input;
}

void ComputerLockUI::bindLabel(Panel panel, std::string_view layer, const char* key) {
    // Only the key is noted here; the text itself is set by localize().
    keyedTexts.emplace_back(bind<LabelUI>(reelOf(panel)->reel(layer)), key);
}

void ComputerLockUI::bindTextButton(Panel panel, std::string_view layer, const char* key, MessageListener clicked) {
    const auto button = bind<LocalizedButtonUI>(reelOf(panel)->reel(layer));
    button->addMessageListener(UIMessage::CLICK, std::move(clicked));
    keyedTexts.emplace_back(button, key);
}

void ComputerLockUI::bindCloseButton(Panel panel, std::string_view layer, Panel previous) {
    bindButton(reelOf(panel)->layer(layer), Press::Shrinks, {this, [this, previous] { show(previous); }});
}

void ComputerLockUI::localize() {
    for (const auto& input : {login.input, directoryLogin.input, requestInput})
        input->setLabel("");
    for (const auto& line : {login.error, directoryLogin.error, response})
        line->setLabel("");
    // Keys are looked up afresh on each call, so calling this again after a change of language
    // renews the texts.
    for (const auto& [widget, key] : keyedTexts)
        widget->setLabel(localeModel->get(key));
}

Ref<ILumoReel> ComputerLockUI::reelOf(Panel panel) const {
    // The panel's value is the index, so DirectoryLogin, 4, gives "directory_login_container".
    return container->reel(panelReels[static_cast<size_t>(panel)]);
}

void ComputerLockUI::show(Panel panel) {
    // Hiding all six first means that no caller has to know which panel was open.
    for (const char* name : panelReels)
        container->layer(name)->setVisible(false);
    reelOf(panel)->canvas()->setVisible(true);
}

bool ComputerLockUI::documentsAreLocked() const {
    return item(documentsItem)->locked();
}

void ComputerLockUI::logIn() {
    // Either answer will do. The typed side is a std::string, so the comparison is by content and
    // not by pointer.
    if (ranges::find(LOGIN_ANSWERS, lowercaseTextOf(*login.input)) == LOGIN_ANSWERS.end())
        return refuse(login);
    login.error->setLabel("");
    show(Panel::Desktop);
    dateLine->setVisible(true);
}

void ComputerLockUI::openFolder(const IMessage& click) {
    // The folder's localized label serves as the date, so each translation has to write it as
    // today() does for the pattern to hold. A folder without a label shows the bare prefix.
    fileContent->setLabel(getFileContentLabelText(click.targetAs<ILabelUI>()->label().value_or("")));
    show(Panel::FileViewer);
}

void ComputerLockUI::unlockDocuments() {
    if (lowercaseTextOf(*directoryLogin.input) != getFileContentLabelText(today()))
        return refuse(directoryLogin);
    directoryLogin.error->setLabel("");
    show(Panel::Directory);
    // The message goes out only while the item is still locked.
    if (documentsAreLocked())
        dispatchMessage(MiniGameUIMessage::UNLOCK_ITEM, Record{{"id", documentsItem}});
}

void ComputerLockUI::search() {
    // Only the shown answer depends on this; a find neither unlocks nor completes anything.
    const bool found = lowercaseTextOf(*requestInput) == FILE_CONTENT_ANSWER;
    response->setLabel(localeModel->get(found ? "pc_game_user_found" : "pc_game_user_not_found"));
}

void ComputerLockUI::refuse(const PasswordPrompt& prompt) const {
    // The typed text stays in the input until it next takes the focus.
    prompt.error->setLabel(localeModel->get("pc_game_wrong_password"));
}

} // namespace content
