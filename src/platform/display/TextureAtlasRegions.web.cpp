#include "platform/display/TextureAtlas.h"

#include <emscripten.h>

// The browser's own parser reads the atlas, at once. Its answer is one region a line, its fields between tabs, after a
// first line that is empty or gives the reason for a failure.
namespace platform {
namespace {

// clang-format off
EM_JS(int, parseAtlas, (const char* xml, int size), {
    const document = new DOMParser().parseFromString(UTF8ToString(xml, size), "text/xml");
    const root = document.documentElement;
    let answer;
    if (document.getElementsByTagName("parsererror").length)
        answer = "it is not well-formed XML\n";
    else if (!root || root.nodeName != "TextureAtlas")
        answer = "it is no texture atlas\n";
    else {
        const number = (element, name) => Number(element.getAttribute(name)) || 0;
        answer = "\n" + [...root.children].filter((element) => element.nodeName == "SubTexture")
            .map((element) => [element.getAttribute("name") || "", number(element, "x"), number(element, "y"),
                               number(element, "width"), number(element, "height")].join("\t"))
            .join("\n");
    }
    Module.larkmontAtlas = answer;
    return lengthBytesUTF8(answer) + 1;
});

EM_JS(void, takeAtlas, (char* buffer, int size), {
    stringToUTF8(Module.larkmontAtlas, buffer, size);
    Module.larkmontAtlas = null;
});
// clang-format on

} // namespace

TextureAtlas::Regions TextureAtlas::parseRegions(std::string_view xml, std::string_view fileName) {
    std::string answer(static_cast<std::size_t>(parseAtlas(xml.data(), static_cast<int>(xml.size()))), '\0');
    takeAtlas(answer.data(), static_cast<int>(answer.size()));
    answer.pop_back();
    const auto lines = split(answer, '\n');
    if (!lines.front().empty())
        throw Error("Cannot decode {}: {}", fileName, lines.front());

    Regions regions;
    for (std::size_t index = 1; index < lines.size(); ++index) {
        const auto fields = split(lines[index], '\t');
        if (fields.size() != 5)
            continue;
        const auto number = [&](std::size_t field) { return std::strtod(fields[field].c_str(), nullptr); };
        regions[fields[0]] = {number(1), number(2), number(3), number(4)};
    }
    return regions;
}

} // namespace platform
