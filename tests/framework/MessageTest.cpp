/*
 * Checks how messages reach listeners and travel up and between containers, and how models enter,
 * move and leave a hierarchy. Most tests write the listeners' names into heard and compare the
 * order, while Mouse counts its calls and logs each entry and exit. Several tests dispose or
 * dispatch from inside a listener, so delivery has to cope with changes made halfway through.
 */
#include "Cellar.h"

namespace cellar {
namespace {

using namespace support;
using enum SwitchViewMessage;

struct Mouse final : AbstractModel {
    void hear() { ++heard; }
    // These two hooks write a trail: "in out in " reads as added, removed, added again.
    void addedToHierarchy() override { moves += "in "; }
    void removedFromHierarchy() override { moves += "out "; }

    int heard = 0;
    std::string moves;
};

class Messages : public CellarTest {
protected:
    void note(IMessageDispatcher& dispatcher, const std::string& name) {
        // The name is captured by copy, since the listener outlives this call. Being unowned, it
        // does not go away with some other object.
        dispatcher.addMessageListener(KNOCKED, MessageListener::unowned([=, this] { heard.push_back(name); }));
    }

    std::vector<std::string> heard;
};

TEST_F(Messages, AListenerIsRegisteredOnceAndGoesWithItsOwner) {
    const auto door = make<MessageDispatcher>();
    const auto mouse = make<Mouse>();
    door->addMessageListener(KNOCKED, {mouse.get(), &Mouse::hear});
    // Registering the same owner and method again has no effect: one dispatch is heard once, and a
    // single removal leaves no listener.
    door->addMessageListener(KNOCKED, {mouse.get(), &Mouse::hear});
    door->dispatchMessage(KNOCKED);
    door->removeMessageListener(KNOCKED, {mouse.get(), &Mouse::hear});
    EXPECT_FALSE(door->hasMessageListener(KNOCKED));

    door->addMessageListener(KNOCKED, {mouse.get(), &Mouse::hear});
    mouse->dispose();
    door->dispatchMessage(KNOCKED);
    // The one call dates from the first dispatch; after its owner's disposal the listener stays
    // silent without having been removed.
    EXPECT_EQ(mouse->heard, 1);
}

TEST_F(Messages, AListenerMayDisposeAndDropItsDispatcher) {
    const auto hole = make<ModelContainer>();
    // Returns a bare pointer on purpose: the local reference ends with the lambda, leaving the
    // container's as the one that keeps the mouse alive.
    Mouse* mouse = [&] {
        const auto made = make<Mouse>();
        hole->addModel(made);
        return made.get();
    }();
    // Removes and disposes the mouse in the middle of its own dispatch. Neither its next listener
    // nor the parent may be called after that.
    mouse->addMessageListener(KNOCKED, {hole.get(), [&] { hole->removeAll(true); }});
    note(*mouse, "later listener");
    note(*hole, "parent");
    mouse->bubbleMessage(KNOCKED);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Messages, ANestedDispatchLeavesTheMessageInFlightAlone) {
    const auto hole = make<ModelContainer>();
    const auto mouse = make<Mouse>();
    hole->addModel(mouse);
    // Used on the mouse and on its parent, so a second message is sent both at the target and on
    // the way up.
    const MessageListener interrupt{mouse.get(), [&] { mouse->dispatchMessage(FLIPPED, "inner"); }};
    mouse->addMessageListener(KNOCKED, interrupt);
    hole->addMessageListener(KNOCKED, interrupt);
    // Runs after the interruption at the same container, so the data, target and previous target
    // it sees must still be those of the outer message.
    hole->addMessageListener(KNOCKED, {hole.get(), [&](const IMessage& message) {
                                           heard.push_back(message.data().toText());
                                           EXPECT_EQ(message.targetAs<Mouse>(), mouse);
                                           EXPECT_EQ(message.previousTarget(), mouse.get());
                                       }});
    mouse->bubbleMessage(KNOCKED, "outer");
    EXPECT_THAT(heard, ElementsAre("outer"));
    EXPECT_THAT(log.lines, ElementsAre("WARNING: You try to dispatch 'FLIPPED' while 'KNOCKED' is bubbling. "
                                       "Making new instance of IMessage"));
}

TEST_F(Messages, ContainersOrderMoveAndDisposeTheirChildren) {
    const auto hole = make<ModelContainer>(), nest = make<ModelContainer>();
    const auto grey = make<Mouse>(), brown = make<Mouse>();
    // Adding a child again moves it instead of duplicating it: grey goes from the front to the
    // end. With two children held, index 3 below is out of range.
    hole->add(grey).add(brown).add(grey, 2);
    EXPECT_THAT(hole->children().items(), ElementsAre(brown, grey));
    EXPECT_THAT(errorOf([&] { hole->add(nest, 3); }), HasSubstr("Invalid child index!"));

    nest->add(grey);
    // The reordering left no trace in the trail; only the change of container counts as out and
    // in.
    EXPECT_EQ(grey->moves, "in out in ");
    // Disposes nest alone. Its child grey is let go, alive and without a parent, so it can be
    // added elsewhere.
    hole->add(nest).remove(nest, true);
    EXPECT_FALSE(grey->isDisposed() || grey->parent());

    const auto deeper = make<ModelContainer>();
    hole->add(deeper);
    deeper->add(grey);
    // Unlike the removal above, this reaches children at every depth, including grey inside
    // deeper.
    hole->disposeWithAllChildren();
    EXPECT_TRUE(grey->isDisposed() && brown->isDisposed() && deeper->isDisposed());
    EXPECT_EQ(hole->numModels(), 0);
}

TEST_F(Messages, AModelMovedToAnotherContextLeavesTheFirst) {
    const auto attic = buildCellar(), cellar = buildCellar();
    const auto mouse = make<Mouse>();
    attic->addModel(mouse);
    cellar->addModel(mouse);
    // Adding to the second context is enough; the first gives the mouse up without being asked.
    EXPECT_FALSE(attic->containsModel(mouse));
    EXPECT_TRUE(cellar->containsModel(mouse));
    EXPECT_EQ(mouse->parent(), cellar);
    EXPECT_EQ(mouse->moves, "in out in ");
}

TEST_F(Messages, ContextsForwardByTheirSwitchesAndNeverBackToTheSender) {
    // The house has all four switches on and the cellar keeps the defaults, so the lists below
    // differ by context as well as by sender.
    const auto house = buildCellar(ContextConfigVoBuilder{true, true, true, true}.build());
    const auto cellar = buildCellar();
    const auto onlooker = make<MessageDispatcher>();
    house->addModel(cellar);
    cellar->lamp->registerExtraMessageHandler(onlooker);
    note(*onlooker, "onlooker");
    for (const auto& [context, name] : {std::pair(house, "house"), std::pair(cellar, "cellar")}) {
        note(*context, name);
        note(*context->lamp, name + std::string(" lamp"));
        note(*context->wallSwitch, name + std::string(" switch"));
    }

    // Each list is the exact order of delivery. From the cellar's lamp it is the lamp, its
    // context, the view there and then the onlooker, with nothing passed to the house. From the
    // house's switch it goes down into the cellar's lamp and switch, yet does not return to the
    // switch that sent it.
    for (const auto& [sender, expected] : std::vector<std::pair<Ref<IMessageDispatcher>, std::string>>{
             {cellar->wallSwitch, "cellar switch, cellar"},
             {cellar->lamp, "cellar lamp, cellar, cellar switch, onlooker"},
             {house->wallSwitch, "house switch, house, house lamp, cellar lamp, cellar switch"},
             {cellar, "cellar, cellar switch, house, house lamp, house switch"},
         }) {
        heard.clear();
        sender->bubbleMessage(KNOCKED);
        EXPECT_EQ(join(heard, ", "), expected);
    }
}

} // namespace
} // namespace cellar
