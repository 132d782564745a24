#pragma once
#include <QByteArray>
#include <utility>

namespace zt {

// Why a file could not be read whole.
enum class ReadCause {
    None,
    Missing,       // no file of that name, or no folder where its path needs one
    FolderInPlace, // a folder where the file should be
    Unreadable,    // there, but the system refused it or failed while reading it
};

// A whole file, or why there is none: a read that fails partway gives no part of the file.
class ReadResult {
public:
    explicit ReadResult(QByteArray bytes) : bytes_(std::move(bytes)) {}
    explicit ReadResult(ReadCause cause, int errorNumber = 0) : cause_(cause), errorNumber_(errorNumber) {}

    explicit operator bool() const { return cause_ == ReadCause::None; }
    ReadCause cause() const { return cause_; }
    // The system's error number for a file that cannot be read, else 0.
    int errorNumber() const { return errorNumber_; }
    // Empty when the file was not read.
    const QByteArray& bytes() const { return bytes_; }

private:
    QByteArray bytes_;
    ReadCause cause_ = ReadCause::None;
    int errorNumber_ = 0;
};

} // namespace zt
