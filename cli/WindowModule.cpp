#include "cli/WindowModule.h"

#include "core/app/AppInfo.h"
#include "core/app/Translations.h"

#include <QCoreApplication>

#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace augurix {
namespace {

namespace fs = std::filesystem;

fs::path ProgramFolder(const char *argv0)
{
    std::error_code error;
    fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (error)
        program = fs::absolute(argv0 ? argv0 : "", error);
    return program.parent_path();
}

// Beside the program first, so a build or a copy carrying its own module uses that one;
// then where the install rule puts it, relative to the program (a relocated or unpacked
// package) and absolute. Never a build folder: in an installed program that path could
// name a place other users can write to.
std::vector<fs::path> ModulePlaces(const char *argv0)
{
    const fs::path folder = ProgramFolder(argv0);
    return {folder / AUGURIX_WINDOW_MODULE_NAME,
            (folder / AUGURIX_WINDOW_MODULE_FROM_BIN / AUGURIX_WINDOW_MODULE_NAME).lexically_normal(),
            fs::path(AUGURIX_WINDOW_MODULE_INSTALL_DIR) / AUGURIX_WINDOW_MODULE_NAME};
}

// Says why there is no window, in the user's language.
int Fail(int &argc, char **argv, const QString &text)
{
    QCoreApplication core(argc, argv);
    const Translations translations;
    std::fputs((text + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
    return 1;
}

} // namespace

int RunWindowModule(int &argc, char **argv)
{
    const std::vector<fs::path> places = ModulePlaces(argc > 0 ? argv[0] : nullptr);
    for (const fs::path &place : places) {
        std::error_code error;
        if (!fs::is_regular_file(place, error))
            continue;
        // A module that is there but does not load is reported as it is, rather than
        // passed over for an older one further down the list.
        void *module = dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);
        void *entry = module ? dlsym(module, WindowModuleEntry) : nullptr;
        if (!entry) {
            const char *reason = dlerror();
            return Fail(argc, argv,
                        QCoreApplication::translate("WindowModule", "%1 cannot open its windows: %2")
                            .arg(QStringLiteral(AUGURIX_TITLE),
                                 QString::fromLocal8Bit(reason ? reason : place.c_str())));
        }
        return reinterpret_cast<RunWindowsFunction *>(entry)(&argc, argv);
    }
    std::vector<std::string> folders;
    for (const fs::path &place : places)
        if (std::find(folders.begin(), folders.end(), place.parent_path().string()) == folders.end())
            folders.push_back(place.parent_path().string());
    std::string searched;
    for (const std::string &folder : folders)
        searched += (searched.empty() ? "" : ", ") + folder;
    return Fail(argc, argv,
                QCoreApplication::translate("WindowModule", "%1 cannot open its windows: its module %2 was "
                                                            "found in none of %3; reinstall the program.")
                    .arg(QStringLiteral(AUGURIX_TITLE), QStringLiteral(AUGURIX_WINDOW_MODULE_NAME),
                         QString::fromLocal8Bit(searched.c_str())));
}

} // namespace augurix
