/*
 * Hands the platform a launch step that creates StartUp with the test console, which may be null.
 */
#include "app/StartUp.h"
#include "app/TestHook.h"
#include "platform/Runtime.h"

int main(int argc, char** argv) {
    return platform::runProgram(argc, argv,
                                [] { platform::runtime().launch(base::make<app::StartUp>(app::testConsole())); });
}
