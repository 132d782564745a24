#pragma once
#include "documents/OdfPackage.h"
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace zt::fuzz {

// A package changed byte by byte hardly ever passes its checksums again, so that the parts inside
// would go unfuzzed. Most mutations therefore unpack the package, change the data of one entry
// (mostly `focus`) and pack it again; the others change the bytes as they are, for the damage that
// a disk does.
inline std::size_t mutatePackage(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed,
                                 const QString& mediaType, const QString& focus)
{
    std::optional<QList<PackageEntry>> entries =
        seed % 4 == 0 ? std::nullopt : readOdfPackage(QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    if (!entries || entries->isEmpty())
        return LLVMFuzzerMutate(data, size, maxSize);
    qsizetype chosen = static_cast<qsizetype>(seed / 4) % entries->size();
    if (seed % 4 != 1)
        for (qsizetype i = 0; i < entries->size(); ++i)
            if ((*entries)[i].name == focus)
                chosen = i;
    QByteArray& changed = (*entries)[chosen].data;
    const std::size_t length = static_cast<std::size_t>(changed.size());
    changed.resize(static_cast<qsizetype>(length + length / 4 + 64));
    changed.resize(static_cast<qsizetype>(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(changed.data()), length,
                                                           static_cast<std::size_t>(changed.size()))));
    const QByteArray package = odfPackage(mediaType, *entries);
    if (package.isEmpty() || static_cast<std::size_t>(package.size()) > maxSize)
        return LLVMFuzzerMutate(data, size, maxSize);
    std::memcpy(data, package.constData(), static_cast<std::size_t>(package.size()));
    return static_cast<std::size_t>(package.size());
}

} // namespace zt::fuzz
