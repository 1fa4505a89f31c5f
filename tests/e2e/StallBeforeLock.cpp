// Preloaded into the program by tests/e2e/faults.sh: stops the process (SIGSTOP) just
// before it first locks the file named by $AUGURIX_STALL_BEFORE_LOCK, as a copy that the
// system sets aside at the worst moment, after it made its lock file and before it holds
// it. Nothing else changes.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <unistd.h>

namespace {

bool namesTarget(int fd, const char *target)
{
    char link[64];
    char path[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t length = ::readlink(link, path, sizeof path - 1);
    if (length <= 0)
        return false;
    path[length] = '\0';
    return std::strcmp(path, target) == 0;
}

} // namespace

extern "C" int flock(int fd, int operation)
{
    using Flock = int (*)(int, int);
    static const auto real = reinterpret_cast<Flock>(::dlsym(RTLD_NEXT, "flock"));
    static bool stalled = false;
    const char *target = std::getenv("AUGURIX_STALL_BEFORE_LOCK");
    if (target && !stalled && namesTarget(fd, target)) {
        stalled = true;
        std::raise(SIGSTOP);
    }
    return real(fd, operation);
}
