/*
 * Runs the built baker's build command on a test source folder, with the inherited temporary
 * folder's path as its last argument.
 */
#include "support/BakedFixture.h"

#include "support/MediaFiles.h"

namespace support {

BakedFixture::BakedFixture(const std::filesystem::path& folderBelowTests) {
    runTool(base::formatText("'{}' build '{}' '{}'", (buildFolder() / "larkmont-bake").string(),
                             testSource(folderBelowTests).string(), path.string()));
}

} // namespace support
