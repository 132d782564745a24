/*
 * Builds the photo-list table: one entry per record of the picture list, with the list name, the
 * expected .jpg name and a remark, then lead lines that count what is there. stateOf is asked only
 * for names that can be file names. The others keep state Missing and get a remark to check the
 * pupil data, so they count as missing.
 */
#include "PhotoList.h"
#include "ClassLists.h"
#include <algorithm>

namespace zt {

namespace {
// Characters that no file name on the teacher's computer may hold.
bool canBeFileName(const QString& name)
{
    // Besides these nine characters, control characters below 32 and names of only blanks are
    // refused.
    static const QString forbidden = QStringLiteral("\\/:*?\"<>|");
    return !name.trimmed().isEmpty() && std::none_of(name.begin(), name.end(), [](QChar c) {
        return forbidden.contains(c) || c.unicode() < 32;
    });
}

QString remarkOf(PhotoState state)
{
    switch (state) {
    case PhotoState::Present: return QStringLiteral("vorhanden");
    case PhotoState::Missing: return QStringLiteral("fehlt");
    case PhotoState::Unreadable: return QStringLiteral("kein lesbares Bild");
    }
    // Reached only for a value outside the three enumerators.
    return QString();
}
} // namespace

PhotoListContent photoList(const PictureList& list, const QString& pictureFolder,
                           const std::function<PhotoState(const QString& relativePath)>& stateOf)
{
    PhotoListContent c;
    c.title = QStringLiteral("Fotos der Klasse");
    c.columns = {QStringLiteral("Nr."), QStringLiteral("Foto"), QStringLiteral("Kind und Name der Fotodatei"),
                 QStringLiteral("Hinweis")};
    int present = 0;
    for (int i = 0; i < list.Count; ++i) {
        const PictureListRecord& r = list.Slots.at(i);
        PhotoListEntry e;
        e.number = QString::number(i + 1);
        e.name = listName(r.Surname, r.FirstName);
        // An empty name leaves fileName empty, and canBeFileName refuses it too.
        if (!r.PictureName.isEmpty())
            e.fileName = r.PictureName + QStringLiteral(".jpg");
        if (canBeFileName(r.PictureName)) {
            e.state = stateOf(QStringLiteral("Bild\\") + e.fileName);
            e.remark = remarkOf(e.state);
        } else {
            e.remark = QStringLiteral("kein gültiger Dateiname: Namen und Geburtsdatum (TT.MM.JJJJ) in den Schülerdaten prüfen");
        }
        // The comparison adds 0 or 1.
        present += e.state == PhotoState::Present;
        c.entries << e;
    }
    // Tested after the loop, so an empty list returns no entries and only this one lead line.
    if (list.Count == 0) {
        c.lead << QStringLiteral("Die Liste der Fotonamen ist leer. Sie entsteht bei jedem „Basisdaten speichern“ im "
                                 "Fenster der Schul- und Schülerdaten.");
        return c;
    }
    // With 24 of 24 present the lead reads "Alle 24 Fotos sind vorhanden."; with 20 of 24 the
    // counts are 20, 24 and 4, and the folder line follows.
    if (present == list.Count) {
        c.lead << QStringLiteral("Alle %1 Fotos sind vorhanden.").arg(list.Count);
        return c;
    }
    c.lead << QStringLiteral("Fotos vorhanden: %1 von %2, fehlend: %3.").arg(present).arg(list.Count).arg(list.Count - present);
    c.lead << QStringLiteral("Ein fehlendes Foto legen Sie als JPEG-Bild unter dem genannten Namen in den Ordner "
                             "„Bild“ des Programms: %1")
                  .arg(pictureFolder);
    return c;
}

} // namespace zt
