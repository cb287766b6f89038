/// libFuzzer's entry points. After the program's own two arguments come libFuzzer's: a corpus folder, or inputs to run.
#include "app/Prelude.h"
#include "escape/commands/CommandAliases.h"
#include "escape/models/commandsData/CommandDataListVo.h"
#include "fuzz/JsonMutator.h"
#include "platform/Runtime.h"
#include "platform/io/Files.h"

extern "C" size_t LLVMFuzzerMutate(std::uint8_t* data, size_t size, size_t maxSize);

namespace fuzz {
namespace {

// Set once at the start and read by the later callbacks, to which libFuzzer passes only data.
Reader chosen;
List soundDocuments;

Reader readerNamed(std::string_view name) {
    // The lists live only as long as this loop, so the reader is returned as a copy.
    for (const auto& readers : {levelReaders(), gameReaders()})
        if (const auto found = ranges::find(readers, name, &Reader::name); found != readers.end())
            return *found;
    throw Error("There is no reader '{}'", name);
}

Value jsonOrNone(std::string_view text) {
    try {
        return parseJson(text);
    } catch (const Error&) {
        return {};
    }
}

void startEngine(const std::filesystem::path& appFolder, const std::filesystem::path& dataFolder) {
    // Never destroyed: libFuzzer leaves through exit(), when the statics that a runtime needs may be gone.
    static const auto* game = new Runtime({.appDir = appFolder, .dataDir = dataFolder, .offScreen = true, .seed = 1});
    std::ignore = game;
    app::registerAllClasses();
    // Built from the class registry, so the classes have to be registered first.
    const auto commands = make<CommandDataListVo>(ClassRegistry::instance());
    for (const CommandDataVo& command : commands->list())
        CommandAliases::instance().add(command.alias, command.commandClass);
    Log::redirect([](LogChannel, const std::string&) {});
}

void sow(const std::filesystem::path& corpus) {
    // Every seed goes into the corpus folder, but only those that parse as JSON become vocabulary
    // for the mutator. Names count from seed-1, so a new run writes over the same files.
    for (int number = 0; const std::string& seed : chosen.seeds()) {
        if (Value document = jsonOrNone(seed); document.present())
            soundDocuments.push_back(std::move(document));
        writeFile(corpus / formatText("seed-{}", ++number), seed);
    }
}

} // namespace
} // namespace fuzz

using namespace fuzz;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) try {
    char** arguments = *argv;
    // The count includes the program's own name, so four means that all three arguments are there.
    if (*argc < 4)
        throw Error("Usage: larkmont-fuzz APP_FOLDER READER (CORPUS_FOLDER | INPUT) [-OPTION=VALUE...]");
    chosen = readerNamed(arguments[2]);
    // Each reader has its own data folder: a program run as ./fuzz with the reader cloud uses
    // ./fuzz-data/cloud. The engine must run before sow, whose seeds come from its asset folder.
    startEngine(arguments[1], formatText("{}-data/{}", arguments[0], chosen.name));
    if (std::filesystem::is_directory(arguments[3]))
        sow(arguments[3]);
    // The name moves up to stand before libFuzzer's own arguments: fuzz, app, cloud, corpus
    // becomes fuzz, corpus, and a count of 4 becomes 2.
    arguments[2] = arguments[0];
    *argv += 2;
    *argc -= 2;
    return 0;
} catch (const Error& error) {
    // startEngine may already have silenced the log, and this failure has to be seen.
    Log::redirect({});
    logFailure(error.what());
    std::exit(EXIT_FAILURE);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) try {
    // Only an Error is caught here. Any other exception leaves the function and stops the run as a
    // finding.
    chosen.read(asText({data, size}));
    return 0;
} catch (const Error&) {
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(std::uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    // Three seeds in four change the JSON structure, and the fourth changes bytes, which also
    // yields malformed text.
    const bool byStructure = seed % 4 != 0;
    if (const Value document = byStructure ? jsonOrNone(asText({data, size})) : Value(); document.present()) {
        const std::string text = toJson(JsonMutator(soundDocuments, seed).mutate(document));
        // A result longer than the buffer is dropped, and the bytes, still untouched, go to
        // libFuzzer's own mutator, as do inputs that are not JSON.
        if (text.size() <= maxSize)
            return ranges::copy(text, data).out - data;
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}
