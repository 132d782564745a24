#pragma once
#include <QByteArray>
#include <QString>
#include <QtEndian>
#include <cstring>

// Packages damaged the way a disk or a careless writer damages them, made from whole ones.
namespace zt::test {

// Where an entry's two headers keep a field: its local header and its record in the directory.
struct HeaderField {
    int local;
    int central;
};
constexpr HeaderField Checksum{14, 16}, CompressedSize{18, 20}, UncompressedSize{22, 24};

// Where the header with the signature for the named entry begins, its name `nameAt` bytes in.
inline qsizetype headerOf(const QByteArray& package, const QByteArray& signature, int nameAt, const QString& name)
{
    for (qsizetype at = package.indexOf(signature); at >= 0; at = package.indexOf(signature, at + 1))
        if (package.mid(at + nameAt, name.size()) == name.toUtf8())
            return at;
    return -1;
}

inline qsizetype localHeader(const QByteArray& package, const QString& name) { return headerOf(package, "PK\x03\x04", 30, name); }

// The package with a 32-bit field of the entry changed by `by` in both headers, as a writer that
// got it wrong would have written it.
inline QByteArray changed(QByteArray package, const QString& name, HeaderField field, qint32 by)
{
    for (const qsizetype at : {localHeader(package, name) + field.local, headerOf(package, "PK\x01\x02", 46, name) + field.central}) {
        quint32 value = 0;
        std::memcpy(&value, package.constData() + at, 4);
        value = qToLittleEndian(qFromLittleEndian(value) + static_cast<quint32>(by));
        std::memcpy(package.data() + at, &value, 4);
    }
    return package;
}

// The package with bytes of the entry's compressed data overwritten a little after its start.
inline QByteArray overwritten(QByteArray package, const QString& name)
{
    const qsizetype local = localHeader(package, name);
    const qsizetype data = local + 30 + name.toUtf8().size() + qFromLittleEndian<quint16>(package.constData() + local + 28);
    package.replace(data + 2, 4, QByteArray(4, '\xff'));
    return package;
}

} // namespace zt::test
