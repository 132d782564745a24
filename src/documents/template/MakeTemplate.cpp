// Makes the report template from the built-in styles and a sample report that says what a school
// may change in it: zt_make_template <file.ott>
#include "documents/ReportLayout.h"
#include "core/ReportList.h"
#include <QFile>

namespace {

// Fills every part a report can show so that each style and place appears in the template: two
// extra school lines, two pupil rows, five areas, the marked subjects, and every item of the
// closing switched on or set. The area texts explain to a school what it may change in the
// template.
zt::ReportCard sampleReport()
{
    using zt::ReportArea;
    zt::ReportCard card;
    card.schoolName = QStringLiteral("Name der Schule");
    card.schoolLines = {QStringLiteral("Zusatz zum Namen der Schule"), QStringLiteral("Straße und Hausnummer, Postleitzahl und Ort")};
    card.kind = QStringLiteral("Halbjahreszeugnis");
    card.classLine = QStringLiteral("Klasse 4a – Schuljahr 2026/2027 – 1. Halbjahr");
    card.pupil = {{QStringLiteral("Name"), QStringLiteral("Vorname Nachname")}, {QStringLiteral("Geboren"), QStringLiteral("01.01.2017 in Musterstadt")}};
    card.areas = {
        {QStringLiteral("Arbeitsverhalten"),
         QStringLiteral("Diese Vorlage bestimmt das Aussehen der Zeugnisse, ihrer Anlagen und der leeren Zeugnisformulare. "
                        "Ändern Sie hier die Formatvorlagen (Schriftart, Schriftgröße, Abstände), die Seitenränder der "
                        "Seitenvorlagen „Zeugnisseite“ und „Folgeseite“ oder die Kopfzeilen, etwa mit dem Briefkopf oder "
                        "dem Logo Ihrer Schule, und speichern Sie die Vorlage unter ihrem Namen im Programmordner. Die "
                        "Texte dieser Musterseite übernimmt das Programm nicht; es schreibt die Zeugnisse aus den "
                        "Eingaben der Klasse.")},
        {QStringLiteral("Sozialverhalten"),
         QStringLiteral("Jedes Zeugnis beginnt auf einer Seite der Seitenvorlage „Zeugnisseite“. Reicht es auf eine weitere "
                        "Seite, trägt diese die Seitenvorlage „Folgeseite“: In ihrer Kopfzeile ersetzt das Programm <Name> "
                        "und <Klasse> für jedes Kind, und die Seitenzahl zählt die Seiten dieses einen Zeugnisses. Bilder "
                        "in den Kopf- und Fußzeilen gehen in jedes Zeugnis mit.")},
        {QStringLiteral("Besondere Interessen"),
         QStringLiteral("Die Überschriften der Bereiche haben die Absatzvorlage „Bereichsüberschrift“, ihre Texte die "
                        "Absatzvorlage „Zeugnistext“: Blocksatz mit deutscher Silbentrennung, mindestens zwei Zeilen am "
                        "Fuß und am Kopf einer Seite. Eine Überschrift bleibt immer bei ihrem Text, und der Schluss des "
                        "Zeugnisses mit den Unterschriften wird nie getrennt. Fehlt der Vorlage eine Formatvorlage, nimmt "
                        "das Programm dafür sein eingebautes Aussehen und sagt es beim Erstellen der Zeugnisse.")},
        {QStringLiteral("Förderunterricht und Arbeitsgemeinschaften"),
         QStringLiteral("Die Plätze für die Noten, die versäumten Unterrichtstage, das Siegel und die Kenntnisnahme der "
                        "Erziehungsberechtigten füllen Sie im fertigen Zeugnis in der Textverarbeitung aus: Klicken Sie in "
                        "das Kästchen und schreiben Sie.")},
        {QStringLiteral("Bemerkungen"),
         QStringLiteral("Hier steht am Ende des Zeugnisses, was die Klassenlehrerin oder der Klassenlehrer noch bemerkt, "
                        "zum Beispiel die Versetzung in die nächste Klasse.")},
    };
    // The subject places come from the program's own list, so the template always shows the same
    // subjects as real reports.
    for (const zt::Subject& s : zt::markedSubjects())
        card.markedSubjects << s.name;
    card.closing.absence = true;
    card.closing.conference = QStringLiteral("Beschluss der Zeugniskonferenz vom 21.01.2027");
    card.closing.issue = QStringLiteral("Musterstadt, den 29.01.2027");
    card.closing.signatures = {QStringLiteral("Klassenlehrerin Frau Muster"), QStringLiteral("Schulleitung")};
    card.closing.seal = true;
    card.closing.acknowledgement = true;
    return card;
}

} // namespace

// Exits with 2 unless exactly one argument, the target path, is given; with 1 when the file cannot
// be opened or not all bytes are written; with 0 otherwise.
int main(int argc, char* argv[])
{
    if (argc != 2)
        return 2;
    zt::OdtDocument document;
    zt::addReportCard(document, sampleReport(), {});
    // The path arrives in the local 8-bit encoding of the command line.
    QFile file(QString::fromLocal8Bit(argv[1]));
    // Packs the document under the template media type, so that a word processor opens the result
    // as a template (.ott) rather than as a text.
    const QByteArray bytes = document.bytes(zt::OdfTemplateMediaType);
    // write() returns the count written, or -1 on an error; either a short write or an error
    // therefore yields 1.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() ? 0 : 1;
}
