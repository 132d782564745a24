/*
 * Supplies fixed German report sentences for each review area and builds from them a pupil's text
 * of a requested length. The sentences keep their raw placeholders, such as <Vorname>, <sie/er> or
 * <Schuljahr>, so any substitution is left to the caller. realisticSentences builds its map once
 * and hands out the same instance on every call. realisticText looks up one area's pool there and
 * joins whole sentences from it with single blanks until the requested length is reached. Where
 * the joining starts depends on the pupil index, so neighbouring pupils get differently ordered
 * texts from the same pool.
 */
#pragma once
#include "core/ReviewData.h"
#include <QString>
#include <QStringList>
#include <map>

namespace zt::test {

// Report texts of the length teachers write, 600 to 1500 characters an area, from sentences of
// each area with the placeholders the stores keep.
inline const std::map<ReviewPart, QStringList>& realisticSentences()
{
    // A function-local static is initialised once, on the first call, and C++11 makes that
    // initialisation thread-safe. Every later call returns a reference to that same map, so
    // references handed out stay valid until the program ends. The work and social areas hold ten
    // sentences each, and every other area holds nine. Pool sizes are therefore never zero for the
    // areas listed here, which the modulo in realisticText relies on.
    static const std::map<ReviewPart, QStringList> sentences = {
        {WorkPart,
         {QStringLiteral("<Vorname> arbeitet im Unterricht aufmerksam mit und beteiligt sich regelmäßig mit eigenen Beiträgen am Gespräch."),
          QStringLiteral("Arbeitsaufträge erfasst <sie/er> meist beim ersten Lesen und beginnt zügig mit der Arbeit."),
          QStringLiteral("<Er/Sie> arbeitet ausdauernd und konzentriert, auch wenn eine Aufgabe länger dauert oder schwieriger wird."),
          QStringLiteral("Bei Partner- und Gruppenarbeiten bringt <sie/er> Ideen ein und übernimmt Verantwortung für das gemeinsame Ergebnis."),
          QStringLiteral("<Sein/Ihr> Arbeitsplatz ist ordentlich, die Hefte und Mappen führt <sie/er> sorgfältig und vollständig."),
          QStringLiteral("Die Hausaufgaben erledigt <sie/er> zuverlässig, sauber und in angemessener Zeit."),
          QStringLiteral("Wenn <Vorname> etwas nicht verstanden hat, fragt <sie/er> nach und nutzt die Hilfen, die im Klassenraum bereitliegen."),
          QStringLiteral("Im Wochenplan teilt <sie/er> sich die Aufgaben gut ein und kontrolliert <ihr/sein>e Ergebnisse selbstständig."),
          QStringLiteral("Gelegentlich lässt <sie/er> sich von Mitschülerinnen und Mitschülern ablenken, findet dann aber schnell zur Arbeit zurück."),
          QStringLiteral("Das Arbeitstempo ist angemessen; bei neuen Aufgaben wünschen wir <ihr/ihm> noch etwas mehr Mut, eigene Lösungswege auszuprobieren.")}},
        {SocialPart,
         {QStringLiteral("<Vorname> ist in der Klassengemeinschaft gut eingebunden und wird von den anderen Kindern geschätzt."),
          QStringLiteral("<Er/Sie> begegnet Mitschülerinnen, Mitschülern und Erwachsenen freundlich, offen und hilfsbereit."),
          QStringLiteral("Die vereinbarten Regeln der Klasse kennt <sie/er> und hält sie in aller Regel ein."),
          QStringLiteral("Im Klassenrat äußert <sie/er> <ihr/sein>e Meinung sachlich und hört den anderen aufmerksam zu."),
          QStringLiteral("Bei Streitigkeiten sucht <sie/er> das Gespräch und ist bereit, gemeinsam mit den anderen eine Lösung zu finden."),
          QStringLiteral("Übernommene Dienste in der Klasse, etwa den Tafel- oder Blumendienst, erledigt <sie/er> gewissenhaft."),
          QStringLiteral("Jüngeren Kindern auf dem Schulhof hilft <sie/er> gern und nimmt Rücksicht auf sie."),
          QStringLiteral("Mit Kritik geht <Vorname> inzwischen gelassener um und kann eigene Fehler eingestehen."),
          QStringLiteral("In Pausenspielen übernimmt <sie/er> gern die Führung und achtet darauf, dass alle mitspielen dürfen."),
          QStringLiteral("Bei Ausflügen und Unterrichtsgängen verhält <sie/er> sich umsichtig und zuverlässig.")}},
        {InterestsPart,
         {QStringLiteral("<Vorname> interessiert sich besonders für Tiere und Pflanzen und bringt oft Fundstücke aus der Natur mit in die Schule."),
          QStringLiteral("In der Lesezeit greift <sie/er> am liebsten zu Sachbüchern über Dinosaurier, den Weltraum und ferne Länder."),
          QStringLiteral("<Er/Sie> malt und bastelt mit großer Ausdauer und viel Sinn für Farben und Formen."),
          QStringLiteral("Im Sport zeigt <sie/er> Freude an Ballspielen und an Bewegungsaufgaben an den Geräten."),
          QStringLiteral("Musik begeistert <ihr/ihm> sehr: <Er/Sie> singt gern vor und begleitet Lieder auf der Trommel."),
          QStringLiteral("Von <ihr/sein>en Erlebnissen am Wochenende erzählt <sie/er> anschaulich und mit vielen Einzelheiten."),
          QStringLiteral("Am Computer schreibt <sie/er> gern kleine Geschichten und gestaltet sie mit Bildern."),
          QStringLiteral("Beim Theaterspielen in der Klasse übernimmt <sie/er> mit Freude auch größere Rollen."),
          QStringLiteral("Für Experimente im Sachunterricht bringt <sie/er> eigene Fragen mit und hält <ihr/sein>e Beobachtungen genau fest.")}},
        {SpeakingPart,
         {QStringLiteral("<Vorname> erzählt zusammenhängend und anschaulich und bleibt dabei beim Thema."),
          QStringLiteral("Im Sitzkreis hört <sie/er> anderen aufmerksam zu und geht auf deren Beiträge ein."),
          QStringLiteral("Mündliche Arbeitsaufträge versteht <sie/er> sicher und setzt sie selbstständig um."),
          QStringLiteral("Gedichte trägt <sie/er> auswendig, deutlich und mit passender Betonung vor."),
          QStringLiteral("Bei Gesprächen in der Gruppe hält <sie/er> die vereinbarten Gesprächsregeln ein."),
          QStringLiteral("<Sein/Ihr> Wortschatz ist altersgemäß entwickelt; neue Wörter nimmt <sie/er> rasch auf und verwendet sie."),
          QStringLiteral("Vor der Klasse spricht <sie/er> inzwischen sicherer und lauter als zu Beginn des Schuljahres."),
          QStringLiteral("In Rollenspielen kann <sie/er> sich gut in andere Personen hineinversetzen."),
          QStringLiteral("Eigene Wünsche und Gefühle äußert <sie/er> angemessen und verständlich.")}},
        {ReadingPart,
         {QStringLiteral("<Vorname> liest unbekannte Texte flüssig, sicher und sinnbetont vor."),
          QStringLiteral("Den Inhalt kurzer Texte erfasst <sie/er> zuverlässig und gibt ihn mit eigenen Worten wieder."),
          QStringLiteral("Fragen zu einem Text beantwortet <sie/er> genau und findet die passenden Stellen im Text."),
          QStringLiteral("In der Klassenbücherei leiht <sie/er> regelmäßig Bücher aus und stellt sie den anderen vor."),
          QStringLiteral("Beim Lesen längerer Texte verliert <sie/er> gelegentlich die Zeile; ein Lesepfeil hilft <ihr/ihm> dabei."),
          QStringLiteral("Arbeitsanweisungen liest <sie/er> selbstständig und setzt sie richtig um."),
          QStringLiteral("Im Lesetagebuch hält <sie/er> fest, was <ihr/ihm> an einer Geschichte gefallen hat, und begründet es."),
          QStringLiteral("Beim gemeinsamen Lesen mit verteilten Rollen liest <sie/er> ausdrucksvoll und achtet auf die Satzzeichen."),
          QStringLiteral("Sachtexten entnimmt <sie/er> wichtige Informationen und ordnet sie in Tabellen oder Stichwortzetteln.")}},
        {WritingPart,
         {QStringLiteral("<Vorname> schreibt eine formklare, flüssige und gut lesbare verbundene Schrift."),
          QStringLiteral("Abschriften gelingen <ihr/ihm> fehlerfrei und in angemessenem Tempo."),
          QStringLiteral("Lernwörter schreibt <sie/er> meist richtig; dabei nutzt <sie/er> die geübten Rechtschreibstrategien."),
          QStringLiteral("Eigene Geschichten plant <sie/er> mit einem Schreibplan und schreibt sie mit einem spannenden Höhepunkt."),
          QStringLiteral("Beim Überarbeiten <ihr/sein>er Texte achtet <sie/er> auf treffende Wörter und abwechslungsreiche Satzanfänge."),
          QStringLiteral("Die Großschreibung am Satzanfang und bei Nomen beachtet <sie/er> zunehmend sicher."),
          QStringLiteral("Im Wörterbuch schlägt <sie/er> unbekannte Wörter zügig nach."),
          QStringLiteral("Briefe und Einladungen verfasst <sie/er> mit Anrede, Datum und Grußformel."),
          QStringLiteral("Wörter mit Doppelkonsonanten und mit ie bereiten <ihr/ihm> noch Schwierigkeiten, die wir weiter üben.")}},
        {NumbersPart,
         {QStringLiteral("Im Zahlenraum bis 100 orientiert sich <Vorname> sicher und kennt den Aufbau der Zahlen aus Zehnern und Einern."),
          QStringLiteral("Additions- und Subtraktionsaufgaben löst <sie/er> im Kopf und schriftlich zügig und richtig."),
          QStringLiteral("Die Einmaleinsreihen beherrscht <sie/er> weitgehend auswendig; die Umkehraufgaben leitet <sie/er> geschickt ab."),
          QStringLiteral("Rechenvorteile erkennt <sie/er> und nutzt sie, etwa beim Ergänzen zum nächsten Zehner."),
          QStringLiteral("Sachaufgaben liest <sie/er> genau, findet die wichtigen Angaben und schreibt eine passende Antwort."),
          QStringLiteral("Beim Zahlenstrahl und an der Hundertertafel arbeitet <sie/er> sicher und erklärt <ihr/sein>e Wege."),
          QStringLiteral("Aufgaben mit Zehnerübergang rechnet <sie/er> inzwischen ohne Material."),
          QStringLiteral("Eigene Rechengeschichten erfindet <sie/er> mit Freude und stellt sie der Klasse vor."),
          QStringLiteral("Bei längeren Aufgabenreihen unterlaufen <ihr/ihm> manchmal Flüchtigkeitsfehler, die <sie/er> bei der Kontrolle selbst findet.")}},
        {MeasuresPart,
         {QStringLiteral("Längen misst <Vorname> mit Lineal und Maßband genau in Zentimetern und Metern."),
          QStringLiteral("Mit Geldbeträgen rechnet <sie/er> sicher und gibt beim Einkaufsspiel richtig heraus."),
          QStringLiteral("Die Uhr liest <sie/er> auf die volle und halbe Stunde richtig ab, die Viertelstunden übt <sie/er> noch."),
          QStringLiteral("Größen vergleicht <sie/er> und ordnet sie der Größe nach."),
          QStringLiteral("Beim Schätzen von Längen im Klassenraum liegt <sie/er> oft erstaunlich nah am gemessenen Wert."),
          QStringLiteral("Sachaufgaben mit Geld und Zeit löst <sie/er> mit Skizzen und Tabellen."),
          QStringLiteral("Einfache Zeitspannen, etwa die Dauer einer Unterrichtsstunde, bestimmt <sie/er> sicher."),
          QStringLiteral("Gewichte vergleicht <sie/er> mit der Balkenwaage und beschreibt <ihr/sein>e Beobachtungen."),
          QStringLiteral("Die Einheiten Meter und Zentimeter rechnet <sie/er> ineinander um.")}},
        {SpacePart,
         {QStringLiteral("Geometrische Formen erkennt und benennt <Vorname> sicher und beschreibt ihre Eigenschaften."),
          QStringLiteral("Muster setzt <sie/er> genau fort und erfindet eigene Bandornamente."),
          QStringLiteral("Im Geobrett spannt <sie/er> Figuren nach Vorlage und verändert sie nach Anweisung."),
          QStringLiteral("Achsensymmetrische Figuren erkennt <sie/er> und ergänzt sie mit dem Spiegel."),
          QStringLiteral("Würfelgebäude baut <sie/er> nach Bauplänen und zeichnet eigene Pläne dazu."),
          QStringLiteral("Lagebeziehungen wie links, rechts, oben und unten verwendet <sie/er> sicher."),
          QStringLiteral("Mit Lineal und Geodreieck zeichnet <sie/er> sauber und genau."),
          QStringLiteral("Beim Falten von Papierfiguren arbeitet <sie/er> geschickt und ausdauernd."),
          QStringLiteral("Wege auf einem Plan beschreibt <sie/er> genau und findet sich im Schulgebäude gut zurecht.")}},
        {RemarksPart,
         {QStringLiteral("<Vorname> hat im vergangenen Halbjahr große Fortschritte gemacht, über die wir uns gemeinsam freuen."),
          QStringLiteral("Am Förderunterricht im Lesen hat <sie/er> regelmäßig und mit gutem Erfolg teilgenommen."),
          QStringLiteral("<Er/Sie> hat die Klasse beim Schulfest mit einem Gedichtvortrag vertreten."),
          QStringLiteral("Wir wünschen uns, dass <sie/er> weiterhin so engagiert mitarbeitet und <ihr/sein>e Stärken einbringt."),
          QStringLiteral("Im Schwimmunterricht hat <sie/er> das Abzeichen in Bronze erworben."),
          QStringLiteral("Für das Schuljahr <Nextschj> wünschen wir <ihr/ihm> weiterhin viel Freude am Lernen."),
          QStringLiteral("Die Konferenz vom <Konferenz> hat die Fortschritte ausdrücklich gewürdigt."),
          QStringLiteral("<Vorname> war im Schuljahr <Schuljahr> Klassensprecher<in> und hat diese Aufgabe umsichtig erfüllt."),
          QStringLiteral("<Vorname> wird in die nächste Klasse versetzt.")}},
        {SupportClubPart,
         {QStringLiteral("<Vorname> hat im ersten Halbjahr an der Lese-AG teilgenommen und dort viele neue Bücher kennengelernt."),
          QStringLiteral("In der Schach-AG hat <sie/er> die Grundzüge des Spiels gelernt und erste Turniere bestritten."),
          QStringLiteral("Am Förderunterricht in Mathematik nahm <sie/er> regelmäßig teil und konnte Lücken im Einmaleins schließen."),
          QStringLiteral("In der Computer-AG gestaltete <sie/er> eine Präsentation über <ihr/sein> Lieblingstier."),
          QStringLiteral("Die Chor-AG besucht <sie/er> mit großer Freude und wirkte beim Weihnachtskonzert mit."),
          QStringLiteral("Im Schulgarten hat <sie/er> Beete angelegt und sich zuverlässig um die Pflanzen gekümmert."),
          QStringLiteral("Als Streitschlichter<in> hat <sie/er> an einer Schulung teilgenommen und übernimmt Pausendienste."),
          QStringLiteral("Die Fußball-AG hat <sie/er> mit viel Einsatz besucht; dort zeigte <sie/er> sich fair und hilfsbereit."),
          QStringLiteral("Im Förderkurs Deutsch als Zweitsprache erweiterte <sie/er> <ihr/sein>en Wortschatz deutlich.")}},
    };
    // Returns a reference, not a copy, so callers read the one shared map without rebuilding it on
    // each call.
    return sentences;
}

// The pupil's text of the area, about `length` characters long: whole sentences of the area, from a
// place that differs from pupil to pupil.
inline QString realisticText(ReviewPart part, int pupil, int length)
{
    // std::map::at throws std::out_of_range for an area that has no entry here, rather than
    // inserting an empty pool. The reference avoids copying the list of sentences for every text
    // built.
    const QStringList& pool = realisticSentences().at(part);
    // Starts empty, so the loop below puts no blank in front of the first sentence.
    QString text;
    // The check runs before each sentence is appended, so only whole sentences are used. The
    // result is at least `length` characters long and can overshoot by up to one sentence plus its
    // blank. A `length` of zero or less never enters the loop and gives an empty string. For
    // example, with sentences of roughly 100 characters and a length of 600, about six or seven
    // sentences are joined.
    for (qsizetype k = 0; text.size() < length; ++k) {
        if (!text.isEmpty())
            text += QLatin1Char(' ');
        // The pupil index shifts the starting sentence, and k then walks forward, wrapping around
        // the end of the pool. For instance, pupil 3 with a pool of nine starts at sentence 3 and
        // continues with 4 through 8, then 0, 1 and so on. Pupil 12 gets the same order as pupil
        // 3, since 12 % 9 is 3. When `length` needs more text than the whole pool holds, the cycle
        // wraps and sentences repeat in the same order. A pool of nine sentences of about 100
        // characters covers roughly 900 characters, so lengths up to 1500 repeat some sentences.
        text += pool[(pupil + k) % pool.size()];
    }
    // The text is returned as built, with placeholders intact and sentences separated by single
    // blanks. It has no trailing blank, since each blank is added only in front of a following
    // sentence.
    return text;
}

} // namespace zt::test
