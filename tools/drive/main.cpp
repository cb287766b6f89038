#include "drive/core/Program.h"

int main(int argc, char** argv) {
    return drive::runDriver(argc, argv, [](drive::Driver&) {});
}
