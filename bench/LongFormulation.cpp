/*
 * Replaces one quoted formulation in a data file with a text of several megabytes for as long as a
 * LongFormulation object lives, then writes the saved content back. severalMegabytes supplies the
 * long text, which is also used for the long snippet row.
 */
#include "LongFormulation.h"
#include "BenchSupport.h"
#include "core/Windows1252.h"
#include <cstdio>
#include <cstdlib>

namespace zt::bench {

QString severalMegabytes()
{
    QString text;
    // Appending stops once the text reaches 5,000,000 characters, so the last append can take it
    // slightly past that.
    while (text.size() < 5'000'000)
        text += QStringLiteral("<Vorname> übt täglich mit großer Ausdauer. ");
    return text;
}

LongFormulation::LongFormulation(QString file, const QString& shipped)
    : file_(std::move(file)), content_(decodeFileText(readRaw(file_)))
{
    const QString cell = QLatin1Char('"') + shipped + QLatin1Char('"');
    // The formulation must appear exactly once as a quoted cell; zero or several matches end the
    // process with status 1.
    if (content_.count(cell) != 1) {
        std::fprintf(stderr, "%s does not hold the formulation once: %s\n", qPrintable(file_), qPrintable(shipped));
        std::exit(1);
    }
    write(file_, QString(content_).replace(cell, QLatin1Char('"') + severalMegabytes() + QLatin1Char('"')));
}

// The decoded content kept at construction is written back unchanged.
LongFormulation::~LongFormulation() { write(file_, content_); }

} // namespace zt::bench
