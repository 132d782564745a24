#include "ProgramFolder.h"
#include "Windows1252.h"
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zt::Files {

namespace {
QString& folder()
{
    static QString path = QDir::currentPath();
    return path;
}

// What tests make fail in place of the system.
struct Failure {
    std::function<bool(const QString&)> fails;
    int errorNumber = 0;

    bool holdsFor(const QString& absolute) const { return fails && fails(absolute); }
};

Failure& writeFailure()
{
    static Failure failure;
    return failure;
}

Failure& readFailure()
{
    static Failure failure;
    return failure;
}

// The files that were there but could not be read whole, until one is read whole again: what the
// program could not read it never writes over, since nobody knows what would be lost.
QSet<QString>& unreadFiles()
{
    static QSet<QString> files;
    return files;
}

// As ::read; for tests, a read set to fail gives what lies before `failAt` and then the error.
ssize_t readUpTo(int fd, char* into, size_t size, qint64 readSoFar, qint64 failAt)
{
    if (failAt >= 0) {
        if (readSoFar >= failAt) {
            errno = readFailure().errorNumber;
            return -1;
        }
        size = std::min(size, static_cast<size_t>(failAt - readSoFar));
    }
    return ::read(fd, into, size);
}

// The whole file or nothing: a read that fails after some of the file has come (a disk that fails,
// a share that goes away) must not pass that part off as the file.
ReadResult readBytes(const QString& absolute)
{
    const QByteArray name = QFile::encodeName(absolute);
    const auto failed = [] {
        return errno == ENOENT || errno == ENOTDIR ? ReadResult(ReadCause::Missing) : ReadResult(ReadCause::Unreadable, errno);
    };
    struct stat there {};
    if (::stat(name.constData(), &there) != 0)
        return failed();
    if (S_ISDIR(there.st_mode))
        return ReadResult(ReadCause::FolderInPlace);
    // A pipe or a device is no file of ours, and a pipe would block the read.
    if (!S_ISREG(there.st_mode))
        return ReadResult(ReadCause::Unreadable);
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return failed();
    const qint64 failAt = readFailure().holdsFor(absolute) ? there.st_size / 2 : -1;
    QByteArray bytes;
    bytes.reserve(there.st_size);
    char chunk[1 << 16];
    ssize_t got = 0;
    do {
        got = readUpTo(fd, chunk, sizeof chunk, bytes.size(), failAt);
        if (got > 0)
            bytes.append(chunk, got);
    } while (got > 0 || (got < 0 && errno == EINTR));
    const int error = errno;
    ::close(fd);
    if (got < 0)
        return ReadResult(ReadCause::Unreadable, error);
    return ReadResult(std::move(bytes));
}

// Beside the file it replaces, so that the rename stays within one folder.
const QString TemporarySuffix = QStringLiteral(".speichern~");

bool writeAll(int fd, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written == 0)
            errno = ENOSPC;
        if (written <= 0)
            return false;
        data += written;
        left -= written;
    }
    return true;
}

bool syncFolder(const QString& absoluteFolder)
{
    const int fd = ::open(QFile::encodeName(absoluteFolder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

// The cause of the call that has just failed.
WriteResult failed() { return WriteResult::fromErrorNumber(errno); }

// The new content goes to a temporary file that is synced and then renamed over the old one, and
// the folder is synced after the rename: a crash or a power loss leaves the old file or the new
// one, never a part of either.
WriteResult writeBytes(const QString& absolute, const QByteArray& bytes)
{
    if (writeFailure().holdsFor(absolute))
        return WriteResult::fromErrorNumber(writeFailure().errorNumber);
    if (unreadFiles().contains(absolute))
        return WriteResult(WriteCause::Unread);
    const QByteArray target = QFile::encodeName(absolute);
    struct stat old {};
    const bool replacing = ::stat(target.constData(), &old) == 0;
    if (replacing && !S_ISREG(old.st_mode))
        return WriteResult(S_ISDIR(old.st_mode) ? WriteCause::FolderInPlace : WriteCause::Other);
    if (replacing && ::access(target.constData(), W_OK) != 0)
        return failed();
    const QByteArray temporary = QFile::encodeName(absolute + TemporarySuffix);
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return failed();
    bool ok = writeAll(fd, bytes) && (!replacing || ::fchmod(fd, old.st_mode & 07777) == 0) && ::fsync(fd) == 0;
    WriteResult result = ok ? WriteResult() : failed();
    if (::close(fd) != 0 && result)
        result = failed();
    if (result && ::rename(temporary.constData(), target.constData()) != 0)
        result = failed();
    if (!result) {
        ::unlink(temporary.constData());
        return result;
    }
    syncFolder(QFileInfo(absolute).path());
    return result;
}
} // namespace

void setProgramFolder(const QString& absolutePath) { folder() = QDir::cleanPath(absolutePath); }
QString programFolder() { return folder(); }

QString resolve(const QString& relativePath)
{
    QString path = folder();
    const QStringList parts = QString(relativePath).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        if (part == QLatin1String("."))
            continue;
        if (part == QLatin1String("..")) {
            path = QFileInfo(path).path();
            continue;
        }
        const QString exact = path + QLatin1Char('/') + part;
        if (QFileInfo::exists(exact)) {
            path = exact;
            continue;
        }
        QString match;
        const QStringList entries = QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        for (const QString& entry : entries) {
            if (entry.compare(part, Qt::CaseInsensitive) == 0) {
                match = entry;
                break;
            }
        }
        path += QLatin1Char('/') + (match.isEmpty() ? part : match);
    }
    return path;
}

bool exists(const QString& relativePath) { return QFileInfo(resolve(relativePath)).isFile(); }
bool folderExists(const QString& relativePath) { return QFileInfo(resolve(relativePath)).isDir(); }

ReadResult read(const QString& relativePath)
{
    const QString absolute = resolve(relativePath);
    ReadResult file = readBytes(absolute);
    if (file.cause() == ReadCause::Unreadable)
        unreadFiles().insert(absolute);
    else
        unreadFiles().remove(absolute);
    return file;
}

std::optional<QByteArray> readData(const QString& relativePath)
{
    const ReadResult file = read(relativePath);
    if (!file)
        return std::nullopt;
    return file.bytes();
}

std::optional<QString> readText(const QString& relativePath)
{
    const std::optional<QByteArray> bytes = readData(relativePath);
    if (!bytes)
        return std::nullopt;
    return decodeFileText(*bytes);
}

WriteResult writeText(const QString& relativePath, const QString& text)
{
    return writeBytes(resolve(relativePath), encodeFileText(text));
}

WriteResult writeData(const QString& relativePath, const QByteArray& bytes)
{
    return writeBytes(resolve(relativePath), bytes);
}

WriteResult copy(const QString& fromRelative, const QString& toRelative)
{
    const ReadResult source = read(fromRelative);
    if (!source)
        return WriteResult(WriteCause::SourceUnreadable);
    return writeBytes(resolve(toRelative), source.bytes());
}

// Folder by folder, so that the one that could not be made gives the cause.
WriteResult makeFolder(const QString& relativePath)
{
    const QString absolute = resolve(relativePath);
    const QStringList parts = absolute.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString path;
    for (const QString& part : parts) {
        path += QLatin1Char('/') + part;
        const QByteArray name = QFile::encodeName(path);
        struct stat there {};
        if (::stat(name.constData(), &there) == 0) {
            if (!S_ISDIR(there.st_mode))
                return WriteResult(WriteCause::PathThroughFile);
            continue;
        }
        if (::mkdir(name.constData(), 0777) != 0 && errno != EEXIST)
            return failed();
    }
    return WriteResult();
}

WriteResult remove(const QString& relativePath)
{
    return ::unlink(QFile::encodeName(resolve(relativePath)).constData()) == 0 ? WriteResult() : failed();
}

void removeInterruptedSaves()
{
    QDirIterator it(folder(), {QLatin1Char('*') + TemporarySuffix}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        QFile::remove(it.next());
}

void setWriteFailure(std::function<bool(const QString& absolutePath)> fails, int errorNumber)
{
    writeFailure() = {std::move(fails), errorNumber};
}

void setReadFailure(std::function<bool(const QString& absolutePath)> fails, int errorNumber)
{
    readFailure() = {std::move(fails), errorNumber};
    unreadFiles().clear();
}

QStringList filesEndingWith(const QString& relativeFolder, const QString& suffix)
{
    QStringList found;
    const QStringList entries = QDir(resolve(relativeFolder)).entryList(QDir::Files);
    for (const QString& entry : entries)
        if (entry.endsWith(suffix, Qt::CaseInsensitive))
            found << entry;
    return found;
}

} // namespace zt::Files
