#include "RecordFile.h"
#include "ProgramFolder.h"
#include "Windows1252.h"
#include <algorithm>
#include <charconv>

namespace zt {

namespace {
bool isText(QChar c) { return isTextCharacter(c.unicode()); }

bool isSeparator(QChar c) { return c == QLatin1Char(',') || c == QLatin1Char('\r') || c == QLatin1Char('\n'); }
} // namespace

void RecordWriter::separate()
{
    if (fieldInRecord_)
        text_ += QLatin1Char(',');
    fieldInRecord_ = true;
}

RecordWriter RecordWriter::keepingFields()
{
    RecordWriter w;
    w.keepsFields_ = true;
    return w;
}

RecordWriter& RecordWriter::string(const QString& text)
{
    if (keepsFields_) {
        fields_.emplace_back(text);
        return *this;
    }
    separate();
    text_ += QLatin1Char('"');
    // Nearly every text is clean and goes in as it is.
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c != QLatin1Char('"') && isText(c); })) {
        text_ += text;
    } else {
        QString field = QString(text).replace(QLatin1Char('"'), QLatin1Char('\''));
        field.removeIf([](QChar c) { return !isText(c); });
        text_ += field;
    }
    text_ += QLatin1Char('"');
    return *this;
}

RecordWriter& RecordWriter::integer(int value)
{
    if (keepsFields_) {
        fields_.emplace_back(value);
        return *this;
    }
    separate();
    // A store holds thousands of small numbers: no string is made for each.
    char digits[12];
    const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    text_ += QLatin1StringView(digits, end - digits);
    return *this;
}

RecordWriter& RecordWriter::endRecord()
{
    if (keepsFields_) {
        fields_.emplace_back(std::monostate());
        return *this;
    }
    text_ += QLatin1String("\r\n");
    fieldInRecord_ = false;
    return *this;
}

RecordReader::RecordReader(QString text) : RecordReader(std::move(text), false) {}

RecordReader::RecordReader(QString text, bool onlyText) : text_(std::move(text))
{
    if (onlyText)
        return;
    const qsizetype size = text_.size();
    text_.removeIf([](QChar c) { return !isText(c); });
    damaged_ = text_.size() != size;
}

RecordReader RecordReader::ofFile(const QByteArray& bytes)
{
    bool onlyText = false;
    QString text = decodeFileText(bytes, &onlyText);
    return RecordReader(std::move(text), onlyText);
}

void RecordReader::skipBlanks()
{
    while (pos_ < text_.size() && (text_.at(pos_) == QLatin1Char(' ') || text_.at(pos_) == QLatin1Char('\t')))
        ++pos_;
}

// After a field: blanks, then one comma or one line end.
void RecordReader::passSeparator()
{
    skipBlanks();
    if (pos_ >= text_.size())
        return;
    const QChar c = text_.at(pos_);
    if (c == QLatin1Char(',')) {
        ++pos_;
    } else if (c == QLatin1Char('\r')) {
        ++pos_;
        if (pos_ < text_.size() && text_.at(pos_) == QLatin1Char('\n'))
            ++pos_;
    } else if (c == QLatin1Char('\n')) {
        ++pos_;
    }
}

qsizetype RecordReader::nextSeparator(qsizetype from) const
{
    qsizetype end = from;
    while (end < text_.size() && !isSeparator(text_.at(end)))
        ++end;
    return end;
}

// A closing quote is followed by blanks and a separator, or by the end of the text.
bool RecordReader::closesField(qsizetype quote) const
{
    qsizetype after = quote + 1;
    while (after < text_.size() && (text_.at(after) == QLatin1Char(' ') || text_.at(after) == QLatin1Char('\t')))
        ++after;
    return after >= text_.size() || isSeparator(text_.at(after));
}

QString RecordReader::rawField()
{
    // Line ends before a field are blanks to the reader as well.
    while (pos_ < text_.size() && (text_.at(pos_) == QLatin1Char(' ') || text_.at(pos_) == QLatin1Char('\t')
                                   || text_.at(pos_) == QLatin1Char('\r') || text_.at(pos_) == QLatin1Char('\n')))
        ++pos_;
    if (pos_ >= text_.size()) {
        damaged_ = true;
        return QString();
    }
    QString field;
    const bool quoted = text_.at(pos_) == QLatin1Char('"');
    const qsizetype close = quoted ? text_.indexOf(QLatin1Char('"'), pos_ + 1) : -1;
    if (close >= 0 && closesField(close) && onlyBlanksFrom(close + 1)) {
        // The last field takes the text itself: a row of megabytes is not copied.
        field = std::move(text_);
        field.truncate(close);
        field.remove(0, pos_ + 1);
        text_.clear();
        pos_ = 0;
        return field;
    }
    if (close >= 0 && closesField(close)) {
        // Inside its quotes a text may hold commas and line breaks.
        field = text_.mid(pos_ + 1, close - pos_ - 1);
        pos_ = close + 1;
    } else {
        // An unquoted field, or a quoted one whose closing quote is missing: it ends at its
        // separator, so that a lost quote costs no following field or record.
        const qsizetype end = nextSeparator(pos_);
        field = text_.mid(pos_, end - pos_);
        if (field.contains(QLatin1Char('"'))) {
            damaged_ = true;
            field.remove(QLatin1Char('"'));
        }
        if (!quoted)
            field = field.trimmed();
        pos_ = end;
    }
    passSeparator();
    return field;
}

QString RecordReader::string()
{
    QString field = rawField();
    longest_ = std::max(longest_, field.size());
    return field;
}

qint16 RecordReader::integer(qint16 fallback)
{
    // The usual field: bare digits up to the separator, read where they stand.
    qsizetype at = pos_;
    while (at < text_.size() && (text_.at(at) == QLatin1Char(' ') || text_.at(at) == QLatin1Char('\t')
                                 || text_.at(at) == QLatin1Char('\r') || text_.at(at) == QLatin1Char('\n')))
        ++at;
    const qsizetype start = at;
    int value = 0;
    while (at < text_.size() && at - start < 5 && text_.at(at).isDigit() && text_.at(at).unicode() < 0x80)
        value = value * 10 + (text_.at(at++).unicode() - '0');
    if (at > start && (at >= text_.size() || isSeparator(text_.at(at)))) {
        pos_ = at;
        passSeparator();
        if (value <= 32767)
            return static_cast<qint16>(value);
        damaged_ = true;
        return fallback;
    }
    const QString field = rawField();
    bool ok = false;
    value = field.toInt(&ok);
    if (!ok || value < -32768 || value > 32767) {
        damaged_ = true;
        return fallback;
    }
    return static_cast<qint16>(value);
}

bool RecordReader::atEnd() const { return onlyBlanksFrom(pos_); }

bool RecordReader::onlyBlanksFrom(qsizetype from) const
{
    for (qsizetype i = from; i < text_.size(); ++i) {
        const QChar c = text_.at(i);
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            return false;
    }
    return true;
}

std::optional<RecordReader> openRecordFile(const QString& relativePath)
{
    const std::optional<QByteArray> bytes = Files::readData(relativePath);
    if (!bytes)
        return std::nullopt;
    return RecordReader::ofFile(*bytes);
}

WriteResult writeRecordFile(const QString& relativePath, const RecordWriter& records)
{
    return Files::writeText(relativePath, records.text());
}

} // namespace zt
