// Whether a document is still as the program made it, on whatever a word processor or a disk left of
// it: a document whose parts are packed again as they are stays unchanged, and one whose text or
// styles differ by a byte never is.
#include "documents/OdtDocument.h"
#include "PackageMutator.h"
#include <cstddef>
#include <cstdint>

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed)
{
    return zt::fuzz::mutatePackage(data, size, maxSize, seed, zt::OdfTextMediaType, QStringLiteral("meta.xml"));
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace zt;
    const QByteArray package(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (!OdtDocument::isUnchangedSinceMade(package))
        return 0;
    const std::optional<QList<PackageEntry>> entries = readOdfPackage(package);
    if (!entries)
        return 0;
    if (!OdtDocument::isUnchangedSinceMade(odfPackage(OdfTextMediaType, *entries)))
        __builtin_trap();
    for (const char* part : {"content.xml", "styles.xml"}) {
        QList<PackageEntry> edited = *entries;
        bool found = false;
        for (PackageEntry& e : edited) {
            if (e.name == QLatin1String(part)) {
                e.data += ' ';
                found = true;
            }
        }
        if (found && OdtDocument::isUnchangedSinceMade(odfPackage(OdfTextMediaType, edited)))
            __builtin_trap();
    }
    return 0;
}
