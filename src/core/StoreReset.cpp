/*
 * Rewrites six pupil stores so that their records hold only empty texts and zeros, and deletes the
 * .txt files of the backup folder. writeStore is handed the pupil list and a callback that fills
 * each record with the store's empty texts first, then its zeros.
 */
#include "StoreReset.h"
#include "ProgramFolder.h"
#include "PupilStores.h"

namespace zt {

namespace {
struct EmptiedStore {
    PupilStore store;
    int texts;
    int zeros;
};

// Each entry gives a store and the shape of its records. For example, AvSvChoiceStore records are
// fifteen zeros with no text, and Grade12TextStore records are eight empty texts.
const EmptiedStore EmptiedStores[] = {
    {AvSvTextStore, 2, 0},     {AvSvChoiceStore, 0, 15}, {Grade12TextStore, 8, 0},
    {Grade12LockStore, 0, 8}, {Grade34TextStore, 3, 0}, {Grade34LockStore, 0, 3},
};
} // namespace

bool RecreateStudentStores(const StudentList& students)
{
    bool all = true;
    for (const EmptiedStore& e : EmptiedStores) {
        const bool written = writeStore(e.store, students, [&e](RecordWriter& w, int) {
            for (int i = 0; i < e.texts; ++i)
                w.string(QString());
            for (int i = 0; i < e.zeros; ++i)
                w.integer(0);
        });
        // A failed store does not stop the loop: the remaining stores are still written, and the
        // result is false if any of them failed.
        all = all && written;
    }
    return all;
}

void ClearBackupFolder()
{
    // Only names ending in .txt are removed, each joined to the folder with a backslash.
    for (const QString& name : Files::filesEndingWith(BackupFolder, QStringLiteral(".txt")))
        Files::remove(BackupFolder + QLatin1Char('\\') + name);
}

} // namespace zt
