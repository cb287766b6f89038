/// The game's static server, played on this machine: the promoted games' pictures come from it, so that scripts can
/// see them and tap them.
#pragma once

#include "platform/Prelude.h"

#include <filesystem>
#include <memory>

namespace drive {

/// Every picture that is asked for is of one colour, `pictureColour`, and of the size that its kind is drawn at, unless
/// the folder of answers holds a file for its path. There `PATH` is the answer's body, `PATH.delay` the seconds to wait
/// before it, and `PATH.redirect` an address to send the asker on to; a path with none of these and no picture is
/// unknown.
class StaticServer {
public:
    static constexpr std::uint32_t pictureColour = 0xD0602A;

    /// The game is to read `appDir()`: the files of `gameAppDir`, with the static server's address set to this one's.
    explicit StaticServer(const std::filesystem::path& gameAppDir, std::filesystem::path answers = {});
    ~StaticServer();

    const std::filesystem::path& appDir() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace drive
