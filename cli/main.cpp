#include "cli/EarlyCommands.h"
#include "cli/WindowModule.h"

int main(int argc, char **argv)
{
    // --help, --version, --today, a line that cannot be understood and a session without
    // a display all end here, before Qt looks for a display.
    if (const auto status = augurix::RunEarlyCommands(argc, argv))
        return *status;
    return augurix::RunWindowModule(argc, argv);
}
