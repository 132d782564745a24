/*
 * Reads a numbered file through readNumbered, taking the bytes from the program folder unless they
 * are given. It reports a missing, overlong or damaged file and returns what was found, with count
 * kept within the slots.
 */
#include "NumberedFile.h"
#include "FileProblems.h"
#include "ProgramFolder.h"
#include <algorithm>

namespace zt {

NumberedFile readNumberedFile(const QString& relativePath, int slotCount,
                              const std::function<void(RecordReader& reader, int slot)>& readRecord)
{
    return readNumberedFile(relativePath, Files::readData(relativePath), slotCount, readRecord);
}

NumberedFile readNumberedFile(const QString& relativePath, const std::optional<QByteArray>& bytes, int slotCount,
                              const std::function<void(RecordReader& reader, int slot)>& readRecord)
{
    NumberedFile file;
    if (!bytes) {
        reportMissingFile(relativePath);
        return file;
    }
    RecordReader reader = RecordReader::ofFile(*bytes);
    file.found = true;
    // Tested before reading: an empty file is counted as damaged even though reading it sets no
    // damage.
    const bool empty = reader.atEnd();
    const NumberedResult result = readNumbered(reader, slotCount, [&](int slot) { readRecord(reader, slot); });
    // Kept within 0 and slotCount: a last record numbered 40 with 36 slots gives 36.
    file.count = std::clamp(result.count, 0, slotCount);
    file.damaged = empty || reader.damaged();
    file.longestString = reader.longestString();
    // Both reports can be told for one file, the overlong one first.
    if (result.truncated)
        reportTooManyRecords(relativePath, slotCount);
    if (file.damaged)
        reportDamagedFile(relativePath);
    return file;
}

} // namespace zt
