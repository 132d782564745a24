#pragma once
#include "common/WordLauncher.h"
#include "core/Placeholders.h"
#include "core/PupilStores.h"
#include "core/TextBlockFiles.h"
#include "OfficeDocuments.h"
#include "RealisticTexts.h"
#include "TestProgram.h"
#include <QRegularExpression>
#include <QStringList>
#include <vector>

namespace zt::test {

// How the start page asks for the reports.
inline const QString ReportsMacro = QStringLiteral("Winword.exe ZeugnisseSchreiben.doc /mZeugnisseSchreiben");

inline const QStringList Subjects = {QStringLiteral("Deutsch"), QStringLiteral("Mathematik"), QStringLiteral("Sachunterricht"),
                              QStringLiteral("Englisch"), QStringLiteral("Musik"),      QStringLiteral("Kunst"),
                              QStringLiteral("Sport"),   QStringLiteral("Religion")};
inline const QString ClosingStart = QStringLiteral("Versäumte Unterrichtstage:");

inline const QStringList Grade12Headings = {
    QStringLiteral("Arbeitsverhalten"),         QStringLiteral("Sozialverhalten"),
    QStringLiteral("Interessen und Fertigkeiten"), QStringLiteral("Sprechen und Zuhören"),
    QStringLiteral("Lesen und mit Texten umgehen"), QStringLiteral("Schreiben, Texte verfassen"),
    QStringLiteral("Zahlen und Operationen"),   QStringLiteral("Größen und Messen"),
    QStringLiteral("Raum und Form"),            QStringLiteral("Bemerkungen")};
inline const QStringList Grade34Headings = {QStringLiteral("Arbeitsverhalten"), QStringLiteral("Sozialverhalten"),
                                     QStringLiteral("Besondere Interessen"), QStringLiteral("Förderunterricht und Arbeitsgemeinschaften"),
                                     QStringLiteral("Bemerkungen")};


// A class for the documents of the reports, on the shipped folder: the school data of the shipped
// class, the pupils in list order (one with letters Windows-1252 cannot hold, one with a long double
// name), and their texts as the stores keep them, placeholders and all: composed from the shipped
// text blocks, or as long as teachers write them. The last pupil has no texts yet.
class ReportClassTest : public TestProgram {
protected:
    static constexpr int ClassSize = 33;
    enum Texts { ShippedBlocks, TeachersLength };

    struct Pupil {
        QString surname;
        QString firstName;
        QString gender;
        QString birthDate;
        QString birthPlace;
        std::vector<QString> texts; // the stored texts of the work and social behaviour, then the grade's
    };

    void SetUp() override
    {
        TestProgram::SetUp();
        installShippedData();
        Services::install(MakeDocumentLauncher());
    }

    // The class ("2b", "4a") with its pupils and stores, in the first half-year.
    void useClass(const QString& className, int size = ClassSize, Texts kind = ShippedBlocks)
    {
        className_ = className;
        grade_ = className.left(1).toInt();
        size_ = size;
        pupils.clear();
        static const char* const surnames[ClassSize] = {
            "Becker", "Şahin", "Schmidt", "Nowak", "Hoffmann", "Iwanow", "Weber", "Rossi", "Kaya", "Fischer", "Okafor",
            "Wagner", "Müller", "Özdemir", "Schulz", "Krüger", "Lange", "Meyer", "Hartmann", "Jäger", "Šimunek", "Wolf",
            "Neumann", "von Hohenstein-Wallerfangen", "Zimmermann", "Braun", "Krause", "Lehmann", "Köhler", "Richter", "Klein", "Schäfer",
            "Wójcik"};
        static const char* const firstNames[ClassSize] = {
            "Lea", "Łukasz", "Jonas", "Zofia", "Mia", "Daniel", "Paul", "Giulia", "Elif", "Ben", "David",
            "Sophie", "Jürgen", "Aylin", "Noah", "Lena", "Finn", "Hannah", "Luca", "Emilia", "Luka", "Marie",
            "Elias", "Anna-Katharina", "Felix", "Ida", "Anton", "Greta", "Malte", "Frieda", "Karl", "Lotta", "Jakub"};
        for (int i = 0; i < size; ++i) {
            Pupil p;
            p.surname = QString::fromUtf8(surnames[i]);
            p.firstName = QString::fromUtf8(firstNames[i]);
            p.gender = i % 2 ? QStringLiteral("m") : QStringLiteral("w");
            p.birthDate = QStringLiteral("%1.%2.%3").arg(1 + i % 28, 2, 10, QLatin1Char('0')).arg(1 + i % 12, 2, 10, QLatin1Char('0'))
                              .arg(grade_ == 2 ? 2018 : 2016);
            p.birthPlace = i % 3 ? QStringLiteral("Musterstadt") : QStringLiteral("Mülheim an der Ruhr");
            if (i < size - 1)
                p.texts = kind == ShippedBlocks ? composedTexts(i) : teachersTexts(i);
            else
                p.texts.assign(grade_ < 3 ? 10 : 5, QString());
            pupils.push_back(p);
        }
        StudentList written;
        written.ClassName = className;
        written.Count = size;
        for (int i = 0; i < size; ++i) {
            const Pupil& p = pupils[i];
            written.Slots[i] = {className, p.surname, p.firstName, p.gender, p.birthDate, {}, {}, {}, {}, p.birthPlace};
        }
        RecordWriter names;
        writeStudents(names, written);
        ASSERT_TRUE(saveMasterFile(StudentsFile, names));
        const StudentList list = loadStudents();
        ASSERT_EQ(list.Count, size);
        ASSERT_TRUE(writeStore(AvSvTextStore, list, [&](RecordWriter& w, int slot) {
            w.string(pupils[slot].texts[0]).string(pupils[slot].texts[1]);
        }));
        ASSERT_TRUE(writeStore(grade_ < 3 ? Grade12TextStore : Grade34TextStore, list, [&](RecordWriter& w, int slot) {
            for (size_t t = 2; t < pupils[slot].texts.size(); ++t)
                w.string(pupils[slot].texts[t]);
        }));
    }

    // The texts as the report shows them: every placeholder replaced with the pupil's and the school
    // data's values, which the test names itself.
    QStringList expectedTexts(int i) const
    {
        const Pupil& p = pupils[i];
        const PlaceholderValues values{p.gender, p.firstName, QStringLiteral("2026/2027"), QStringLiteral("2027/2028"),
                                       QStringLiteral("21.01.2027")};
        QStringList texts;
        for (const QString& t : p.texts)
            texts << SubstitutePlaceholders(t, PlaceholderSet::Full, values);
        return texts;
    }

    QString fullName(int i) const { return pupils[i].firstName + QLatin1Char(' ') + pupils[i].surname; }
    QString classLine() const { return QStringLiteral("Klasse %1 – Schuljahr 2026/2027 – 1. Halbjahr").arg(className_); }
    int classSize() const { return size_; }

    // A printed report: its pages from the one that begins it, each further page beginning with the
    // header that names the pupil and counts the report's pages.
    struct PrintedReport {
        QStringList pages;
        // The report's text without the further pages' headers, read as one.
        QString text() const
        {
            QStringList parts;
            for (qsizetype p = 0; p < pages.size(); ++p)
                parts << (p == 0 ? pages[p] : pages[p].section(QLatin1Char('\n'), 1));
            return flat(parts.join(QLatin1Char(' ')));
        }
    };

    static QString firstLine(const QString& page)
    {
        for (const QString& line : page.split(QLatin1Char('\n')))
            if (!line.trimmed().isEmpty())
                return line.simplified();
        return QString();
    }

    static bool isFurtherPage(const QString& page)
    {
        static const QRegularExpression header(QStringLiteral("Seite \\d+ von \\d+$"));
        return header.match(firstLine(page)).hasMatch();
    }

    // The reports of a printed document: a further page belongs to the report before it.
    static std::vector<PrintedReport> reportsOf(const PrintedDocument& printed)
    {
        std::vector<PrintedReport> reports;
        for (const QString& page : printed.pageTexts) {
            if (reports.empty() || !isFurtherPage(page))
                reports.emplace_back();
            reports.back().pages << page;
        }
        return reports;
    }

    // Pages that break as a printed report: none empty; every further page names the pupil and the
    // class and counts the pages of that report; no page ends with a heading; a further page never
    // holds the closing block (from `closingStart`) with fewer than two lines of the report's texts.
    // A form to fill by hand has lines, not texts, below its headings.
    void expectPagesOfReports(const std::vector<PrintedReport>& reports, const QStringList& headerNames, const QStringList& headings,
                              const QString& closingStart, bool handwritten = false)
    {
        ASSERT_EQ(reports.size(), static_cast<size_t>(headerNames.size()));
        for (size_t r = 0; r < reports.size(); ++r) {
            const QStringList& pages = reports[r].pages;
            SCOPED_TRACE(headerNames[int(r)].toStdString());
            const QString texts = r < pupils.size() ? flat(expectedTexts(int(r)).join(QLatin1Char(' '))) : QString();
            for (qsizetype p = 0; p < pages.size(); ++p) {
                SCOPED_TRACE(p + 1);
                const QStringList lines = pages[p].split(QLatin1Char('\n'));
                QStringList filled;
                for (const QString& line : lines)
                    if (!line.trimmed().isEmpty())
                        filled << line.simplified();
                ASSERT_FALSE(filled.isEmpty()) << "an empty page";
                EXPECT_TRUE(handwritten || !headings.contains(filled.back())) << "the page ends with " << filled.back().toStdString();
                if (p == 0) {
                    EXPECT_FALSE(isFurtherPage(pages[p]));
                    continue;
                }
                EXPECT_EQ(filled.front(), QStringLiteral("%1 · Klasse %2 Seite %3 von %4").arg(headerNames[int(r)], className_).arg(p + 1).arg(pages.size()));
                if (handwritten)
                    continue;
                int textLines = 0;
                for (qsizetype k = 1; k < filled.size() && !filled[k].startsWith(closingStart); ++k) {
                    QString line = filled[k];
                    if (line.endsWith(QLatin1Char('-')))
                        line.chop(1);
                    if (!headings.contains(filled[k]) && texts.contains(line))
                        ++textLines;
                }
                EXPECT_GE(textLines, 2) << pages[p].toStdString();
            }
        }
    }

    // A document of the class made through its command line with the program's launcher, opened and
    // printed.
    PrintedDocument makeAndPrint(const QString& commandLine, const QString& document)
    {
        desktop->opened.clear();
        RunWordCommand(commandLine);
        EXPECT_EQ(desktop->opened, QStringList{path(document)});
        return printDocument(path(document));
    }

    // The PDF's text with every run of blanks and line ends as one blank, so that a text reads the
    // same however the page broke its lines.
    static QString flat(const QString& text) { return text.simplified(); }

    // The parts stand on the page in this order, each after the one before; returns where the last
    // one stands.
    static qsizetype expectInOrder(const QString& page, const QStringList& parts, qsizetype at = 0)
    {
        for (const QString& part : parts) {
            const qsizetype found = page.indexOf(part, at);
            EXPECT_GE(found, 0) << part.toStdString() << "\nPAGE: " << page.toStdString();
            at = std::max(at, found);
        }
        return at;
    }

    // A text as it can be compared with a printed one, whose lines the word processor hyphenated:
    // without blanks and hyphens.
    static QString comparable(const QString& text)
    {
        static const QRegularExpression away(QStringLiteral("[\\s\\-\u00AD]"));
        return QString(text).remove(away);
    }

    // Every area's heading, and after each the pupil's text of that area (by its place among the
    // stored texts), from where the page stands; returns where the last heading stands.
    qsizetype expectAreas(const QString& page, int pupil, const QStringList& headings, const std::vector<int>& textOrder,
                          qsizetype at)
    {
        const QStringList texts = expectedTexts(pupil);
        const QString printed = comparable(page);
        qsizetype comparableAt = comparable(page.left(at)).size();
        for (int k = 0; k < headings.size(); ++k) {
            const qsizetype heading = page.indexOf(headings[k], at);
            EXPECT_GT(heading, at) << headings[k].toStdString();
            at = std::max(at, heading);
            comparableAt = std::max(comparableAt, printed.indexOf(comparable(headings[k]), comparableAt));
            const qsizetype text = printed.indexOf(comparable(texts[textOrder[k]]), comparableAt);
            EXPECT_GE(text, comparableAt) << headings[k].toStdString() << ": " << texts[textOrder[k]].toStdString()
                                          << "\nPAGE: " << page.toStdString();
            comparableAt = std::max(comparableAt, text);
        }
        return at;
    }

    // Each report from a page of its own, in list order: the school, the kind of report, the class,
    // the pupil, every area of the grade with its heading and the pupil's text in the order of the
    // review (from grade 3 the places for the marks before the remarks), then the closing block: the
    // days missed, the conference, place and date of issue, who signs, the seal and the parents'
    // acknowledgement. The pages break as a printed report's.
    std::vector<PrintedReport> expectReports(const test::PrintedDocument& printed, const QStringList& headings,
                                             const std::vector<int>& textOrder)
    {
        EXPECT_TRUE(printed.converted);
        EXPECT_FALSE(printed.text().contains(QLatin1Char('<')));
        const std::vector<PrintedReport> reports = reportsOf(printed);
        QStringList names;
        for (int i = 0; i < classSize(); ++i)
            names << fullName(i);
        expectPagesOfReports(reports, names, headings + QStringList{QStringLiteral("Leistungen in den Fächern")}, ClosingStart);
        for (size_t i = 0; i < reports.size() && int(i) < classSize(); ++i) {
            const int pupil = int(i);
            SCOPED_TRACE(fullName(pupil).toStdString());
            const QString report = reports[i].text();
            const QString birth = pupils[pupil].birthDate + QStringLiteral(" in ") + pupils[pupil].birthPlace;
            qsizetype at = expectInOrder(report, {QStringLiteral("Grundschule am Lindenhof"), QStringLiteral("Offene Ganztagsschule"),
                                                  QStringLiteral("Lindenhofweg 12, 12345 Musterstadt"),
                                                  QStringLiteral("Halbjahreszeugnis"), classLine(),
                                                  QStringLiteral("Name: ") + fullName(pupil), QStringLiteral("Geboren: ") + birth});
            at = expectAreas(report, pupil, headings, textOrder, at);
            if (headings.size() == 5) {
                const qsizetype marks = expectInOrder(report, QStringList{QStringLiteral("Leistungen in den Fächern")} + Subjects + QStringList{QStringLiteral("Notenstufen:")},
                                                      report.indexOf(QStringLiteral("Förderunterricht und Arbeitsgemeinschaften")));
                EXPECT_LT(marks, report.indexOf(QStringLiteral("Bemerkungen")));
            }
            expectInOrder(report, {ClosingStart, QStringLiteral("davon unentschuldigt:"),
                                   QStringLiteral("Beschluss der Zeugniskonferenz vom 21.01.2027"), QStringLiteral("Musterstadt, den 29.01.2027"),
                                   QStringLiteral("Siegel"), QStringLiteral("Klassenlehrerin Frau Sommer"), QStringLiteral("Schulleitung"),
                                   QStringLiteral("Kenntnis genommen:"), QStringLiteral("Datum"),
                                   QStringLiteral("Unterschrift der Erziehungsberechtigten")},
                          at);
        }
        return reports;
    }

    std::vector<Pupil> pupils;

private:
    QString cell(const QString& file, int columns, int row, int column)
    {
        const BlockTable table = readBlockTable(file, columns, 20);
        const QString text = table.cell(row, column);
        EXPECT_FALSE(text.isEmpty()) << file.toStdString() << " " << row << " " << column;
        return text;
    }

    // Pupil i's texts from the first rows of the shipped blocks that hold a statement (row 0 of the
    // behaviour and interests blocks says there is none).
    std::vector<QString> composedTexts(int i)
    {
        const int r = 1 + i % 3;
        const int c = i % 3;
        const QString first = QStringLiteral("<Vorname> ");
        std::vector<QString> texts = {
            first + cell(AvLineFile, 7, r, 1) + QStringLiteral(". ") + cell(AvLineFile, 7, r, 4) + QStringLiteral(". ")
                + cell(AvLineFile, 7, r, 7) + QLatin1Char('.'),
            first + cell(SvLineFile, 6, r, 1) + QStringLiteral(". ") + cell(SvLineFile, 6, r, 4) + QStringLiteral(".\r\n")
                + cell(SvLineFile, 6, r, 6) + QLatin1Char('.'),
        };
        if (grade_ < 3) {
            texts.push_back(first + cell(QStringLiteral("Interessen12.Txt"), 1, r, 1) + QLatin1Char('.'));
            texts.push_back(cell(QStringLiteral("Sprechen2.Txt"), 3, c, 1) + QStringLiteral(". ")
                            + cell(QStringLiteral("Sprechen2.Txt"), 3, c, 2) + QLatin1Char('.'));
            texts.push_back(cell(QStringLiteral("Lesen2.Txt"), 6, c, 1) + QLatin1Char(' ') + cell(QStringLiteral("Lesen2.Txt"), 6, c, 2));
            texts.push_back(cell(QStringLiteral("Schreiben2.Txt"), 6, c, 1) + QLatin1Char(' ')
                            + cell(QStringLiteral("Schreiben2.Txt"), 6, c, 2));
            texts.push_back(QStringLiteral("Im Zahlenraum ") + cell(QStringLiteral("Mathe2.Txt"), 18, c, 1) + QLatin1Char('.'));
            texts.push_back(QStringLiteral("Längen ") + cell(QStringLiteral("Mathe2.Txt"), 18, c, 9) + QLatin1Char('.'));
            texts.push_back(QStringLiteral("Geometrische Formen ") + cell(QStringLiteral("Mathe2.Txt"), 18, c, 14) + QLatin1Char('.'));
            texts.push_back(cell(QStringLiteral("Bemerkungen2.Txt"), 3, 0, 1) + QStringLiteral(". ")
                            + cell(QStringLiteral("Versetzung2.Txt"), 1, i % 3, 1) + QLatin1Char('.'));
        } else {
            texts.push_back(cell(QStringLiteral("Förder34.Txt"), 1, 0, 1) + QLatin1Char(' ') + cell(QStringLiteral("Förder34.Txt"), 1, r, 1)
                            + QStringLiteral(" teilgenommen. ") + cell(QStringLiteral("AG.Txt"), 1, 1, 1) + QLatin1Char('.'));
            texts.push_back(first + cell(QStringLiteral("Interessen34.Txt"), 1, r, 1) + QLatin1Char('.'));
            texts.push_back(cell(QStringLiteral("Bemerkungen34.Txt"), 4, c, 1) + QLatin1Char(' ')
                            + cell(QStringLiteral("Bemerkungen34.Txt"), 4, c, 2) + QStringLiteral(". ")
                            + cell(QStringLiteral("Versetzung4.Txt"), 2, i % 4, 2) + QLatin1Char('.'));
        }
        return texts;
    }

    // Texts of 600 to 1500 characters in every area, as teachers write them.
    std::vector<QString> teachersTexts(int i) const
    {
        std::vector<ReviewPart> parts = {WorkPart, SocialPart};
        if (grade_ < 3)
            parts.insert(parts.end(), {InterestsPart, SpeakingPart, ReadingPart, WritingPart, NumbersPart, MeasuresPart, SpacePart, RemarksPart});
        else
            parts.insert(parts.end(), {SupportClubPart, InterestsPart, RemarksPart});
        std::vector<QString> texts;
        for (size_t a = 0; a < parts.size(); ++a)
            texts.push_back(realisticText(parts[a], i, 600 + int((i * 7 + a * 13) % 10) * 100));
        return texts;
    }

    QString className_;
    int grade_ = 0;
    int size_ = ClassSize;
};

} // namespace zt::test
