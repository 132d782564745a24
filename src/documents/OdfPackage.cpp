/*
 * Packs named parts into an OpenDocument zip in memory and reads such packages back. Writing puts
 * the stored "mimetype" entry first, then a manifest that lists each given part with a media type
 * taken from its extension, then the parts deflated, all with one fixed time and fixed
 * permissions. Reading either unpacks chosen entries, checking each against its directory size and
 * checksum, or takes only the checksums the central directory records. Failure gives an empty
 * array or an empty optional, never partial data.
 */
#include "OdfPackage.h"
#include <QBuffer>
#include <QXmlStreamWriter>
#include <quazip/quacrc32.h>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

namespace zt {

namespace {
const QString MimetypeEntry = QStringLiteral("mimetype");
const QString ManifestEntry = QStringLiteral("META-INF/manifest.xml");

QString mediaTypeOf(const QString& name)
{
    // Only ".xml" must match in exact case; the picture extensions match in any case, and anything
    // else is octet-stream.
    if (name.endsWith(QLatin1String(".xml")))
        return QStringLiteral("text/xml");
    if (name.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        return QStringLiteral("image/png");
    if (name.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive) || name.endsWith(QLatin1String(".jpeg"), Qt::CaseInsensitive))
        return QStringLiteral("image/jpeg");
    if (name.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive))
        return QStringLiteral("image/svg+xml");
    return QStringLiteral("application/octet-stream");
}

QByteArray manifest(const QString& mediaType, const QList<PackageEntry>& entries)
{
    QByteArray xml;
    QXmlStreamWriter w(&xml);
    const QString ns = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:manifest:1.0");
    w.writeStartDocument();
    w.writeNamespace(ns, QStringLiteral("manifest"));
    w.writeStartElement(ns, QStringLiteral("manifest"));
    w.writeAttribute(ns, QStringLiteral("version"), QStringLiteral("1.3"));
    auto entry = [&](const QString& path, const QString& type) {
        w.writeEmptyElement(ns, QStringLiteral("file-entry"));
        w.writeAttribute(ns, QStringLiteral("full-path"), path);
        w.writeAttribute(ns, QStringLiteral("media-type"), type);
    };
    // The "/" entry names the package itself with its media type; the mimetype entry and the
    // manifest are not listed.
    entry(QStringLiteral("/"), mediaType);
    for (const PackageEntry& e : entries)
        entry(e.name, mediaTypeOf(e.name));
    w.writeEndElement();
    w.writeEndDocument();
    return xml;
}

bool addEntry(QuaZip& zip, const QString& name, const QByteArray& data, bool stored)
{
    QuaZipNewInfo info(name);
    // A fixed time: the same document gives the same bytes.
    info.dateTime = QDateTime(QDate(1980, 1, 1), QTime(0, 0));
    info.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    QuaZipFile file(&zip);
    // Method 0 with level 0 stores the data uncompressed; otherwise it is deflated at zlib's
    // default level.
    if (!file.open(QIODevice::WriteOnly, info, nullptr, 0, stored ? 0 : Z_DEFLATED, stored ? 0 : Z_DEFAULT_COMPRESSION))
        return false;
    const bool written = file.write(data) == data.size();
    file.close();
    // The zip error is read after close(), so a problem in finishing the entry counts as a failure
    // too.
    return written && file.getZipError() == UNZ_OK;
}

// The current entry whole, or nothing when its data does not inflate, ends before the size its
// directory gives, or fails its checksum. QuaZip tells the first only until close(), which forgets
// it; it checks the checksum only when all the data were read; and an entry that ends early reads
// without any error.
std::optional<QByteArray> readEntry(QuaZip& zip)
{
    QuaZipFileInfo64 info;
    if (!zip.getCurrentFileInfo(&info))
        return std::nullopt;
    QuaZipFile file(&zip);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // In pieces rather than by readAll(), which reserves what the directory claims, however much
    // that is.
    QByteArray data;
    char piece[16384];
    qint64 read = 0;
    while ((read = file.read(piece, sizeof piece)) > 0)
        data.append(piece, read);
    // For example, a directory size of 5000 with only 4096 bytes inflated leaves whole false, even
    // though the last read gave 0.
    const bool whole = read == 0 && file.getZipError() == UNZ_OK && static_cast<quint64>(data.size()) == info.uncompressedSize;
    file.close();
    if (!whole || file.getZipError() != UNZ_OK)
        return std::nullopt;
    return data;
}
} // namespace

QByteArray odfPackage(const QString& mediaType, const QList<PackageEntry>& entries)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    {
        QuaZip zip(&buffer);
        // The "mimetype" entry must begin at a fixed offset, without a descriptor after it.
        zip.setDataDescriptorWritingEnabled(false);
        zip.setUtf8Enabled(true);
        if (!zip.open(QuaZip::mdCreate))
            return QByteArray();
        // Each step runs only while all steps before it succeeded, so the first failure skips the
        // rest and the whole package comes back empty.
        bool ok = addEntry(zip, MimetypeEntry, mediaType.toUtf8(), true);
        ok = ok && addEntry(zip, ManifestEntry, manifest(mediaType, entries), false);
        for (const PackageEntry& e : entries)
            ok = ok && addEntry(zip, e.name, e.data, false);
        // The buffer holds a complete zip only after close() has written the central directory,
        // and the zip object is gone before the data are taken.
        zip.close();
        if (!ok || zip.getZipError() != UNZ_OK)
            return QByteArray();
    }
    return buffer.data();
}

std::optional<QList<PackageEntry>> readOdfPackage(const QByteArray& bytes, const QStringList& only)
{
    // QBuffer works on a non-const QByteArray, so the caller's bytes are copied.
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    QuaZip zip(&buffer);
    if (!zip.open(QuaZip::mdUnzip))
        return std::nullopt;
    QList<PackageEntry> entries;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        const QString name = zip.getCurrentFileName();
        // An empty list means every entry. A name not in a non-empty list is skipped without being
        // read or checked.
        if (!only.isEmpty() && !only.contains(name))
            continue;
        std::optional<QByteArray> data = readEntry(zip);
        // One damaged entry fails the whole read; it is not just left out.
        if (!data)
            return std::nullopt;
        // The mimetype entry and the manifest are read and checked like the others but are never
        // returned, even when named in only.
        if (name != MimetypeEntry && name != ManifestEntry)
            entries.append({name, std::move(*data)});
    }
    // The loop also ends when moving to the next entry fails; the error code tells that case apart
    // from reaching the end of the list.
    if (zip.getZipError() != UNZ_OK)
        return std::nullopt;
    return entries;
}

quint32 entryChecksum(const QByteArray& data) { return QuaCrc32().calculate(data); }

std::optional<QMap<QString, quint32>> odfPackageChecksums(const QByteArray& bytes)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    QuaZip zip(&buffer);
    if (!zip.open(QuaZip::mdUnzip))
        return std::nullopt;
    QMap<QString, quint32> checksums;
    // These CRCs are the ones the directory states; no entry is inflated or compared against them.
    for (const QuaZipFileInfo64& info : zip.getFileInfoList64())
        checksums.insert(info.name, info.crc);
    if (zip.getZipError() != UNZ_OK)
        return std::nullopt;
    return checksums;
}

} // namespace zt
