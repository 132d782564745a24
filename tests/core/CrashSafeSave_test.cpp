/*
 * Checks that a save killed at a random moment leaves every store as either its whole old text or
 * its whole new text, and that the leftovers can be cleared afterwards. A forked child keeps
 * rewriting six stores, switching between two generations of each, until the parent kills it with
 * SIGKILL. The parent then compares each store's bytes with both generations and reads its records
 * through to the end. A second test checks that a write keeps the file's permissions and fails
 * when a folder stands where the file should be.
 */
#include "core/ProgramFolder.h"
#include "core/PupilStores.h"
#include "core/RecordFile.h"
#include "ProgramFolderTest.h"
#include <QDir>
#include <QFile>
#include <array>
#include <csignal>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

using namespace zt;

namespace {

// Stores[s] goes with versions[s] and storeText(s, …) below, so the index s picks the same store
// everywhere.
const std::array<PupilStore, 6> Stores = {PupilStore{QStringLiteral("AVSVspeicher")}, PupilStore{QStringLiteral("AVSVWahl")},
                                          PupilStore{QStringLiteral("12Speicher")},   PupilStore{QStringLiteral("12Sperre")},
                                          PupilStore{QStringLiteral("34Speicher")},   PupilStore{QStringLiteral("34Sperre")}};

// Every one of the MaxPupils slots is filled, so each store text holds one record per slot.
StudentList fullClass()
{
    StudentList list;
    list.ClassName = QStringLiteral("3a");
    list.Count = MaxPupils;
    for (int slot = 0; slot < MaxPupils; ++slot) {
        list.Slots[slot].Surname = QStringLiteral("Nachname%1").arg(slot + 1);
        list.Slots[slot].FirstName = QStringLiteral("Vorname%1").arg(slot + 1);
    }
    return list;
}

// A generation of the class's texts: each store differs between generations in content and length.
QString storeText(int store, int generation)
{
    // Generation 0 repeats each sentence once and generation 1 repeats it four times (1 + 1 * 3),
    // so the two versions differ in length and a torn write cannot match either one. The reader
    // loop below expects a key, then a string, then an integer in each record.
    return storeText(fullClass(), [&](RecordWriter& w, int slot) {
        w.string(QStringLiteral("Text %1 der Fassung %2 für Kind %3. ").arg(store).arg(generation).arg(slot).repeated(1 + generation * 3));
        w.integer(generation);
    });
}

class CrashSafeSave : public test::ProgramFolderTest {};

} // namespace

TEST_F(CrashSafeSave, AKilledSaveLeavesEveryStoreOldOrNewAndTheLeftoverIsRemoved)
{
    // versions[s][g] holds the exact bytes that store s has after a complete save of generation g.
    std::array<std::array<QByteArray, 2>, 6> versions;
    for (int s = 0; s < 6; ++s) {
        for (int g = 0; g < 2; ++g)
            versions[s][g] = storeText(s, g).toLatin1();
        // Generation 0 goes on disk first, so the child's first save, of generation 1, already
        // changes every store.
        writeBytes(Stores[s].path(), versions[s][0]);
    }
    // The fixed seed makes the kill delays, and so a failing round, come out the same on every
    // run.
    std::mt19937 random(20261210);
    std::uniform_int_distribution<int> delay(0, 6000);
    for (int round = 0; round < 1000; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child never leaves this loop and is only ended by the kill, so it never returns into
        // the test framework.
        if (child == 0) {
            // Saves the whole class again and again, alternating the two generations.
            for (int generation = 1;; generation ^= 1)
                for (int s = 0; s < 6; ++s)
                    Files::writeText(Stores[s].path(), storeText(s, generation));
        }
        ::usleep(static_cast<useconds_t>(delay(random)));
        ::kill(child, SIGKILL);
        // waitpid makes sure the child is dead before the files are read, so no write can still be
        // running during the check.
        int status = 0;
        ::waitpid(child, &status, 0);
        for (int s = 0; s < 6; ++s) {
            const QByteArray bytes = readBytes(Stores[s].path());
            ASSERT_TRUE(bytes == versions[s][0] || bytes == versions[s][1]) << "round " << round << " store " << s;
            RecordReader reader(QString::fromLatin1(bytes));
            while (!reader.atEnd()) {
                StudentKey::read(reader);
                reader.string();
                reader.integer();
            }
            ASSERT_FALSE(reader.damaged()) << "round " << round << " store " << s;
        }
    }
    // A thousand kills can leave half-written files behind; once they are removed, Daten must hold
    // only the six stores.
    Files::removeInterruptedSaves();
    const QStringList left = QDir(path(QStringLiteral("Daten"))).entryList(QDir::Files);
    EXPECT_EQ(left.size(), 6) << left.join(QLatin1Char(' ')).toStdString();
}

TEST_F(CrashSafeSave, AWriteKeepsThePermissionsAndRefusesAFolderInPlaceOfTheFile)
{
    writeFile(QStringLiteral("Daten/Namen.Txt"), QStringLiteral("alt"));
    QFile::setPermissions(path(QStringLiteral("Daten/Namen.Txt")), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    ASSERT_TRUE(Files::writeText(QStringLiteral("Daten\\Namen.Txt"), QStringLiteral("neu")));
    // Qt also reports the user bits here because the test process owns the file; the group bit set
    // earlier must still be there after the write.
    EXPECT_EQ(QFile::permissions(path(QStringLiteral("Daten/Namen.Txt"))),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup);
    QDir().mkpath(path(QStringLiteral("Daten/AGListe.txt")));
    EXPECT_FALSE(Files::writeText(QStringLiteral("Daten\\AGListe.txt"), QStringLiteral("x")));
    // A refused write must not leave any file matching *~ behind, hidden files included.
    EXPECT_TRUE(QDir(path(QStringLiteral("Daten"))).entryList({QStringLiteral("*~")}, QDir::Files | QDir::Hidden).isEmpty());
}
