/*
 * Implements the helpers with which the tests of this folder play a level. Entering a level
 * replaces the views of the game context with one bare view, and taps, fades and mini-game endings
 * are messages sent up from it, so a level must be entered before any of them. The remaining
 * helpers read back the level, the store and the log.
 */
#include "escape/commands/game/RulesTest.h"
#include "devkit/save/LocalCacheSaveModel.h"
#include "escape/models/StoreKeys.h"
#include "escape/models/user/IUserModel.h"

namespace escape {

RulesTest::RulesTest() {
    useAssets("escape/commands/game/assets");
}

void RulesTest::enter(const std::string& levelId) {
    // The id is remembered here because both relaunching and the key of the stored record depend
    // on the level entered last.
    startLevel(playedLevel = levelId);
    console->context("game")->removeAllViews(true);
    console->context("game")->addView(screen = make<AbstractView>());
}

void RulesTest::relaunch() {
    launchGame();
    enter(playedLevel);
}

void RulesTest::leave() {
    run("do in game level_exit\nwait lobby");
}

void RulesTest::send(Enum message, const Value& data) {
    screen->bubbleMessage(message, data);
}

void RulesTest::touch(const std::string& id) {
    send(ViewViewMessage::ITEM_CLICKED, Record{{"model", item(id)}, {"id", id}});
}

void RulesTest::touchInInventory(const std::string& id) {
    send(InventoryViewMessage::ITEM_SELECT_UNSELECT, Record{{"model", item(id)}, {"id", id}});
}

void RulesTest::use(const std::string& carried, const std::string& target) {
    touchInInventory(carried);
    // A target that is already carried is tapped in the inventory, which combines the two items,
    // as with blade and handle. Any other target is tapped in the scene, as with crowbar and
    // trunk.
    item(target)->collected() ? touchInInventory(target) : touch(target);
}

void RulesTest::fade() {
    send(FadeViewMessage::FADE_IN_COMPLETE);
    wait(0.1);
}

void RulesTest::closeMiniGame(const Record& progress) {
    EXPECT_EQ(gameState(), GameState::MINIGAME_EXIT);
    fade();
    // The progress is sent before the disposal, while the closing of the mini-game is not yet
    // reported.
    send(MiniGameViewMessage::UPDATE_PROGRESS, Record{{"progressSnapshot", progress}});
    send(MiniGameViewMessage::DISPOSED);
}

void RulesTest::solveMiniGame() {
    send(MiniGameViewMessage::COMPLETE_PENDING);
    send(MiniGameViewMessage::COMPLETE);
}

Texts RulesTest::inventory() const {
    Texts ids;
    for (const auto& carried : level()->collectedItemsImmutable())
        ids.push_back(carried->id());
    // Sorted by id, so that tests need not know the order in which items were collected.
    ranges::sort(ids);
    return ids;
}

std::string RulesTest::state() const {
    // Play time grows while a test runs, so two otherwise equal snapshots would differ if it were
    // kept.
    return toJson(Record(level()->snapshot().record()).set("totalPlayTime", 0));
}

std::string RulesTest::levelKey() const {
    return storeKeys::level(playedLevel, find<IUserModel>()->id());
}

Value RulesTest::stored(const std::string& key) const {
    return find<LocalCacheSaveModel>()->load(key).snapshot();
}

void RulesTest::store(const std::string& key, const Value& record) {
    find<LocalCacheSaveModel>()->save(key, record);
}

Texts RulesTest::linesOf(const std::function<void()>& action) const {
    // Remembers the length of the log and copies what was added after it. This holds only while
    // the action does not shorten the log, and nothing is returned if the action throws.
    const auto earlier = std::ssize(logLines());
    action();
    return {logLines().begin() + earlier, logLines().end()};
}

} // namespace escape
