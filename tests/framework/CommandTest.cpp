/*
 * Checks how a context turns messages into command runs: their order, the guards, where the fields
 * get their values, and what remains after an error or a disposal. The commands A, B and C append
 * their letter and id to one shared Diary, and knock bubbles KNOCKED from the wall switch and
 * returns the entries as a single string. Message data are filed in the cellar's own factory for
 * the run only, which isIdFiled verifies afterwards.
 */
#include "Cellar.h"

namespace cellar {
namespace {

using namespace support;
using enum SwitchViewMessage;

/// What the commands of a test do and have done.
struct Diary final : Object {
    std::vector<std::string> entries;
    std::function<void()> duringFirst = [] {};
};

template <char Letter>
struct WriteCommand final : AbstractCommand {
    void execute() override {
        // The hook is swapped for an empty one before it is called, so it runs once: an A started
        // from inside the hook, or by a later knock, does not set it off again.
        if (Letter == 'A')
            std::exchange(diary->duringFirst, [] {})();
        // Written after the hook, so nested commands appear in the diary before A. Without an id
        // the entry is the bare letter.
        diary->entries.push_back(Letter + *id);
    }

    Autowired<Diary> diary{this};
    Autowired<std::string> id{this, "id", Optional};
};

using A = WriteCommand<'A'>;
using B = WriteCommand<'B'>;
using C = WriteCommand<'C'>;

// Pairs of fields ask for the same name with different types, which shows which type a value is
// filed under. Being optional, those that do not match stay unset instead of failing.
struct InspectCommand final : AbstractCommand {
    Autowired<int> whole{this, "amount", Optional};
    Autowired<double> real{this, "amount", Optional};
    Autowired<ILampModel> byInterface{this, "lamp", Optional};
    Autowired<LampModel> byClass{this, "lamp", Optional};
    Autowired<SwitchViewMessage> cause{this, "cause", Optional};
};

/// A guard that cannot be made ready: nothing ever files its key.
struct KeyFitsGuards final : AbstractGuards {
    Autowired<std::string> key{this, "key"};
};

class Commands : public CellarTest {
protected:
    Commands() {
        package.add<A, B, C, InspectCommand, KeyFitsGuards>();
        // Filed in the cellar's factory and not in the fixture's, since that is the one the
        // commands are injected from.
        cellar->ownFactory().mapToValue<Diary>(diary);
    }

    /// Knocks, and tells which commands ran.
    std::string knock(const Value& data = {}) {
        diary->entries.clear();
        cellar->wallSwitch->bubbleMessage(KNOCKED, data);
        return join(diary->entries, " ");
    }

    bool isIdFiled() const { return cellar->ownFactory().hasValueMappingForType(classOf<std::string>, "id"); }

    // Built before the constructor body runs, so it relies on the classes that CellarTest has
    // registered already, not on those added above.
    Ref<CellarContext> cellar = buildCellar();
    Ref<Diary> diary = make<Diary>();
};

TEST_F(Commands, TheSwitchLightsTheLampUntilTheFuseBlows) {
    cellar->wallSwitch->flip(true);
    EXPECT_EQ(cellar->wallSwitch->label, "lit");
    // From here the guard refuses, so the second flip leaves the lamp lit.
    cellar->ownFactory().mapToValue<bool>(true, "fuseBlown");
    cellar->wallSwitch->flip(false);
    EXPECT_EQ(cellar->wallSwitch->label, "lit");
}

TEST_F(Commands, RunInOrderWithTheMessagesDataOrElseTheirOwn) {
    // The last argument makes the mapping serve one run: A answers the first knock and is missing
    // from the later ones.
    cellar->map(KNOCKED, classOf<A>, {}, true);
    cellar->map<B, C>({FLIPPED, KNOCKED}, Record{{"id", "-own"}});
    // Mapping B a second time neither adds another run nor loses its "-own" data, and the plain
    // AbstractGuards lets it pass.
    cellar->map<B>(KNOCKED).addGuards<AbstractGuards>();
    EXPECT_EQ(knock(), "A B-own C-own");
    EXPECT_EQ(knock(Record{{"id", "-sent"}}), "B-sent C-sent");
    // Even an empty record replaces the mapping's own data, unlike a knock with no data at all, so
    // the ids come out empty.
    EXPECT_EQ(knock(Record{}), "B C");
}

TEST_F(Commands, ARefusalSkipsOneMappingAndAStopEndsTheRun) {
    cellar->map<A>(KNOCKED).addGuards<FuseIsWholeGuards, AbstractGuards>();
    // The last argument ends the run after B. A is skipped because its guard reads fuseBlown from
    // the message, and C is never reached.
    cellar->map(KNOCKED, classOf<B>, {}, false, true);
    cellar->map<C>(KNOCKED);
    EXPECT_EQ(knock(Record{{"fuseBlown", true}}), "B");
}

TEST_F(Commands, DataReachAFieldOnlyByExactKind) {
    // The 3 is filed as an int, so real stays unset and reads 0. The lamp goes under its actual
    // class, although the reference is to the interface.
    cellar->executeCommand<InspectCommand>({{"amount", 3}, {"lamp", cellar->lamp}, {"cause", KNOCKED}});
    const auto seen = cellar->ownFactory().getSingleton<InspectCommand>();
    EXPECT_EQ(std::tuple(*seen->whole, *seen->real, *seen->cause), std::tuple(3, 0, KNOCKED));
    EXPECT_TRUE(seen->byClass && !seen->byInterface);

    // The command is a singleton, so seen is the same object, now injected anew: values of the
    // first run are gone, not left over.
    cellar->executeCommand<InspectCommand>({{"amount", 0.5}});
    EXPECT_EQ(std::tuple(*seen->whole, *seen->real, seen->byClass.isSet()), std::tuple(0, 0.5, false));
}

TEST_F(Commands, ARunFollowsTheTableExceptWhenItIsDropped) {
    // Changes made while A runs. Removing B or adding C affects the current run, but unmapAll
    // drops the whole table and the run goes on with the list it had, so B still follows.
    for (const auto& [change, expected] : std::vector<std::pair<std::function<void()>, std::string>>{
             {[&] { cellar->unmap(KNOCKED, classOf<B>); }, "A"},
             {[&] { cellar->map<C>(KNOCKED); }, "A B C"},
             {[&] { cellar->unmapAll(KNOCKED); }, "A B"},
         }) {
        cellar->clear().map<A, B>(KNOCKED);
        diary->duringFirst = change;
        EXPECT_EQ(knock(), expected);
    }
}

TEST_F(Commands, ACommandThatReentersItselfKeepsItsInputs) {
    cellar->map<A>(KNOCKED);
    // B is given no data and still sees the outer id. The inner A files its own and clears it
    // afterwards, so C finds none, while the outer A keeps the id injected before.
    diary->duringFirst = [&] {
        cellar->executeCommand<B>();
        cellar->executeCommand<A>({{"id", "-inner"}});
        cellar->executeCommand<C>();
    };
    EXPECT_EQ(knock(Record{{"id", "-outer"}}), "B-outer A-inner C A-outer");
}

TEST_F(Commands, AnErrorLeavesNoDataFiled) {
    cellar->map<A>(KNOCKED);
    diary->duringFirst = [] { throw Error("The stairs give way"); };
    EXPECT_EQ(errorOf([&] { knock(Record{{"id", "a"}}); }), "The stairs give way");
    EXPECT_FALSE(isIdFiled());
    // The hook is spent by now, so this error comes from filing the null lamp; the id must not
    // stay behind.
    EXPECT_EQ(errorOf([&] { knock(Record{{"id", "a"}, {"lamp", nullptr}}); }), "Cannot map type to null value!");
    EXPECT_FALSE(isIdFiled());

    // Here the failure comes earlier than any command, while the guard is being injected with a
    // key that nobody files.
    cellar->clear().map<B>(KNOCKED).addGuards<KeyFitsGuards>();
    EXPECT_THAT(errorOf([&] {
                    knock(Record{{"id", "a"}});
                }),
                HasSubstr("Instance mapping for 'String$key' not found!"));
    EXPECT_FALSE(isIdFiled());
}

TEST_F(Commands, ACommandMayDisposeItsContext) {
    cellar->map<A, B>(KNOCKED);
    diary->duringFirst = [&] { cellar->disposeWithAllChildren(); };
    // A finishes its entry after disposing the context, but B no longer starts.
    EXPECT_EQ(knock(Record{{"id", "-last"}}), "A-last");
    EXPECT_TRUE(cellar->lamp->isDisposed());
    EXPECT_EQ(errorOf([&] { cellar->numModels(); }), "Context already disposed!");
}

} // namespace
} // namespace cellar
