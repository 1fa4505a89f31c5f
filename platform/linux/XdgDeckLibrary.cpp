#include "platform/linux/XdgDeckLibrary.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace augurix {

namespace {

const QString kDecks = QStringLiteral("/tarot/decks");

QStringList Entries(const QString &folder, QDir::Filters filters)
{
    if (folder.isEmpty())
        return {};
    return QDir(folder).entryList(filters | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

} // namespace

QStringList XdgDeckLibrary::RootsFor(const QString &dataHome, const QString &home, const QString &dataDirs)
{
    // The XDG rules: relative paths are ignored, empty values take the defaults.
    QStringList roots;
    const QString userData = dataHome.startsWith(QLatin1Char('/')) ? dataHome
                             : home.startsWith(QLatin1Char('/'))   ? home + QStringLiteral("/.local/share")
                                                                   : QString();
    if (!userData.isEmpty())
        roots.append(QDir::cleanPath(userData + kDecks));
    QStringList dirs = dataDirs.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    dirs.removeIf([](const QString &dir) { return !dir.startsWith(QLatin1Char('/')); });
    if (dirs.isEmpty())
        dirs = {QStringLiteral("/usr/local/share"), QStringLiteral("/usr/share")};
    for (const QString &dir : dirs) {
        const QString root = QDir::cleanPath(dir + kDecks);
        if (!roots.contains(root))
            roots.append(root);
    }
    return roots;
}

XdgDeckLibrary::XdgDeckLibrary()
    : m_roots(RootsFor(qEnvironmentVariable("XDG_DATA_HOME"), qEnvironmentVariable("HOME"),
                       qEnvironmentVariable("XDG_DATA_DIRS")))
{
    // Without a usable home the user has no folder of their own.
    const QString none = RootsFor(QString(), QString(), qEnvironmentVariable("XDG_DATA_DIRS")).value(0);
    if (!m_roots.isEmpty() && m_roots.first() != none)
        m_userRoot = m_roots.first();
}

QStringList XdgDeckLibrary::roots() const
{
    return m_roots;
}

QStringList XdgDeckLibrary::subfolders(const QString &folder) const
{
    return Entries(folder, QDir::Dirs);
}

QStringList XdgDeckLibrary::files(const QString &folder) const
{
    return Entries(folder, QDir::Files | QDir::System);
}

std::optional<QByteArray> XdgDeckLibrary::readFile(const QString &path, qint64 maxBytes) const
{
    // O_NONBLOCK: opening a FIFO nobody writes to would otherwise wait for ever. What is
    // not a regular file is never read.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return std::nullopt;
    std::optional<QByteArray> result;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= maxBytes) {
        QByteArray bytes(static_cast<qsizetype>(info.st_size), Qt::Uninitialized);
        qsizetype done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + done, static_cast<size_t>(bytes.size() - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            done += n;
        }
        // A file that shrank while it was read is taken as far as it went.
        bytes.truncate(done);
        result = bytes;
    }
    ::close(fd);
    return result;
}

QString XdgDeckLibrary::makeUserFolder()
{
    if (m_userRoot.isEmpty() || !QDir().mkpath(m_userRoot))
        return {};
    return m_userRoot;
}

} // namespace augurix
