/*
 * Reads the regions of an atlas with pugixml, in pixels or units just as the numbers stand in the
 * XML.
 */
#include "platform/display/TextureAtlas.h"

#include <pugixml.hpp>

namespace platform {

TextureAtlas::Regions TextureAtlas::parseRegions(std::string_view xml, std::string_view fileName) {
    pugi::xml_document document;
    const auto parsed = document.load_buffer(xml.data(), xml.size());
    const auto root = document.child("TextureAtlas");
    // A failed parse can still leave a root element behind, so both are tested.
    if (!parsed || !root)
        throw Error("Cannot decode {}: {}", fileName, parsed ? "it is no texture atlas" : parsed.description());

    Regions regions;
    for (const auto element : root.children("SubTexture")) {
        // A missing number reads as 0, and of two elements with the same name the later one wins.
        const auto number = [&](const char* name) { return element.attribute(name).as_double(); };
        regions[element.attribute("name").value()] = {number("x"), number("y"), number("width"), number("height")};
    }
    return regions;
}

} // namespace platform
