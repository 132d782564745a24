#pragma once
#include <QByteArray>
#include <QString>

namespace zt {

// Control codes other than tab and line ends, the bytes that Windows-1252 leaves unassigned and the
// stand-in for bytes that are no UTF-8 belong to no text the program writes: a file holding them
// was damaged or is no text file.
constexpr bool isTextCharacter(char16_t u)
{
    if (u < 0x20)
        return u == u'\t' || u == u'\r' || u == u'\n';
    return (u < 0x7F || u > 0x9F) && u != 0xFFFD;
}

// Data files are single-byte Windows-1252 on disk, as the teacher's files from Windows are. A text
// holding a character Windows-1252 cannot hold (Şahin, Łukasz) is written whole as UTF-8 after a
// byte-order mark instead, so that nothing typed is lost; so is a text whose single bytes would
// begin like the mark. A file that begins with the mark is read as UTF-8, and a byte there that is
// no UTF-8 becomes U+FFFD. When onlyText is given, it tells whether every character read is a text
// character.
QByteArray encodeFileText(const QString& text);
QString decodeFileText(const QByteArray& bytes, bool* onlyText = nullptr);

// The single-byte form alone: a character it cannot hold becomes "?".
QByteArray encodeWindows1252(const QString& text);
QString decodeWindows1252(const QByteArray& bytes);

} // namespace zt
