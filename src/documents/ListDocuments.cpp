/*
 * Builds the class list, the tally list and the photo list as text documents from the class and
 * picture data, each in the same way: a class heading, the lead lines as one paragraph each, then
 * one table whose column widths are given in percent. The list functions supply titles, columns
 * and rows, while this code fixes widths, alignment, font size and, for photos, which cells carry
 * a picture. Each result is saved under its fixed name and gives that path, or nothing.
 */
#include "ListDocuments.h"
#include "ClassHeading.h"
#include "core/ClassLists.h"
#include "core/PhotoList.h"
#include "core/ProgramFolder.h"
#include <QBuffer>
#include <QDir>
#include <QImageReader>

namespace zt {

namespace {
// The number in the first column stands right-aligned.
DocumentTable tableOf(const QStringList& headers, const QList<int>& percents)
{
    // A header without a percent gets width 0, since QList::value gives 0 past the end.
    DocumentTable table;
    for (qsizetype i = 0; i < headers.size(); ++i)
        table.columns << TableColumn{headers[i], percents.value(i)};
    table.columns.front().alignment = Qt::AlignRight;
    return table;
}

std::optional<QString> save(const OdtDocument& document, const QString& path)
{
    if (!document.save(path))
        return std::nullopt;
    return path;
}

PhotoState photoState(const QString& relativePath)
{
    const ReadResult photo = Files::read(relativePath);
    // A file that exists but cannot be read does not count as missing: it falls through, and
    // because photo is false the last line gives Unreadable without asking the image reader.
    if (!photo && photo.cause() != ReadCause::Unreadable)
        return PhotoState::Missing;
    QBuffer bytes;
    bytes.setData(photo.bytes());
    bytes.open(QIODevice::ReadOnly);
    return photo && QImageReader(&bytes).canRead() ? PhotoState::Present : PhotoState::Unreadable;
}
} // namespace

std::optional<QString> makeClassList()
{
    const ClassData data = loadClassData();
    const ClassListContent content = classList(data.Pupils);
    OdtDocument document;
    addClassHeading(document, data, content.title);
    document.paragraphs(styles::Text, content.lead.join(QLatin1Char('\n')));
    DocumentTable table = tableOf(content.columns, {5, 17, 14, 15, 17, 5, 27});
    table.columns[5].alignment = Qt::AlignHCenter;
    table.rows = content.rows;
    table.fontPoints = 9.5;
    document.table(table);
    return save(document, ClassListDocument);
}

std::optional<QString> makeTallyList()
{
    const ClassData data = loadClassData();
    const ClassListContent content = tallyList(data.Pupils);
    OdtDocument document;
    addClassHeading(document, data, content.title);
    document.paragraphs(styles::Text, content.lead.join(QLatin1Char('\n')));
    QList<int> percents{5, 45};
    // After the number and name columns, each tally column gets 5 percent.
    for (int k = 0; k < TallyColumns; ++k)
        percents << 5;
    DocumentTable table = tableOf(content.columns, percents);
    table.rows = content.rows;
    table.fontPoints = 10;
    table.cellPaddingPoints = 2.5;
    document.table(table);
    return save(document, TallyListDocument);
}

std::optional<QString> makePhotoList()
{
    const ClassData data = loadClassData();
    const PhotoListContent content =
        photoList(loadPictureList(), QDir::toNativeSeparators(Files::resolve(QStringLiteral("Bild"))), photoState);
    OdtDocument document;
    addClassHeading(document, data, content.title);
    document.paragraphs(styles::Text, content.lead.join(QLatin1Char('\n')));
    DocumentTable table = tableOf(content.columns, {6, 11, 61, 22});
    table.fontPoints = 9.5;
    constexpr int PhotoColumn = 1;
    // Row i here is the index that table() matches a TablePicture's row against. The photo cell
    // keeps empty text so that the picture stands alone, and a photo that is not Present gets no
    // picture, only its remark.
    for (qsizetype i = 0; i < content.entries.size(); ++i) {
        const PhotoListEntry& e = content.entries[i];
        table.rows << QStringList{e.number, QString(), e.name + QLatin1Char('\n') + e.fileName, e.remark};
        if (e.state == PhotoState::Present)
            table.pictures << TablePicture{static_cast<int>(i), PhotoColumn, QStringLiteral("Bild\\") + e.fileName, 40};
    }
    document.table(table);
    return save(document, PhotoListDocument);
}

} // namespace zt
