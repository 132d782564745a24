#pragma once
#include <QList>
#include <QString>
#include <QStringList>

namespace zt::test {

// A document as the office suite prints it.
struct PrintedDocument {
    bool converted = false;
    QString pdfPath;
    int pages = 0;
    QStringList pageTexts; // the text of each page, as pdftotext reads it
    QString text() const { return pageTexts.join(QLatin1Char('\f')); }
};

// Converts an OpenDocument text with the office suite (headless, its own profile) into a PDF beside
// it and reads the PDF back.
PrintedDocument printDocument(const QString& absolutePath);
// The same for several documents in one start of the office suite, which is what takes the time.
QList<PrintedDocument> printDocuments(const QStringList& absolutePaths);

// Prints the documents on a queue with the office suite (headless, the same profile as the
// conversions), with the settings they bring and the suite's defaults.
void printWithOffice(const QString& queue, const QStringList& absolutePaths);

// Runs a tool and returns what it printed; nothing when it did not end in time.
QString runTool(const QString& program, const QStringList& arguments, int timeoutMs = 120000);

// The number of pictures the printed document shows.
int picturesIn(const PrintedDocument& printed);

// Saves a page (from 1) as a PNG under the build folder's screens/, for a person to look at.
void renderPage(const PrintedDocument& printed, int page, const QString& fileName);
inline void renderFirstPage(const PrintedDocument& printed, const QString& fileName) { renderPage(printed, 1, fileName); }

} // namespace zt::test
