/// The game's static server, played on this machine: the promoted games' pictures come from it, so that scripts can
/// see them and tap them.
#pragma once

#include "platform/Prelude.h"

#include <filesystem>
#include <memory>

namespace drive {

/// Every picture that is asked for is of one colour, `pictureColour`, and of the size that its kind is drawn at.
class StaticServer {
public:
    static constexpr std::uint32_t pictureColour = 0xD0602A;

    /// The game is to read `appDir()`: the files of `gameAppDir`, with the static server's address set to this one's.
    explicit StaticServer(const std::filesystem::path& gameAppDir);
    ~StaticServer();

    const std::filesystem::path& appDir() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace drive
