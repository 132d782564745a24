#include "core/ProgramFolder.h"
#include "core/Windows1252.h"
#include "core/WordCommandLine.h"
#include "ProgramFolderTest.h"
#include <QDir>
#include <QFile>
#include <cerrno>
#include <unistd.h>

using namespace zt;

TEST(Windows1252, UmlautsAreSingleBytesAndUnknownCharactersBecomeQuestionMarks)
{
    EXPECT_EQ(encodeWindows1252(QStringLiteral("äöüßÄÖÜ€„“–")), QByteArray("\xE4\xF6\xFC\xDF\xC4\xD6\xDC\x80\x84\x93\x96"));
    EXPECT_EQ(encodeWindows1252(QStringLiteral("a\u4E2Db\U0001F600c")), QByteArray("a?b?c"));
    // Halves of a pair that lost their partner, as a cut text may hold them.
    const QChar high(0xD83D), low(0xDE00);
    const QString text = QStringLiteral("a") + low + QStringLiteral("b") + high + QStringLiteral("c") + high + low + low;
    EXPECT_EQ(encodeWindows1252(text), QByteArray("a?b?c??"));
    const QByteArray all = [] {
        QByteArray b;
        for (int i = 0; i < 256; ++i)
            b.append(static_cast<char>(i));
        return b;
    }();
    EXPECT_EQ(encodeWindows1252(decodeWindows1252(all)), all);
}

// A file stays single-byte Windows-1252 while that can hold its text; a text with any other
// character goes to disk whole as UTF-8 after the mark, and comes back letter for letter.
TEST(FileText, WindowsTextStaysSingleBytesAndAnyOtherTextIsWholeUtf8WithTheMark)
{
    const QChar loneHalf(0xD83D);
    struct Case { QString text; QByteArray bytes; QString readBack; };
    const Case cases[] = {
        {QStringLiteral("Müller „Chor“ – 5 €"), QByteArray("M\xFCller \x84" "Chor\x93 \x96 5 \x80"), {}},
        {QStringLiteral("Şahin"), QByteArray("\xEF\xBB\xBF\xC5\x9E" "ahin"), {}},
        {QStringLiteral("Müller, Łukasz"), QByteArray("\xEF\xBB\xBFM\xC3\xBCller, \xC5\x81ukasz"), {}},
        {QStringLiteral("a\U0001F600"), QByteArray("\xEF\xBB\xBF" "a\xF0\x9F\x98\x80"), {}},
        // Single bytes that would begin like the mark; a text of its own that begins with the mark.
        {QStringLiteral("ï»¿1,\"Lea\""), QByteArray("\xEF\xBB\xBF\xC3\xAF\xC2\xBB\xC2\xBF" "1,\"Lea\""), {}},
        {QStringLiteral("ï»x"), QByteArray("\xEF\xBBx"), {}},
        {QStringLiteral("\uFEFF" "Lea"), QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF" "Lea"), {}},
        {QStringLiteral("\uFEFF\uFEFFŞ"), QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF\xEF\xBB\xBF\xC5\x9E"), {}},
        // Half of a pair is no character: it decides nothing and is lost as before.
        {QStringLiteral("a") + loneHalf + QStringLiteral("ü"), QByteArray("a?\xFC"), QStringLiteral("a?ü")},
        {QString(), QByteArray(), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(encodeFileText(c.text), c.bytes);
        EXPECT_EQ(decodeFileText(c.bytes), c.readBack.isNull() ? c.text : c.readBack);
    }
}

TEST(FileText, OnlyTheWholeMarkAtTheStartMakesAFileUtf8)
{
    struct Case { QByteArray bytes; QString text; };
    const Case cases[] = {
        {QByteArray("\xEF\xBB\xBF"), QString()},
        {QByteArray("\xEF\xBB" "x"), QStringLiteral("ï»x")},
        {QByteArray("x\xEF\xBB\xBF"), QStringLiteral("xï»¿")},
        // Bytes that are no UTF-8 become the stand-in that readers take for damage.
        {QByteArray("\xEF\xBB\xBF" "a\x80" "b\xC3"), QStringLiteral("a\uFFFDb\uFFFD")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(decodeFileText(c.bytes), c.text) << c.bytes.toHex().toStdString();
}

class FilesTest : public test::ProgramFolderTest {};

TEST_F(FilesTest, NamesAreMatchedWithoutRegardToCase)
{
    writeFile(QStringLiteral("Daten/Namen.Txt"), QStringLiteral("x"));
    EXPECT_TRUE(Files::exists(QStringLiteral("Daten\\Namen.txt")));
    EXPECT_TRUE(Files::exists(QStringLiteral("daten\\NAMEN.TXT")));
    ASSERT_TRUE(Files::writeText(QStringLiteral("Daten\\Namen.txt"), QStringLiteral("Müller")));
    EXPECT_EQ(QDir(path(QStringLiteral("Daten"))).entryList(QDir::Files), QStringList{QStringLiteral("Namen.Txt")});
    EXPECT_EQ(readBytes(QStringLiteral("Daten/Namen.Txt")), QByteArray("M\xFCller"));
    ASSERT_TRUE(Files::writeText(QStringLiteral("Daten\\Neu.txt"), QString()));
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("Daten/Neu.txt"))));
}

TEST_F(FilesTest, AFailedWriteIsReportedAndLeavesNoFile)
{
    EXPECT_FALSE(Files::writeText(QStringLiteral("Fehlt\\x.txt"), QStringLiteral("neu")));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Fehlt/x.txt"))));
    EXPECT_FALSE(Files::copy(QStringLiteral("Daten\\nichtda.txt"), QStringLiteral("Daten\\ziel.txt")));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Daten/ziel.txt"))));
}

// Each failure brings the cause the system gave, and the previous file stays as it was.
TEST_F(FilesTest, AFailedWriteSaysWhy)
{
    writeFile(QStringLiteral("Daten/Namen.Txt"), QStringLiteral("alt"));
    QDir().mkpath(path(QStringLiteral("Daten/Ordner.txt")));
    const QString tooLong = QStringLiteral("Daten\\") + QString(300, QLatin1Char('a')) + QStringLiteral(".txt");
    struct Case { const char* what; std::function<WriteResult()> write; WriteCause cause; };
    const std::vector<Case> cases = {
        {"name of 300 characters", [&] { return Files::writeText(tooLong, QStringLiteral("neu")); }, WriteCause::NameTooLong},
        {"missing folder", [] { return Files::writeText(QStringLiteral("Fehlt\\x.txt"), QStringLiteral("neu")); },
         WriteCause::FolderMissing},
        {"path through a file", [] { return Files::writeText(QStringLiteral("Daten\\Namen.Txt\\x.txt"), QStringLiteral("neu")); },
         WriteCause::PathThroughFile},
        {"folder through a file", [] { return Files::makeFolder(QStringLiteral("Daten\\Namen.Txt\\Sicherheit")); },
         WriteCause::PathThroughFile},
        {"folder in place of the file", [] { return Files::writeData(QStringLiteral("Daten\\Ordner.txt"), "neu"); },
         WriteCause::FolderInPlace},
        {"copy of a missing file", [] { return Files::copy(QStringLiteral("Daten\\fehlt.txt"), QStringLiteral("Daten\\z.txt")); },
         WriteCause::SourceUnreadable},
        {"copy into a missing folder", [] { return Files::copy(QStringLiteral("Daten\\Namen.Txt"), QStringLiteral("Fehlt\\z.txt")); },
         WriteCause::FolderMissing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const WriteResult result = c.write();
        EXPECT_FALSE(result);
        EXPECT_EQ(result.cause(), c.cause);
    }
    EXPECT_EQ(readBytes(QStringLiteral("Daten/Namen.Txt")), QByteArray("alt"));
    EXPECT_EQ(QDir(path(QStringLiteral("Daten"))).entryList(QDir::Files), QStringList{QStringLiteral("Namen.Txt")});
}

// Root writes into a read-only folder all the same: there the cause cannot be provoked.
TEST_F(FilesTest, AWriteIntoAReadOnlyFolderLacksPermission)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may write anywhere";
    QDir().mkpath(path(QStringLiteral("Daten/Schreibgeschützt")));
    ASSERT_TRUE(QFile::setPermissions(path(QStringLiteral("Daten/Schreibgeschützt")), QFile::ReadOwner | QFile::ExeOwner));
    const WriteResult result = Files::writeText(QStringLiteral("Daten\\Schreibgeschützt\\x.txt"), QStringLiteral("neu"));
    QFile::setPermissions(path(QStringLiteral("Daten/Schreibgeschützt")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(result.cause(), WriteCause::NoPermission);
}

// A file comes whole or not at all, and why not tells a missing file from a folder in its place and
// from a file that is there but cannot be read: a read that fails partway gives no part of the file.
TEST_F(FilesTest, AFileIsReadWholeOrNotAtAllAndWhyNotIsTold)
{
    // Larger than one read of the system takes, so that it comes in several.
    QByteArray large;
    for (int i = 0; i < 300000; ++i)
        large += static_cast<char>(i % 251);
    writeBytes(QStringLiteral("Daten/Gross.txt"), large);
    writeBytes(QStringLiteral("Daten/Gestört.txt"), large);
    writeBytes(QStringLiteral("Daten/Leer.txt"), QByteArray());
    writeFile(QStringLiteral("Daten/Namen.Txt"), QStringLiteral("Müller"));
    QDir().mkpath(path(QStringLiteral("Daten/Ordner.txt")));
    Files::setReadFailure([](const QString& p) { return p.endsWith(QStringLiteral("Gestört.txt")); }, EIO);
    struct Case { const char* path; ReadCause cause; int errorNumber; QByteArray bytes; };
    const Case cases[] = {
        {"Daten\\namen.txt", ReadCause::None, 0, QByteArray("M\xFCller")},
        {"Daten\\Gross.txt", ReadCause::None, 0, large},
        {"Daten\\Leer.txt", ReadCause::None, 0, QByteArray()},
        {"Daten\\Fehlt.txt", ReadCause::Missing, 0, QByteArray()},
        {"Fehlt\\x.txt", ReadCause::Missing, 0, QByteArray()},
        {"Daten\\Namen.Txt\\x.txt", ReadCause::Missing, 0, QByteArray()},
        {"Daten\\Ordner.txt", ReadCause::FolderInPlace, 0, QByteArray()},
        {"Daten\\Gestört.txt", ReadCause::Unreadable, EIO, QByteArray()},
    };
    for (const Case& c : cases) {
        const QString relative = QString::fromUtf8(c.path);
        SCOPED_TRACE(c.path);
        const ReadResult read = Files::read(relative);
        EXPECT_EQ(bool(read), c.cause == ReadCause::None);
        EXPECT_EQ(read.cause(), c.cause);
        EXPECT_EQ(read.errorNumber(), c.errorNumber);
        EXPECT_EQ(read.bytes(), c.bytes);
        EXPECT_EQ(Files::readData(relative), read ? std::optional(c.bytes) : std::nullopt);
        EXPECT_EQ(Files::readText(relative).has_value(), bool(read));
    }
    // A copy of it would be a part passed off as the file.
    EXPECT_EQ(Files::copy(QStringLiteral("Daten\\Gestört.txt"), QStringLiteral("Daten\\Kopie.txt")).cause(), WriteCause::SourceUnreadable);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Daten/Kopie.txt"))));
}

// What could not be read is not written over, whichever window writes it and however (whole, as
// a copy's target), until it has been read whole again.
TEST_F(FilesTest, AFileThatCouldNotBeReadIsNotWrittenOverUntilItIsReadWhole)
{
    const QString store = QStringLiteral("Daten\\AVSVspeicher.txt");
    writeFile(QStringLiteral("Daten/AVSVspeicher.txt"), QStringLiteral("Texte der Klasse"));
    writeFile(QStringLiteral("Daten/Andere.txt"), QStringLiteral("andere"));
    const QByteArray kept = readBytes(QStringLiteral("Daten/AVSVspeicher.txt"));
    bool failing = true;
    Files::setReadFailure([&failing](const QString& p) { return failing && p.endsWith(QStringLiteral("AVSVspeicher.txt")); });
    EXPECT_FALSE(Files::readText(store));
    EXPECT_EQ(Files::writeText(store, QString()).cause(), WriteCause::Unread);
    EXPECT_EQ(Files::writeData(QStringLiteral("daten\\avsvspeicher.txt"), QByteArray()).cause(), WriteCause::Unread);
    EXPECT_EQ(Files::copy(QStringLiteral("Daten\\Andere.txt"), store).cause(), WriteCause::Unread);
    EXPECT_EQ(readBytes(QStringLiteral("Daten/AVSVspeicher.txt")), kept);
    // Other files are written as ever.
    EXPECT_TRUE(Files::writeText(QStringLiteral("Daten\\Andere.txt"), QStringLiteral("neu")));

    failing = false;
    EXPECT_TRUE(Files::readText(store));
    EXPECT_TRUE(Files::writeText(store, QStringLiteral("neu")));
}

// Root reads a file without read permission all the same: there the refusal cannot be provoked.
TEST_F(FilesTest, AFileWithoutReadPermissionIsThereButUnreadable)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may read anything";
    writeFile(QStringLiteral("Daten/Namen.Txt"), QStringLiteral("x"));
    ASSERT_TRUE(QFile::setPermissions(path(QStringLiteral("Daten/Namen.Txt")), QFile::WriteOwner));
    const ReadResult read = Files::read(QStringLiteral("Daten\\Namen.Txt"));
    QFile::setPermissions(path(QStringLiteral("Daten/Namen.Txt")), QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(read.cause(), ReadCause::Unreadable);
    EXPECT_EQ(read.errorNumber(), EACCES);
}

TEST_F(FilesTest, WordCommandLinesNameADocumentOfTheProgramFolder)
{
    const WordCommand help = parseWordCommand(QStringLiteral("Winword.exe Texte\\Hilfe1.doc"));
    EXPECT_TRUE(help.valid);
    EXPECT_EQ(help.document, QStringLiteral("Texte\\Hilfe1.doc"));
    EXPECT_EQ(openDocumentOf(help.document), QStringLiteral("Texte\\Hilfe1.odt"));
    EXPECT_TRUE(help.macro.isEmpty());
    const WordCommand macro = parseWordCommand(QStringLiteral("Winword.exe ZeugnisseSchreiben.doc /mZeugnisseSchreiben"));
    EXPECT_EQ(macro.document, QStringLiteral("ZeugnisseSchreiben.doc"));
    EXPECT_EQ(macro.macro, QStringLiteral("ZeugnisseSchreiben"));
    // A hostile class name stays part of one file name; nothing outside the program folder is named.
    const WordCommand hostile = parseWordCommand(QStringLiteral("Winword.exe 3a; rm -rf ~ $(id)Zeugnisliste31.doc"));
    EXPECT_TRUE(hostile.valid);
    EXPECT_EQ(Files::resolve(hostile.document), path(QStringLiteral("3a; rm -rf ~ $(id)Zeugnisliste31.doc")));
    for (const char* invalid : {"rm -rf /", "Winword.exe ", "Winword.exe ..\\..\\etc\\passwd.doc", "Winword.exe /etc/x.doc",
                                "Winword.exe a/../../b.doc"})
        EXPECT_FALSE(parseWordCommand(QString::fromLatin1(invalid)).valid) << invalid;
}

TEST_F(FilesTest, ANameWindows1252CannotHoldReachesTheDiskAndComesBackWhole)
{
    const QString record = QStringLiteral("1,\"3a\",\"Şahin\",\"Łukasz\",\"Köln\"\r\n");
    ASSERT_TRUE(Files::writeText(QStringLiteral("Daten\\Namen.Txt"), record));
    EXPECT_EQ(readBytes(QStringLiteral("Daten/Namen.Txt")), QByteArray("\xEF\xBB\xBF") + record.toUtf8());
    EXPECT_EQ(Files::readText(QStringLiteral("Daten\\Namen.Txt")), record);
    // Written again without those letters, the file is the teacher's Windows file again.
    ASSERT_TRUE(Files::writeText(QStringLiteral("Daten\\Namen.Txt"), QStringLiteral("\"Köln\"\r\n")));
    EXPECT_EQ(readBytes(QStringLiteral("Daten/Namen.Txt")), QByteArray("\"K\xF6ln\"\r\n"));
}

TEST_F(FilesTest, TheDatedCopyOfADocumentLiesBesideItNamedByTheDay)
{
    const QDate day(2026, 12, 9);
    const std::pair<const char*, const char*> cases[] = {
        {"3aZeugnisse31.odt", "3aZeugnisse31 09.12.2026.odt"},
        {"Texte\\Hilfe1.odt", "Texte\\Hilfe1 09.12.2026.odt"},
        {"Liste", "Liste 09.12.2026"},
        {"Daten\\x.y\\Liste", "Daten\\x.y\\Liste 09.12.2026"},
    };
    for (const auto& [document, copy] : cases)
        EXPECT_EQ(datedCopyOf(QString::fromLatin1(document), day), QString::fromLatin1(copy)) << document;
    EXPECT_EQ(datedCopyOf(QStringLiteral("3aZeugnisse31.odt"), day, 2), QStringLiteral("3aZeugnisse31 09.12.2026 (2).odt"));
}
