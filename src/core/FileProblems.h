#pragma once
#include "WriteResult.h"
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace zt {

// A file that lets the program down is told to the teacher by the windows' layer; the readers and
// writers here only say what happened, and go on with what they could read.
// SaveFailed: one save could not write several files; each is one of `failures`.
// DocumentUnreadable: a document the teacher may have edited is there but cannot be read whole, so
// it is neither written over nor opened.
// Template...: the report template is missing, a folder, there but cannot be read, damaged, or lacks
// styles (named in `missingStyles` and `missingPageStyles`); the built-in look stands in.
// UnusableValues: the class's values cannot name a document (`detail` says which and where to
// correct it).
enum class FileProblem {
    Missing,
    Damaged,
    TooManyRecords,
    WriteFailed,
    CopyFailed,
    SaveFailed,
    DocumentUnreadable,
    TemplateMissing,
    TemplateFolderInPlace,
    TemplateUnreadable,
    TemplateDamaged,
    TemplateIncomplete,
    UnusableValues,
};

struct FileProblemReport {
    FileProblem problem;
    QString path;      // relative to the program folder, as the windows name it
    QString otherPath; // the target of a copy
    int limit = 0;     // the number of records that were read
    std::vector<FileProblemReport> failures = {};
    // Why a write or a copy failed.
    WriteCause cause = WriteCause::None;
    // The system's error number of a failed write, copy or read.
    int errorNumber = 0;
    QString detail = {};
    QStringList missingStyles = {};
    QStringList missingPageStyles = {};
};

using FileProblemSink = std::function<void(const FileProblemReport&)>;
// The sink in use; the program installs the one that shows a message box.
void installFileProblemSink(FileProblemSink sink);

void reportMissingFile(const QString& relativePath);
void reportDamagedFile(const QString& relativePath);
void reportTooManyRecords(const QString& relativePath, int limit);
void reportWriteFailure(const QString& relativePath, const WriteResult& failure);
void reportCopyFailure(const QString& fromRelative, const QString& toRelative, const WriteResult& failure);
void reportTemplateProblem(const QString& relativePath, FileProblem problem);
void reportMissingStyles(const QString& relativePath, const QStringList& styles, const QStringList& pageStyles);
// A file that is there but cannot be read whole (DocumentUnreadable, TemplateUnreadable), with the
// system's error number.
void reportUnreadableFile(const QString& relativePath, FileProblem problem, int errorNumber);
void reportUnusableValues(const QString& problem);

// While one lives, the write and copy failures are held back and told together when the outermost
// one ends: a save that fails for several files at once (a read-only Daten) is one report, not one
// per file. A single failure is told as it is; other problems are told at once.
class OneSave {
public:
    OneSave();
    ~OneSave();
    OneSave(const OneSave&) = delete;
    OneSave& operator=(const OneSave&) = delete;
};

} // namespace zt
