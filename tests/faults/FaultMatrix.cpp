/*
 * Runs a grid of fault cells for each window row. The shipped data folder is read into memory once
 * per row, and the window's documents are preset there. Each cell restores the program folder,
 * which lies in a temporary directory, to that state and applies one fault to one path. The fault
 * either changes the file, removes it, puts a folder in its place, or installs read or write
 * failure hooks through Files. The cell then shows and drives the window, leaves it, and checks
 * the messages, the files and the opened documents. `prepare` must run before the first `restore`,
 * `restore` before `apply`, and each cell clears the hooks it installed when it ends.
 */
#include "FaultMatrix.h"
#include "common/WordLauncher.h"
#include "core/ProgramFolder.h"
#include "core/RecordFile.h"
#include "core/Windows1252.h"
#include "documents/OdtDocument.h"
#include "registry/WindowRegistry.h"
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <exception>
#include <optional>
#include <sys/stat.h>

namespace zt::test {

namespace {

// Gives the label that SCOPED_TRACE prints for a cell; a value outside the listed faults gets an
// empty string.
const char* nameOf(Fault fault)
{
    switch (fault) {
    case Fault::MissingFile: return "missing file";
    case Fault::MissingFolder: return "missing folder";
    case Fault::EmptyFile: return "empty file";
    case Fault::CutInQuotedField: return "cut in a quoted field";
    case Fault::MoreRecordsThanSlots: return "more records than slots";
    case Fault::TextForNumber: return "text for a number";
    case Fault::NotWindows1252: return "bytes that are not Windows-1252 text";
    case Fault::NotUtf8: return "bytes that are not UTF-8 text after the UTF-8 mark";
    case Fault::ReadOnlyAtSave: return "read-only at save";
    case Fault::FolderInPlace: return "folder in place of the file";
    case Fault::DiskFull: return "disk full";
    case Fault::ReadFailsPartway: return "a read that fails partway";
    }
    return "";
}

// The records of a file and their fields, as byte ranges; quotes belong to their field.
struct Field {
    qsizetype begin;
    qsizetype end;
    bool quoted;
    qsizetype length() const { return end - begin; }
};
struct Record {
    qsizetype begin;
    qsizetype end;
    std::vector<Field> fields;
};

// Splits CSV-like bytes into records and fields without copying them. A quote toggles quoted mode,
// so commas and line ends inside quotes do not split, and a doubled quote toggles twice. CR LF
// counts as one line end. A file ending with a line end yields no empty last record, and empty
// input yields no records at all.
std::vector<Record> recordsOf(const QByteArray& bytes)
{
    std::vector<Record> records;
    Record record{0, 0, {}};
    qsizetype fieldStart = 0;
    bool inQuotes = false;
    const auto endField = [&](qsizetype end) {
        // A field counts as quoted when its first byte is a quote, so the quotes stay inside its
        // range.
        record.fields.push_back({fieldStart, end, end > fieldStart && bytes.at(fieldStart) == '"'});
    };
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes.at(i);
        if (c == '"') {
            inQuotes = !inQuotes;
        } else if (!inQuotes && c == ',') {
            endField(i);
            fieldStart = i + 1;
        } else if (!inQuotes && (c == '\r' || c == '\n')) {
            endField(i);
            record.end = i;
            records.push_back(record);
            // Skips the LF of a CR LF pair, so that no empty record is made between the two bytes.
            if (c == '\r' && i + 1 < bytes.size() && bytes.at(i + 1) == '\n')
                ++i;
            record = Record{i + 1, i + 1, {}};
            fieldStart = i + 1;
        }
    }
    // A last line without a line end is kept only when bytes follow the last field start.
    if (fieldStart < bytes.size()) {
        endField(bytes.size());
        record.end = bytes.size();
        records.push_back(record);
    }
    return records;
}

// The fields of the middle record that pass the test, else those of any record.
std::vector<Field> fieldsWhere(const std::vector<Record>& records, bool quoted)
{
    std::vector<Field> found;
    const auto collect = [&](const Record& r) {
        for (const Field& f : r.fields)
            if (f.quoted == quoted && f.length() > 0)
                found.push_back(f);
    };
    // With five records the middle one is index 2. A record is used whole only if it has some
    // matching non-empty field.
    if (!records.empty())
        collect(records[records.size() / 2]);
    // Fallback: the records are tried in order until one yields a match.
    for (const Record& r : records)
        if (found.empty())
            collect(r);
    return found;
}

std::optional<Field> longestQuoted(const std::vector<Record>& records)
{
    const std::vector<Field> quoted = fieldsWhere(records, true);
    if (quoted.empty())
        return std::nullopt;
    // Of equally long fields, max_element keeps the first.
    return *std::max_element(quoted.begin(), quoted.end(),
                             [](const Field& a, const Field& b) { return a.length() < b.length(); });
}

// The file's bytes as the fault leaves them; nothing where the fault cannot happen to this file.
std::optional<QByteArray> damaged(Fault fault, QByteArray bytes, int recordSlots)
{
    const std::vector<Record> records = recordsOf(bytes);
    switch (fault) {
    case Fault::EmptyFile:
        return QByteArray();
    case Fault::CutInQuotedField: {
        const std::optional<Field> f = longestQuoted(records);
        if (!f)
            return std::nullopt;
        // Cuts halfway into the field's text, inside its quotes. For example, a field `"Anna"` at
        // begin 4 has length 6, so left(4+1+2) = left(7) keeps the opening quote and "An".
        return bytes.left(f->begin + 1 + (f->length() - 2) / 2);
    }
    case Fault::TextForNumber: {
        const std::vector<Field> bare = fieldsWhere(records, false);
        if (bare.empty())
            return std::nullopt;
        // Replaces the last unquoted field of the chosen record with a word. replace changes
        // `bytes` in place and returns it.
        return bytes.replace(bare.back().begin, bare.back().length(), "zwei");
    }
    case Fault::NotWindows1252:
    case Fault::NotUtf8: {
        const std::optional<Field> f = longestQuoted(records);
        // Damage goes just after the opening quote of the longest quoted field. Without one, it
        // goes at the start of the middle record.
        const qsizetype at = f ? f->begin + 1 : (records.empty() ? 0 : records[records.size() / 2].begin);
        if (fault == Fault::NotWindows1252)
            return bytes.insert(at, QByteArray("\x81\x00\x9D", 3));
        // A lone continuation byte, a lead byte without its continuation, and a byte UTF-8 never uses.
        const QByteArray mark("\xEF\xBB\xBF");
        // The file is re-encoded from Windows-1252 to UTF-8 behind a byte order mark, with invalid
        // bytes spliced in at `at`, so only those bytes are wrong.
        return mark + decodeWindows1252(bytes.left(at)).toUtf8() + "\x80\xC3(\xFF" + decodeWindows1252(bytes.mid(at)).toUtf8();
    }
    case Fault::MoreRecordsThanSlots: {
        if (recordSlots == 0 || records.empty())
            return std::nullopt;
        const Record& last = records.back();
        const QByteArray lastBytes = bytes.mid(last.begin, last.end - last.begin);
        const Field& first = last.fields.front();
        // A record whose first field is bare and non-empty counts as numbered. Its copies get
        // counts in place of that field, and `rest` keeps the leading comma.
        const bool numbered = !first.quoted && first.length() > 0;
        const QByteArray rest = numbered ? lastBytes.mid(first.length()) : lastBytes;
        // Ends the last record first, so that the copies start on their own lines.
        if (!bytes.endsWith('\n'))
            bytes += "\r\n";
        // Fills up to one record past the limit. With 3 records and 5 slots, n runs 4, 5, 6, which
        // adds three records for six in all.
        for (int n = static_cast<int>(records.size()) + 1; n <= recordSlots + 1; ++n)
            bytes += (numbered ? QByteArray::number(n) + rest : rest) + "\r\n";
        return bytes;
    }
    default:
        return std::nullopt;
    }
}

bool contains(const std::vector<Fault>& faults, Fault fault)
{
    return std::find(faults.begin(), faults.end(), fault) != faults.end();
}

// Writes a file even where a folder stands or parent folders are missing. It succeeds only if the
// open works and every byte is written. WriteOnly truncates what was there.
bool putBytes(const QString& absolute, const QByteArray& bytes)
{
    if (QFileInfo(absolute).isDir())
        QDir(absolute).removeRecursively();
    QDir().mkpath(QFileInfo(absolute).path());
    QFile f(absolute);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The messages are German: a word that every German sentence of the program is likely to hold.
bool isGerman(const QString& prompt)
{
    static const QStringList words = {QStringLiteral("die"),   QStringLiteral("der"),    QStringLiteral("das"),
                                      QStringLiteral("ist"),   QStringLiteral("nicht"),  QStringLiteral("Sie"),
                                      QStringLiteral("und"),   QStringLiteral("werden"), QStringLiteral("Datei"),
                                      QStringLiteral("keine"), QStringLiteral("kann")};
    // Splits on runs of non-word characters and matches a whole word case-sensitively, so
    // "Dateien" does not count as "Datei".
    const QStringList tokens = prompt.split(QRegularExpression(QStringLiteral("[^\\w]+")), Qt::SkipEmptyParts);
    return std::any_of(tokens.begin(), tokens.end(), [](const QString& t) { return words.contains(t); });
}

// checkFiles fails a cell if a file with this suffix is still there afterwards.
const QString TemporarySuffix = QStringLiteral(".speichern~");

// A whole document, as one made before and edited since lies there: its copy of the day must be
// whole too.
QByteArray previousDocument()
{
    // Built once per process and shared by every document path of every row.
    static const QByteArray bytes = [] {
        OdtDocument document;
        document.paragraphs(styles::Text, QStringLiteral("das Dokument vom letzten Mal"));
        QList<PackageEntry> entries = readOdfPackage(document.bytes()).value();
        for (PackageEntry& e : entries)
            if (e.name == QLatin1String("content.xml"))
                e.data.replace("letzten Mal", "letzten Mal, bearbeitet");
        return odfPackage(OdfTextMediaType, entries);
    }();
    return bytes;
}

bool makesDocuments(const WindowRow& row)
{
    return std::any_of(row.paths.begin(), row.paths.end(), [](const PathUse& p) { return p.use & Document; });
}

// An OpenDocument file is a zip archive: it begins with an entry and ends with its directory.
bool isWholeDocument(const QByteArray& bytes)
{
    // A zip starts with a local file header signature. Its end-of-directory record is 22 bytes
    // long and sits at the very end when the archive has no comment.
    return bytes.startsWith("PK\x03\x04") && bytes.size() >= 22 && bytes.mid(bytes.size() - 22, 4) == "PK\x05\x06";
}

} // namespace

void FaultMatrix::SetUp()
{
    TestProgram::SetUp();
    const QString memory = QStringLiteral("/dev/shm");
    // Prefers /dev/shm when it is a writable folder, so the many folder rewrites stay in memory.
    // Otherwise the system temp path is used.
    const QString base = QFileInfo(memory).isDir() && QFileInfo(memory).isWritable() ? memory : QDir::tempPath();
    // QTemporaryDir replaces the XXXXXX and removes the folder when folder_ is destroyed.
    folder_ = std::make_unique<QTemporaryDir>(base + QStringLiteral("/zt-faults-XXXXXX"));
    ASSERT_TRUE(folder_->isValid());
    Files::setProgramFolder(folder_->path());
    // Yes is the default answer. leave switches it to No for a moment.
    answerQuestions(vbYes);
}

// Questions get the answer, notices their OK.
void FaultMatrix::answerQuestions(int answer)
{
    messages->answerUnscripted([answer](const ShownMessage& m) {
        const int buttons = ButtonsOf(m.style);
        // Any other button set, OK-only included, gets vbOK.
        return buttons == vbYesNo || buttons == vbYesNoCancel ? answer : vbOK;
    });
}

void FaultMatrix::TearDown()
{
    // The hooks are cleared before the base teardown, so that its file work runs without them.
    Files::setWriteFailure(nullptr);
    Files::setReadFailure(nullptr);
    TestProgram::TearDown();
}

QString FaultMatrix::absolute(const QString& relativePath) const
{
    return folder_->path() + QLatin1Char('/') + relativePath;
}

// The shipped folder with the row's class and menu entry, kept in memory.
void FaultMatrix::prepare(const WindowRow& row)
{
    const QDir source(QStringLiteral(ZT_DATA_DIR));
    // Hidden files are included, so that restore neither deletes nor omits them.
    QDirIterator it(source.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString from = it.next();
        QFile f(from);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << from.toStdString();
        prepared_[source.relativeFilePath(from)] = f.readAll();
    }
    QFile reportTemplate(QStringLiteral(ZT_TEMPLATE_FILE));
    ASSERT_TRUE(reportTemplate.open(QIODevice::ReadOnly));
    prepared_[QStringLiteral("ZeugnisseSchreiben.ott")] = reportTemplate.readAll();
    QDirIterator folders(source.path(), QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (folders.hasNext())
        preparedFolders_.insert(source.relativeFilePath(folders.next()));

    QByteArray& names = prepared_.at(QStringLiteral("Daten/Namen.Txt"));
    QString list = decodeWindows1252(names);
    // In multiline mode, each line that starts with a number and a quoted field gets the row's
    // class name in that field. For example, `3,"Alt"` becomes `3,"<className>"`.
    list.replace(QRegularExpression(QStringLiteral("(?m)^(\\d+),\"[^\"]*\"")), QStringLiteral("\\1,\"%1\"").arg(row.className));
    names = encodeWindows1252(list);
    // The menu entry the program starts with, as a number and CR LF.
    prepared_.at(QStringLiteral("Daten/AktivForm.txt")) = QByteArray::number(row.menuEntry) + "\r\n";

    for (const PathUse& use : row.paths) {
        if (!(use.use & Document))
            continue;
        // Row paths use backslashes; the keys of prepared_ are relative paths with slashes.
        const QString relative = QString(use.path).replace(QLatin1Char('\\'), QLatin1Char('/'));
        prepared_[relative] = previousDocument();
        // Records every ancestor folder of the document, so that restore neither removes nor
        // misses it.
        for (QString folder = QFileInfo(relative).path(); folder != QLatin1String("."); folder = QFileInfo(folder).path())
            preparedFolders_.insert(folder);
    }
}

// What each file of the program folder is now: a write through a temporary file gives a new inode.
FaultMatrix::Stamps FaultMatrix::stamps() const
{
    Stamps found;
    const QDir root(folder_->path());
    QDirIterator it(root.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat s {};
        if (::stat(QFile::encodeName(path).constData(), &s) == 0)
            found[root.relativeFilePath(path)] = {s.st_ino, s.st_size, s.st_mtim.tv_sec, s.st_mtim.tv_nsec};
    }
    return found;
}

QByteArray FaultMatrix::bytesOf(const QString& relativePath) const
{
    QFile f(absolute(relativePath));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Back to the prepared folder: what a cell added goes, what it changed or removed is put back.
void FaultMatrix::restore()
{
    // Makes a cell's leftovers irrelevant to the next cell. Only files whose stamp differs from
    // the last restore are rewritten, which keeps each cell cheap.
    const QDir root(folder_->path());
    QDirIterator folders(root.path(), QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    QStringList strayFolders;
    // Stray folders are collected first and removed only after the iteration, so that the iterator
    // does not walk a changing tree.
    while (folders.hasNext()) {
        const QString path = folders.next();
        if (!preparedFolders_.count(root.relativeFilePath(path)))
            strayFolders << path;
    }
    for (const QString& path : strayFolders)
        QDir(path).removeRecursively();
    // Recreates prepared folders that a MissingFolder or other cell removed.
    for (const QString& folder : preparedFolders_)
        root.mkpath(folder);
    const Stamps now = stamps();
    for (const auto& [relative, stamp] : now)
        if (!prepared_.count(relative))
            QFile::remove(absolute(relative));
    for (const auto& [relative, bytes] : prepared_) {
        const auto found = now.find(relative);
        const auto clean = clean_.find(relative);
        // On the first call clean_ is empty, so every prepared file is written. Later calls skip a
        // file whose stamp is still the one recorded after the last restore.
        if (found != now.end() && clean != clean_.end() && found->second == clean->second)
            continue;
        ASSERT_TRUE(putBytes(absolute(relative), bytes)) << relative.toStdString();
    }
    // Taken after the writes, so the next restore compares against this clean state.
    clean_ = stamps();
}

std::vector<Fault> FaultMatrix::faultsOf(const PathUse& use) const
{
    // A folder path gets only the missing-folder fault.
    if (use.use & Folder)
        return {Fault::MissingFolder};
    std::vector<Fault> faults;
    if (use.use & (Reads | CopiesFrom))
        faults.push_back(Fault::MissingFile);
    if (use.use & Reads)
        for (Fault f : {Fault::EmptyFile, Fault::CutInQuotedField, Fault::MoreRecordsThanSlots, Fault::TextForNumber,
                        Fault::NotWindows1252, Fault::NotUtf8})
            faults.push_back(f);
    // Whatever is read, and an edited document with its copy: what could not be read whole is never
    // written over.
    if (use.use & (Reads | CopiesFrom | Edited | KeptCopy))
        faults.push_back(Fault::ReadFailsPartway);
    // Every file path gets a folder in its place, whatever its use.
    faults.push_back(Fault::FolderInPlace);
    if (use.use & Writes) {
        faults.push_back(Fault::ReadOnlyAtSave);
        faults.push_back(Fault::DiskFull);
    }
    return faults;
}

// Writes to the path fail; with `fromThenOn`, every write after the first one to it fails too,
// as on a disk that has just filled up.
void FaultMatrix::failWrites(const QString& path, bool fromThenOn)
{
    const QString target = Files::resolve(path);
    // Shared by every copy of the hook, so the disk stays full once a write to the target has hit
    // it.
    auto full = std::make_shared<bool>(false);
    Files::setWriteFailure([this, target, fromThenOn, full](const QString& written) {
        // Matched without regard to case, like the other path comparisons here.
        const bool hit = written.compare(target, Qt::CaseInsensitive) == 0;
        *full = *full || (fromThenOn && hit);
        const bool fails = hit || *full;
        const QString relative = QDir(folder_->path()).relativeFilePath(written);
        // Only the first refused write to a path takes a snapshot, so the snapshot is the content
        // before the cell. nullopt records that the file could not be opened.
        if (fails && !refusedWrites_.count(relative)) {
            QFile f(written);
            refusedWrites_[relative] = f.open(QIODevice::ReadOnly) ? std::optional(f.readAll()) : std::nullopt;
        }
        return fails;
    });
}

bool FaultMatrix::apply(const PathUse& use, Fault fault)
{
    const QString target = Files::resolve(use.path);
    switch (fault) {
    case Fault::MissingFile:
        // Returns false when the file is absent, which runCell reports as a missing path.
        return QFile::remove(target);
    case Fault::MissingFolder:
        return QDir(target).removeRecursively();
    case Fault::FolderInPlace:
        // The file is removed first, since mkpath cannot make a folder where a file stands.
        QFile::remove(target);
        return QDir().mkpath(target);
    case Fault::ReadOnlyAtSave:
    case Fault::DiskFull:
        // ReadOnlyAtSave fails only writes to this path. DiskFull also fails every later write to
        // any file once this one has been tried.
        failWrites(use.path, fault == Fault::DiskFull);
        return true;
    case Fault::ReadFailsPartway:
        // A copy of the day lies there from an earlier version.
        if ((use.use & KeptCopy) && !putBytes(target, "eine frühere Fassung"))
            return false;
        Files::setReadFailure([target](const QString& read) { return read.compare(target, Qt::CaseInsensitive) == 0; });
        // The cell counts only if the file to be read exists.
        return QFileInfo(target).isFile();
    default: {
        QFile f(target);
        if (!f.open(QIODevice::ReadOnly))
            return false;
        // Reads the intact file and writes its damaged form back. nullopt means this file cannot
        // take the fault.
        const std::optional<QByteArray> bytes = damaged(fault, f.readAll(), use.recordSlots);
        f.close();
        return bytes && putBytes(target, *bytes);
    }
    }
}

void FaultMatrix::runCells()
{
    const WindowRow& row = GetParam();
    // Runs once per row. Each cell then restores from this state.
    prepare(row);
    if (makesDocuments(row)) {
        Services::install(MakeDocumentLauncher());
        launcher = nullptr;
    }
    for (const PathUse& use : row.paths)
        for (Fault fault : faultsOf(use))
            runCell(row, use, fault);
    RecordProperty("cells", cells_);
}

void FaultMatrix::runCell(const WindowRow& row, const PathUse& use, Fault fault)
{
    // Restore comes first, since the previous cell may have changed anything in the folder. The
    // refused writes belong to the previous cell only.
    restore();
    refusedWrites_.clear();
    SCOPED_TRACE(QStringLiteral("%1: %2").arg(use.path, QLatin1String(nameOf(fault))).toStdString());
    if (!apply(use, fault)) {
        // Only a file without such a field or a limit escapes these; any other cell that cannot
        // be made names a path that the folder lacks.
        EXPECT_TRUE(fault == Fault::CutInQuotedField || fault == Fault::TextForNumber || fault == Fault::MoreRecordsThanSlots)
            << "no such path in the folder";
        return;
    }
    ++cells_;
    // Taken after the fault is applied, so the damage itself does not count as a write by the
    // program.
    const Stamps before = stamps();
    messages->clearShown();
    application->quitCalls = 0;
    desktop->opened.clear();
    WindowRegistry& registry = WindowRegistry::instance();
    // An exception becomes a test failure, so the remaining cells still run, and the window is
    // still left and checked.
    try {
        Form* form = registry.Show(row.window);
        if (registry.IsLoaded(row.window)) {
            row.visit(*form, *inputs);
        } else {
            // Only a window that has nothing to work on may close at once, and it says why.
            const std::vector<ShownMessage>& shown = messages->shown();
            // A window that closes at once passes only if the row names the words of its reason
            // and a shown message holds them.
            const bool told = !row.closesWith.isEmpty() && std::any_of(shown.begin(), shown.end(), [&row](const ShownMessage& m) {
                return m.prompt.contains(row.closesWith);
            });
            EXPECT_TRUE(told) << "the window closed at once";
        }
        settle();
    } catch (const std::exception& e) {
        ADD_FAILURE() << "exception: " << e.what();
    } catch (...) {
        ADD_FAILURE() << "exception";
    }
    leave(row);
    // A fault must never make the program quit.
    EXPECT_EQ(application->quitCalls, 0);
    checkMessages(use, fault);
    checkFiles(before);
    if (fault == Fault::ReadFailsPartway) {
        const QString unread = QDir(folder_->path()).relativeFilePath(Files::resolve(use.path));
        const Stamps after = stamps();
        // apply succeeded only for an existing file, so `before` holds this path.
        EXPECT_TRUE(after.count(unread) && after.at(unread) == before.at(unread)) << "written over although it could not be read";
    }
    checkDocumentsOpened(row, use, fault);
    // Unloading and clearing the hooks leave the next cell without this cell's windows and
    // failures.
    registry.UnloadAll();
    settle();
    Files::setWriteFailure(nullptr);
    Files::setReadFailure(nullptr);
}

// A save that failed keeps a window whose leaving question was answered Yes, since leaving would
// lose the input; No must then let it go.
void FaultMatrix::leave(const WindowRow& row)
{
    WindowRegistry& registry = WindowRegistry::instance();
    if (!registry.IsLoaded(row.window))
        return;
    // No makes the window drop unsaved input, so it must close. Yes is set back for the next cell.
    answerQuestions(vbNo);
    registry.LeaveAll({row.window});
    settle();
    answerQuestions(vbYes);
    EXPECT_FALSE(registry.IsLoaded(row.window)) << "the window cannot be left";
}

void FaultMatrix::checkMessages(const PathUse& use, Fault fault)
{
    const std::vector<ShownMessage>& shown = messages->shown();
    for (const ShownMessage& m : shown)
        EXPECT_TRUE(isGerman(m.prompt)) << m.prompt.toStdString();
    // For a fault the row marks as silent, questions may still appear, but no OK-only notice may.
    if (contains(use.silent, fault)) {
        for (const ShownMessage& m : shown)
            EXPECT_NE(ButtonsOf(m.style), vbOKOnly) << "a notice where none belongs: " << m.prompt.toStdString();
        return;
    }
    // The sort's file is named with a slash, as the program spells its path.
    const bool named = std::any_of(shown.begin(), shown.end(), [&use](const ShownMessage& m) {
        // Slashes are turned into backslashes, so a path spelled either way matches the row's
        // path, case aside.
        return QString(m.prompt).replace(QLatin1Char('/'), QLatin1Char('\\')).contains(use.path, Qt::CaseInsensitive);
    });
    QString prompts;
    for (const ShownMessage& m : shown)
        prompts += QStringLiteral("\n  ") + m.prompt;
    EXPECT_TRUE(named) << "no message names " << use.path.toStdString() << ", shown:" << prompts.toStdString();
}

void FaultMatrix::checkFiles(const Stamps& before) const
{
    const Stamps after = stamps();
    // Only files that are new or whose stamp changed since the window was shown are checked.
    for (const auto& [relative, stamp] : after) {
        EXPECT_FALSE(relative.endsWith(TemporarySuffix)) << "left behind: " << relative.toStdString();
        const auto old = before.find(relative);
        if (old != before.end() && old->second == stamp)
            continue;
        const QByteArray bytes = bytesOf(relative);
        // A changed document must be a complete zip, whatever the fault.
        if (relative.endsWith(QLatin1String(".odt"), Qt::CaseInsensitive)) {
            EXPECT_TRUE(isWholeDocument(bytes)) << relative.toStdString() << " is not a whole document";
            continue;
        }
        // Written anew: whole records, every one ended.
        RecordReader reader(decodeFileText(bytes));
        // Reads every field to the end, so that damage anywhere in the file shows up.
        while (!reader.atEnd())
            reader.string();
        EXPECT_FALSE(reader.damaged()) << relative.toStdString() << " is not whole";
        // An empty file passes; any other file must end its last record with CR LF.
        EXPECT_TRUE(bytes.isEmpty() || bytes.endsWith("\r\n")) << relative.toStdString() << " is cut off";
    }
    for (const auto& [refused, old] : refusedWrites_) {
        const QFileInfo now(absolute(refused));
        // A refused write must leave the file as snapshotted, or still absent if it could not be
        // opened then.
        const bool same = old ? now.isFile() && bytesOf(refused) == *old : !now.isFile();
        EXPECT_TRUE(same) << refused.toStdString() << " changed although its write failed";
    }
}

void FaultMatrix::checkDocumentsOpened(const WindowRow& row, const PathUse& use, Fault fault) const
{
    // Faults that make the write of the faulted path fail.
    const bool writeFails = fault == Fault::ReadOnlyAtSave || fault == Fault::DiskFull || fault == Fault::FolderInPlace;
    // When the faulted path names a document, no expectation about opened documents is made.
    if (use.use & NamesDocument)
        return;
    for (const PathUse& document : row.paths) {
        if (!(document.use & Document))
            continue;
        // Comparing addresses works because runCells passes `use` by reference from row.paths.
        const bool unread = fault == Fault::ReadFailsPartway && &document == &use;
        // A document is expected to be opened exactly when it was written: neither its own write
        // nor its kept copy's failed, and its read did not fail.
        const bool written = !(writeFails && (&document == &use || (use.use & KeptCopy))) && !unread;
        EXPECT_EQ(desktop->opened.contains(Files::resolve(document.path)), written)
            << document.path.toStdString() << (written ? " was not opened" : " was opened although it was not written");
    }
}

// Lets googletest print a row by its name in failure output.
void PrintTo(const WindowRow& row, std::ostream* os) { *os << row.name; }

// Gives each instantiated test the row's name as its suffix.
std::string NameOfRow(const ::testing::TestParamInfo<WindowRow>& info) { return info.param.name; }

} // namespace zt::test
