/*
 * Runs the level check on the folder given as the only argument and logs what it finds; any fault,
 * exception or wrong argument count makes it exit with failure.
 */
#include "base/Log.h"
#include "levels/LevelCheck.h"

#include <cstdlib>

int main(int argc, char** argv) {
    try {
        const auto faults = argc == 2 ? levels::checkLevels(argv[1])
                                      : std::vector<std::string>{"Usage: larkmont-check-levels APP_FOLDER"};
        for (const std::string& fault : faults)
            base::logFailure(fault);
        return faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        base::logFailure(error.what());
        return EXIT_FAILURE;
    }
}
