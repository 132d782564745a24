// The report template a school edits in its word processor, merged with the built-in styles: the
// styles part written from it reads again, and each picture it takes has a name of its own.
#include "core/FileProblems.h"
#include "documents/DocumentStyles.h"
#include "PackageMutator.h"
#include <QSet>
#include <cstddef>
#include <cstdint>

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed)
{
    return zt::fuzz::mutatePackage(data, size, maxSize, seed, zt::OdfTemplateMediaType, QStringLiteral("styles.xml"));
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace zt;
    static const bool quiet = [] {
        installFileProblemSink([](const FileProblemReport&) {});
        return true;
    }();
    (void)quiet;
    DocumentStyles styles = DocumentStyles::ofTemplatePackage(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    styles.addReportPages(QStringLiteral("1"), QStringLiteral("Łukasz Şahin"), QStringLiteral("3a"), QStringLiteral("Zeugnisende_1"));
    if (!parseXml(styles.bytes()))
        __builtin_trap();
    QSet<QString> names;
    for (const PackageEntry& picture : styles.pictures()) {
        if (!picture.name.startsWith(QLatin1String("Pictures/Vorlage")) || names.contains(picture.name))
            __builtin_trap();
        names.insert(picture.name);
    }
    return 0;
}
