#include "app/TestHook.h"

#include "escape/console/GameConsole.h"
#include "escape/models/state/StateModel.h"
#include "escape/views/Reach.h"
#include "platform/input/Sight.h"
#include "platform/window/Screen.h"

#include <emscripten.h>
#include <emscripten/heap.h>

// The page's script writes its question into a buffer of ours, then asks by kind, and reads the answer as JSON text.
// Points are window pixels, which are the canvas's: the script divides them by the device pixel ratio.
namespace app {
namespace {

enum class Question { Layer, Item, Inventory, Texts, Sounds, State, Command };

Ref<GameConsole> console;
std::string question;
std::string answer;

Value pointValue(const std::optional<Point>& point) {
    if (!point)
        return {};
    return Record{{"x", point->x}, {"y", point->y}};
}

Value cellPoint(const std::string& id) {
    const auto cell = reach::inventoryCell(id);
    return cell ? pointValue(sight::touchPointOf(*cell)) : Value();
}

/// How stage units land on the window: where the stage's origin is, and how many pixels a unit takes.
Value stageValue() {
    const Stage& stage = runtime().stage();
    const Point origin = stage.stageToWindow().apply(Point{0, 0});
    return Record{{"x", origin.x},
                  {"y", origin.y},
                  {"scale", stage.contentScaleFactor()},
                  {"width", stage.stageWidth()},
                  {"height", stage.stageHeight()}};
}

Value stateValue() {
    const WindowSize size = runtime().screen().size();
    const AbstractState state = console->mainState();
    const auto level = console->find<IStateModel>("game");
    const AbstractState inLevel = level ? level->currentState() : AbstractState();
    return Record{{"state", state ? Value(state.name()) : Value()},
                  {"level", inLevel ? Value(inLevel.name()) : Value()},
                  {"transition", state ? state.transitionTime() : 0.0},
                  {"width", size.width},
                  {"height", size.height},
                  {"stage", stageValue()},
                  {"drawCalls", runtime().screen().drawCalls()},
                  {"heapBytes", static_cast<double>(emscripten_get_heap_size())}};
}

/// What a line changes is drawn with the next frame, even on a still screen whose frames have stopped; that frame
/// comes after this call, whatever the line throws.
Value runCommand() {
    runtime().screen().wake();
    console->execute(question);
    return {};
}

Value answerTo(Question kind) {
    switch (kind) {
    case Question::Layer: return pointValue(sight::touchPointOfLayer(question));
    case Question::Item: return pointValue(reach::itemPoint(question));
    case Question::Inventory: return cellPoint(question);
    case Question::Texts: return sight::visibleTexts();
    case Question::Sounds: return sight::audibleSounds();
    case Question::State: return stateValue();
    case Question::Command: return runCommand();
    }
    return {};
}

// clang-format off
EM_JS(bool, pageIsForTests, (), {
    return new URLSearchParams(location.search).get("test") === "1";
});

EM_JS(void, exposeHook, (), {
    const ask = (kind, text) => {
        const size = lengthBytesUTF8(text) + 1;
        stringToUTF8(text, _larkmont_test_question(size), size);
        return JSON.parse(UTF8ToString(_larkmont_test_answer(kind)));
    };
    window.larkmontTest = {
        layer: (name) => ask(0, name),
        item: (id) => ask(1, id),
        inventory: (id) => ask(2, id),
        texts: () => ask(3, ""),
        sounds: () => ask(4, ""),
        state: () => ask(5, ""),
        run: (line) => ask(6, line),
    };
});
// clang-format on

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE char* larkmont_test_question(int size) {
    question.assign(static_cast<std::size_t>(std::max(size, 1)), '\0');
    return question.data();
}

/// An error answers as a record that names it, so that the script fails its line rather than the game its frame.
EMSCRIPTEN_KEEPALIVE const char* larkmont_test_answer(int kind) {
    question.resize(question.find('\0'));
    try {
        answer = toJson(answerTo(static_cast<Question>(kind)));
    } catch (const std::exception& error) {
        answer = toJson(Record{{"error", error.what()}});
    }
    return answer.c_str();
}
}

Ref<IAppConsole> testConsole() {
    if (!pageIsForTests())
        return nullptr;
    console = make<GameConsole>();
    exposeHook();
    return console;
}

} // namespace app
