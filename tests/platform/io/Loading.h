/// A game folder with workers, and nothing else of a running game.
#pragma once

#include "platform/io/Fetcher.h"

#include <thread>

namespace platform {

class Loading : public testing::Test {
protected:
    void deliver() {
        tasks.deliver([this](const std::exception& error) { uncaught.push_back(error.what()); });
    }

    void settle() {
        while (tasks.isBusy(Work::Local) || tasks.isBusy(Work::Network)) {
            tasks.waitForLocalWork();
            deliver();
            std::this_thread::yield();
        }
    }

    support::TemporaryFolder root;
    const std::filesystem::path app = root.path / "app";
    Tasks tasks;
    Fetcher fetcher{tasks, app};
    std::vector<std::string> uncaught;
};

} // namespace platform
