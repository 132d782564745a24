// The XML tree of the documents' parts, which a school's template and the documents teachers edit
// bring: a part that is read is written well-formed, also beside the program's own prefixes, and
// reads back as the same tree; written again from what was read, it gives the same bytes.
#include "documents/OdfNames.h"
#include "documents/XmlTree.h"
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {
void expectWrittenAsRead(const zt::XmlPart& part)
{
    const QByteArray written = zt::writeXml(part);
    const std::optional<zt::XmlPart> again = zt::parseXml(written);
    if (!again || !(again->root == part.root) || zt::writeXml(*again) != written)
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::optional<zt::XmlPart> read = zt::parseXml(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    if (!read)
        return 0;
    expectWrittenAsRead(*read);
    read->namespaces << zt::odf::namespaces();
    expectWrittenAsRead(*read);
    return 0;
}
