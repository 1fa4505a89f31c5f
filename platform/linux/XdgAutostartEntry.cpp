/*
 * Builds, writes, checks and deletes the session's start-up entry for the program. write() makes
 * the autostart folder and writes FileText to the target name plus ".new". It then flushes and
 * closes that file and renames it over the target. A failure at any step removes the temporary and
 * returns the first errno, as Failure::Opening for the folder and Failure::Setting for the file.
 * FileText passes the program and its argument through ExecArgument, which quotes, then doubles
 * percent signs, then applies the string escaping that a reader of the file undoes first.
 */
#include "platform/linux/XdgAutostartEntry.h"

#include "core/app/AppInfo.h"
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace augurix {

namespace {

// Characters that make an Exec argument need quotes.
constexpr QStringView kReserved = u" \t\n\"'\\><~|&;$*?#()`";
// Characters escaped with a backslash inside the quotes.
constexpr QStringView kEscapedInQuotes = u"\"`$\\";

// A write may take only part of the bytes, so this loops. EINTR is retried, and a return of 0,
// which would otherwise loop for ever, becomes EIO.
bool writeAll(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        done += n;
    }
    return true;
}

// mkdir -p; returns 0 or the errno of the step that failed.
int makeFolder(const QByteArray &path)
{
    // For "/a/b/c" with only /a present, the stat fails and the call recurses to /a/b and then to
    // /a, which exists; mkdir then makes /a/b and then /a/b/c. The slash > 0 test stops before the
    // empty name left of a leading slash, and EEXIST covers a folder made between the stat and the
    // mkdir.
    struct stat info {};
    if (::stat(path.constData(), &info) == 0)
        return S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
    const qsizetype slash = path.lastIndexOf('/');
    if (slash > 0) {
        if (const int error = makeFolder(path.left(slash)))
            return error;
    }
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return errno;
    return 0;
}

// The escapes every string value of a desktop entry file needs.
QString escapeStringValue(const QString &text)
{
    QString value;
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\':
            value += QStringLiteral("\\\\");
            break;
        case '\n':
            value += QStringLiteral("\\n");
            break;
        case '\t':
            value += QStringLiteral("\\t");
            break;
        case '\r':
            value += QStringLiteral("\\r");
            break;
        default:
            value += c;
        }
    }
    return value;
}

} // namespace

XdgAutostartEntry::XdgAutostartEntry(QString iconName) : m_iconName(std::move(iconName))
{
}

QString XdgAutostartEntry::folderPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/autostart");
}

QString XdgAutostartEntry::filePathFor(const QString &appName)
{
    return folderPath() + QLatin1Char('/') + appName + QStringLiteral(".desktop");
}

QString XdgAutostartEntry::ExecArgument(const QString &argument)
{
    QString quoted;
    // An empty argument is quoted so that it stays one argument instead of vanishing. For example,
    // a$b holds a reserved sign and becomes "a\$b" in quotes, and the string escaping then doubles
    // that backslash; 50% needs no quotes and becomes 50%%.
    const bool needsQuotes = argument.isEmpty() || std::any_of(argument.begin(), argument.end(),
                                                               [](QChar c) { return kReserved.contains(c); });
    if (needsQuotes) {
        quoted += QLatin1Char('"');
        for (const QChar c : argument) {
            if (kEscapedInQuotes.contains(c))
                quoted += QLatin1Char('\\');
            quoted += c;
        }
        quoted += QLatin1Char('"');
    } else {
        quoted = argument;
    }
    // A literal percent sign would read as a field code.
    quoted.replace(QLatin1Char('%'), QStringLiteral("%%"));

    // Then the escaping of every string value in the file.
    return escapeStringValue(quoted);
}

QByteArray XdgAutostartEntry::FileText(const QString &program, const QString &argument,
                                       const QString &iconName)
{
    QString text;
    text += QStringLiteral("[Desktop Entry]\n");
    text += QStringLiteral("Type=Application\n");
    text += QStringLiteral("Name=" AUGURIX_TITLE "\n");
    text += QStringLiteral("Comment=Shows the tarot card of the day\n");
    text += QStringLiteral("Exec=") + ExecArgument(program) + QLatin1Char(' ') + ExecArgument(argument) +
            QLatin1Char('\n');
    text += QStringLiteral("Icon=") + escapeStringValue(iconName) + QLatin1Char('\n');
    text += QStringLiteral("Terminal=false\n");
    // Once the program is gone (uninstalled, moved), the session skips the entry.
    text += QStringLiteral("TryExec=") + escapeStringValue(program) + QLatin1Char('\n');
    return text.toUtf8();
}

bool XdgAutostartEntry::exists(const QString &appName) const
{
    return QFileInfo::exists(filePathFor(appName));
}

AutostartEntry::Result XdgAutostartEntry::write(const QString &appName, const QString &program,
                                                const QString &argument)
{
    if (const int error = makeFolder(QFile::encodeName(folderPath())))
        return {Failure::Opening, error};

    const QByteArray target = QFile::encodeName(filePathFor(appName));
    const QByteArray temporary = target + ".new";
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return {Failure::Setting, errno};

    int error = 0;
    // The fsync comes before the rename so that, after a crash, the new name never points at bytes
    // that were not yet on disk. errno is read right after the call that failed.
    if (!writeAll(fd, FileText(program, argument, m_iconName)) || ::fsync(fd) != 0)
        error = errno;
    // A failed close is recorded only when nothing failed earlier, so the errno returned is always
    // the first one.
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(temporary.constData(), target.constData()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary.constData());
        return {Failure::Setting, error};
    }
    return {};
}

void XdgAutostartEntry::remove(const QString &appName)
{
    // An entry that is not there needs no removing.
    ::unlink(QFile::encodeName(filePathFor(appName)).constData());
}

} // namespace augurix
