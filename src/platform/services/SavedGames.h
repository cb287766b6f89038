/// The saved games of Android's game service.
#pragma once

#include "platform/Prelude.h"

namespace platform {

struct SavedGame {
    std::string uniqueName;
    /// Empty for a game that was never saved.
    std::string content;
    std::string description;
    int playedTime = 0;
    int progress = 0;
    /// Milliseconds since 1970, set by the service.
    double lastModified = 0;
};

class SavedGames : public virtual Object {
public:
    /// Which of two devices' conflicting saves the service keeps.
    enum class ConflictPolicy { MostRecentlyModified = 3 };

    struct Status {
        int code = 0;
        std::string message;

        bool succeeded() const { return code == 0; }
    };

    struct Events {
        Callback<> saveStarted;
        Callback<const Status&> saveEnded;
        Callback<> loadStarted;
        Callback<const Status&, const SavedGame&> loadEnded;
    };

    virtual void listen(Events events) = 0;
    virtual void save(const SavedGame& game, ConflictPolicy policy) = 0;
    virtual void load(const std::string& uniqueName) = 0;
};

} // namespace platform
