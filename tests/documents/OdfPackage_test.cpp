#include "documents/OdfPackage.h"
#include "PackageDamage.h"
#include <gtest/gtest.h>

namespace zt {

namespace {
const QList<PackageEntry> Parts = {{QStringLiteral("content.xml"), QByteArray("<a>Zeugnis für Łukasz</a>")},
                                   {QStringLiteral("Pictures/logo.png"), QByteArray(300, 'x')}};
} // namespace

TEST(OdfPackageTest, TheMimetypeComesFirstStoredAtItsFixedPlace)
{
    const QByteArray bytes = odfPackage(OdfTextMediaType, Parts);
    // A local header of 30 bytes, the name, then the media type as it stands: what the format's
    // readers look for at offset 38.
    ASSERT_GT(bytes.size(), 100);
    EXPECT_EQ(bytes.left(4), QByteArray("PK\x03\x04"));
    EXPECT_EQ(bytes.mid(8, 2), QByteArray(2, '\0')) << "stored, not compressed";
    EXPECT_EQ(bytes.mid(28, 2), QByteArray(2, '\0')) << "no extra field";
    EXPECT_EQ(bytes.mid(30, 8), QByteArray("mimetype"));
    EXPECT_EQ(bytes.mid(38, OdfTextMediaType.size()), OdfTextMediaType.toLatin1());
}

TEST(OdfPackageTest, TheSameEntriesGiveTheSameBytesAndReadBackWhole)
{
    const QByteArray first = odfPackage(OdfTextMediaType, Parts);
    EXPECT_EQ(first, odfPackage(OdfTextMediaType, Parts));
    const std::optional<QList<PackageEntry>> read = readOdfPackage(first);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), 2);
    EXPECT_EQ((*read)[0].name, Parts[0].name);
    EXPECT_EQ((*read)[0].data, Parts[0].data);
    EXPECT_EQ((*read)[1].data, Parts[1].data);
}

TEST(OdfPackageTest, BytesThatAreNoPackageReadAsNothing)
{
    EXPECT_FALSE(readOdfPackage(QByteArray("no zip at all")));
    EXPECT_FALSE(readOdfPackage(odfPackage(OdfTextMediaType, Parts).left(60)));
}

namespace {
// A picture long enough for a deflate stream of many blocks.
QByteArray longPicture()
{
    QByteArray data;
    for (int i = 0; i < 4000; ++i)
        data += QByteArray::number(i * i % 997) + ' ';
    return data;
}

} // namespace

// An entry whose data is damaged makes the package unreadable: it is never read as empty or as a
// part of itself.
TEST(OdfPackageTest, APackageWithADamagedEntryReadsAsNothing)
{
    const QString logo = QStringLiteral("Pictures/logo.png");
    const QByteArray whole = odfPackage(OdfTextMediaType, {Parts[0], {logo, longPicture()}});
    ASSERT_TRUE(readOdfPackage(whole));
    const std::pair<const char*, QByteArray> cases[] = {
        {"data that do not inflate", test::overwritten(whole, logo)},
        {"a checksum that fails", test::changed(whole, logo, test::Checksum, 1)},
        {"an entry shorter than its directory says", test::changed(whole, logo, test::UncompressedSize, 7)},
        {"compressed data cut short", test::changed(whole, logo, test::CompressedSize, -100)},
        {"the package cut short", whole.left(whole.size() - 10)},
    };
    for (const auto& [damage, package] : cases) {
        SCOPED_TRACE(damage);
        ASSERT_NE(package, whole);
        EXPECT_FALSE(readOdfPackage(package));
        EXPECT_FALSE(readOdfPackage(package, {logo}));
    }
}

} // namespace zt
