/*
 * Sorts the pupil list in German order and writes the sorted list out. For each pupil,
 * sortStudents builds two key lists from the same nine fields: one at base letters and one as
 * written. It stable-sorts by the first list, breaks ties with the second under a case-blind
 * German collator, then moves the records back into their slots. saveSortedStudents writes each
 * pupil's fields as one record, in slot order, to the sorted file.
 */
#include "StudentSort.h"
#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <vector>

namespace zt {

namespace {
// This order of fields is the order of comparison. Both key lists of a pupil come from here, so
// they always have nine entries, which compare relies on when it indexes the right list by the
// left list's size.
QStringList sortFields(const StudentRecord& s)
{
    return {s.Surname, s.FirstName, s.Gender, s.BirthDate, s.Club1, s.Club2, s.Club3, s.Club4, s.BirthPlace};
}

// The letters as a German reader weighs them first: without case, marks or strokes, ß as ss.
QString baseLetters(const QString& text)
{
    QString out;
    // Decomposition splits é into e and a combining accent, and the test below drops the accent,
    // so é counts as e.
    for (const QChar c : text.normalized(QString::NormalizationForm_D)) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        // These letters have no separable mark under decomposition, so each is mapped by hand
        // after case folding: Strauß becomes strauss and Łukasz becomes lukasz.
        switch (const QChar lower = c.toCaseFolded(); lower.unicode()) {
        case u'ß': out += QLatin1String("ss"); break;
        case u'æ': out += QLatin1String("ae"); break;
        case u'œ': out += QLatin1String("oe"); break;
        case u'ł': out += QLatin1Char('l'); break;
        case u'ø': out += QLatin1Char('o'); break;
        case u'đ':
        case u'ð': out += QLatin1Char('d'); break;
        case u'ħ': out += QLatin1Char('h'); break;
        default: out += lower;
        }
    }
    return out;
}

// Holds a pupil with both key lists, computed once before sorting rather than in every comparison.
struct SortedPupil {
    StudentRecord pupil;
    QStringList baseKeys;
    QStringList keys;
};
} // namespace

void sortStudents(StudentList& students)
{
    QCollator collator(QLocale(QLocale::German, QLocale::Germany));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // The first nonzero collator result decides, so an earlier field outweighs any later one; the
    // result is 0 only when all nine fields compare equal.
    const auto compare = [&collator](const QStringList& left, const QStringList& right) {
        for (qsizetype i = 0; i < left.size(); ++i)
            if (const int order = collator.compare(left.at(i), right.at(i)); order != 0)
                return order;
        return 0;
    };
    std::vector<SortedPupil> pupils;
    // Only the first Count slots hold pupils; slots after them are neither read nor written.
    for (int slot = 0; slot < students.Count; ++slot) {
        const StudentRecord& s = students.Slots.at(slot);
        const QStringList keys = sortFields(s);
        QStringList baseKeys;
        for (const QString& key : keys)
            baseKeys << baseLetters(key);
        pupils.push_back({s, baseKeys, keys});
    }
    // Every field at base letters first, so that a mark in the surname does not outweigh the first name.
    std::stable_sort(pupils.begin(), pupils.end(), [&compare](const SortedPupil& a, const SortedPupil& b) {
        const int order = compare(a.baseKeys, b.baseKeys);
        // Müller and Muller tie at base letters (both muller) and are then ordered by the fields
        // as written. Mueller and Müller are already decided at base letters, mueller against
        // muller.
        return (order != 0 ? order : compare(a.keys, b.keys)) < 0;
    });
    // The sorted records move back into the same first Count slots; the vector is discarded
    // afterwards.
    for (int slot = 0; slot < students.Count; ++slot)
        students.Slots.at(slot) = std::move(pupils.at(slot).pupil);
}

bool saveSortedStudents(const StudentList& students)
{
    RecordWriter w;
    // Records go out in slot order, which after sortStudents is the sorted order. Each record is
    // closed with endRecord before the next begins.
    for (int slot = 0; slot < students.Count; ++slot) {
        writeStudentFields(w, students.Slots.at(slot));
        w.endRecord();
    }
    return saveMasterFile(SortedStudentsFile, w);
}

} // namespace zt
