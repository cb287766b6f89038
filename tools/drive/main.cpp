/*
 * Hands the command line and launchGame to runDriver, whose result becomes the exit code.
 */
#include "drive/core/Program.h"
#include "drive/game/GameLines.h"

int main(int argc, char** argv) {
    return drive::runDriver(argc, argv, drive::launchGame);
}
