// Prints the fortification level and the stack protector this file was compiled with.
#include <cstdio>

int main()
{
#ifdef _FORTIFY_SOURCE
    std::printf("fortify=%d", _FORTIFY_SOURCE);
#else
    std::printf("fortify=none");
#endif
#if defined(__SSP_ALL__)
    std::printf(" ssp=all\n");
#elif defined(__SSP_STRONG__)
    std::printf(" ssp=strong\n");
#elif defined(__SSP_EXPLICIT__)
    std::printf(" ssp=explicit\n");
#elif defined(__SSP__)
    std::printf(" ssp=basic\n");
#else
    std::printf(" ssp=none\n");
#endif
    return 0;
}
