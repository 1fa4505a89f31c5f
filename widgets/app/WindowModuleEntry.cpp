#include "cli/WindowModule.h"
#include "widgets/app/RunApplication.h"

// The name is the one WindowModuleEntry gives the loader.
extern "C" __attribute__((visibility("default"))) int augurix_run_windows(int *argc, char **argv)
{
    return augurix::RunApplication(*argc, argv);
}
