/*
 * Entry point that hands the command line to RunApplication and returns its result.
 */
#include "app/RunApplication.h"

int main(int argc, char **argv)
{
    return augurix::RunApplication(argc, argv);
}
