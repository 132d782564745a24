/*
 * Gives each test a program folder in its own temporary directory, with helpers to write and read
 * files there as the program stores them. SetUp points Files at that folder, clears injected read
 * and write failures, creates Daten and collects every file problem report in the problems deque.
 * expectProblem consumes the reports front to back, and TearDown fails the test for each report
 * still left. Writes go straight through path(), while reads and fileExists go through Files.
 * PrintTo lets gtest show FileProblem values by name.
 */
#include "ProgramFolderTest.h"
#include "core/ProgramFolder.h"
#include "core/Windows1252.h"
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <ostream>

namespace zt::test {

void ProgramFolderTest::SetUp()
{
    // If the temporary directory could not be made, the ASSERT ends SetUp before anything points
    // into it.
    ASSERT_TRUE(dir.isValid());
    Files::setProgramFolder(dir.path());
    // Failures injected by an earlier test are cleared before this one starts.
    Files::setWriteFailure(nullptr);
    Files::setReadFailure(nullptr);
    QDir(dir.path()).mkpath(QStringLiteral("Daten"));
    // Reports are queued in the order they arrive, which is the order expectProblem checks them
    // in.
    installFileProblemSink([this](const FileProblemReport& r) { problems.push_back(r); });
}

void ProgramFolderTest::TearDown()
{
    // Each report left unexpected becomes its own failure, showing the enum's number and the path.
    for (const FileProblemReport& r : problems)
        ADD_FAILURE() << "unexpected file problem " << static_cast<int>(r.problem) << " with " << r.path.toStdString();
    // The failure hooks are cleared again so that hooks set in this test do not reach the next
    // one.
    Files::setWriteFailure(nullptr);
    Files::setReadFailure(nullptr);
}

void ProgramFolderTest::installShippedData()
{
    const QString source = QStringLiteral(ZT_DATA_DIR);
    // Hidden files are copied too, and subfolders are recreated under the same relative path.
    QDirIterator it(source, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString from = it.next();
        const QString to = dir.path() + QLatin1Char('/') + QDir(source).relativeFilePath(from);
        QDir().mkpath(QFileInfo(to).path());
        // QFile::copy does not overwrite an existing file, so the target is removed first.
        QFile::remove(to);
        ASSERT_TRUE(QFile::copy(from, to)) << to.toStdString();
        // Giving the owner read and write access lets tests change or delete copies of read-only
        // sources.
        QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner);
    }
    // The report template, made by the build from its sources, as run.sh installs it beside the data.
    const QString templateTo = dir.path() + QStringLiteral("/ZeugnisseSchreiben.ott");
    QFile::remove(templateTo);
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZT_TEMPLATE_FILE), templateTo));
    QFile::setPermissions(templateTo, QFile::ReadOwner | QFile::WriteOwner);
}

void ProgramFolderTest::writeFile(const QString& relativePath, const QString& text)
{
    // Encoding to Windows-1252 gives the bytes the program expects on disk.
    writeBytes(relativePath, encodeWindows1252(text));
}

void ProgramFolderTest::writeNamedBlocks(const QString& name, const QString& prefix, int columns, int rows)
{
    QString text;
    // For example, prefix "sp" with 2 columns and 1 row writes 1,"sp1r0","sp2r0" and CRLF. Row
    // numbers start at 1, while the row index in cells starts at 0.
    for (int row = 0; row < rows; ++row) {
        text += QString::number(row + 1);
        for (int column = 1; column <= columns; ++column)
            text += columns == 1 ? QStringLiteral(",\"%1%2\"").arg(prefix).arg(row)
                                 : QStringLiteral(",\"%1%2r%3\"").arg(prefix).arg(column).arg(row);
        text += QStringLiteral("\r\n");
    }
    writeFile(QStringLiteral("Daten/") + name, text);
}

void ProgramFolderTest::writeTwoClubMembers(const QString& className)
{
    const QString clubs[4] = {QStringLiteral("Schach für Fortgeschrittene und Turnierspieler"),
                              QStringLiteral("Theater und Darstellendes Spiel mit Aufführung"),
                              QStringLiteral("Naturforscher im Schulgarten und am Schulteich"),
                              QStringLiteral("Musik und Bewegung in der Gruppe mit Instrumenten")};
    // %1 is the class and %2 to %5 are Emre's clubs; Anna has "Chor" and three empty club cells.
    writeFile(QStringLiteral("Daten/Namen.Txt"),
              QStringLiteral("1,\"%1\",\"Meier\",\"Anna\",\"w\",\"05.03.2017\",\"Chor\",\"\",\"\",\"\",\"Ort\"\r\n"
                             "2,\"%1\",\"Kaya\",\"Emre\",\"m\",\"11.11.2016\",\"%2\",\"%3\",\"%4\",\"%5\",\"Ort\"\r\n")
                  .arg(className, clubs[0], clubs[1], clubs[2], clubs[3]));
}

void ProgramFolderTest::replaceCell(const QString& relativePath, const QString& shipped, const QString& text)
{
    // The quotes make only a whole cell match, not text inside a longer cell.
    const QString quoted = QLatin1Char('"') + shipped + QLatin1Char('"');
    const QString before = readFile(relativePath);
    // The text must appear exactly once; otherwise the ASSERT returns before anything is written.
    ASSERT_EQ(before.count(quoted), 1) << shipped.toStdString();
    writeFile(relativePath, QString(before).replace(quoted, QLatin1Char('"') + text + QLatin1Char('"')));
}

QStringList ProgramFolderTest::backups() const
{
    // The names are sorted ignoring case; a missing folder gives an empty list.
    return QDir(path(QStringLiteral("Daten/Sicherheit"))).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
}

void ProgramFolderTest::writeBytes(const QString& relativePath, const QByteArray& bytes)
{
    const QString p = path(relativePath);
    // Parent folders are created first; WriteOnly truncates an existing file.
    QDir().mkpath(QFileInfo(p).path());
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray ProgramFolderTest::readBytes(const QString& relativePath) const
{
    // A missing or unreadable file gives an empty array, the same as an empty file.
    QFile f(Files::resolve(relativePath));
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

QString ProgramFolderTest::readFile(const QString& relativePath) const { return decodeFileText(readBytes(relativePath)); }
bool ProgramFolderTest::fileExists(const QString& relativePath) const { return Files::exists(relativePath); }

QString ProgramFolderTest::path(const QString& relativePath) const
{
    // Backslashes become slashes, so a program-style path like "Daten\Namen.Txt" works.
    return dir.path() + QLatin1Char('/') + QString(relativePath).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

void ProgramFolderTest::expectProblem(FileProblem problem, const QString& pathPart)
{
    if (problems.empty()) {
        ADD_FAILURE() << "expected a file problem with " << pathPart.toStdString() << ", none came";
        return;
    }
    // Only the oldest report is compared, so expectations must follow the order the problems
    // occurred.
    const FileProblemReport r = problems.front();
    problems.pop_front();
    EXPECT_EQ(r.problem, problem) << r.path.toStdString();
    // Either path may hold the part, which covers reports that name two files.
    EXPECT_TRUE(r.path.contains(pathPart) || r.otherPath.contains(pathPart))
        << r.path.toStdString() << " / " << r.otherPath.toStdString() << " lacks " << pathPart.toStdString();
}

} // namespace zt::test

namespace zt {
// Each enumerator is printed by name in gtest failure messages instead of as raw bytes.
void PrintTo(FileProblem problem, std::ostream* os)
{
    switch (problem) {
    case FileProblem::Missing: *os << "Missing"; return;
    case FileProblem::Damaged: *os << "Damaged"; return;
    case FileProblem::TooManyRecords: *os << "TooManyRecords"; return;
    case FileProblem::WriteFailed: *os << "WriteFailed"; return;
    case FileProblem::CopyFailed: *os << "CopyFailed"; return;
    case FileProblem::SaveFailed: *os << "SaveFailed"; return;
    case FileProblem::DocumentUnreadable: *os << "DocumentUnreadable"; return;
    case FileProblem::TemplateMissing: *os << "TemplateMissing"; return;
    case FileProblem::TemplateFolderInPlace: *os << "TemplateFolderInPlace"; return;
    case FileProblem::TemplateUnreadable: *os << "TemplateUnreadable"; return;
    case FileProblem::TemplateDamaged: *os << "TemplateDamaged"; return;
    case FileProblem::TemplateIncomplete: *os << "TemplateIncomplete"; return;
    case FileProblem::UnusableValues: *os << "UnusableValues"; return;
    }
}
} // namespace zt
