#include "XmlTree.h"
#include <QHash>
#include <QSet>
#include <QXmlStreamReader>

namespace zt {

XmlElement XmlElement::textNode(QString text)
{
    XmlElement node;
    node.text = std::move(text);
    return node;
}

QString XmlElement::attribute(const QString& attributeNs, const QString& attributeName) const
{
    for (const XmlAttribute& a : attributes)
        if (a.name == attributeName && a.ns == attributeNs)
            return a.value;
    return QString();
}

bool XmlElement::hasAttribute(const QString& attributeNs, const QString& attributeName) const
{
    return std::any_of(attributes.begin(), attributes.end(),
                       [&](const XmlAttribute& a) { return a.name == attributeName && a.ns == attributeNs; });
}

XmlElement& XmlElement::set(const QString& attributeNs, const QString& attributeName, const QString& value)
{
    for (XmlAttribute& a : attributes) {
        if (a.name == attributeName && a.ns == attributeNs) {
            a.value = value;
            return *this;
        }
    }
    attributes.push_back({attributeNs, attributeName, value});
    return *this;
}

void XmlElement::remove(const QString& attributeNs, const QString& attributeName)
{
    std::erase_if(attributes, [&](const XmlAttribute& a) { return a.name == attributeName && a.ns == attributeNs; });
}

XmlElement& XmlElement::add(XmlElement child)
{
    children.push_back(std::move(child));
    return children.back();
}

XmlElement& XmlElement::add(const QString& childNs, const QString& childName) { return add(XmlElement(childNs, childName)); }

void XmlElement::addText(const QString& t)
{
    if (t.isEmpty())
        return;
    if (!children.empty() && children.back().isText())
        children.back().text += t;
    else
        children.push_back(textNode(t));
}

XmlElement* XmlElement::child(const QString& childNs, const QString& childName)
{
    for (XmlElement& c : children)
        if (c.is(childNs, childName))
            return &c;
    return nullptr;
}

const XmlElement* XmlElement::child(const QString& childNs, const QString& childName) const
{
    return const_cast<XmlElement*>(this)->child(childNs, childName);
}

XmlElement& XmlElement::childOrAdded(const QString& childNs, const QString& childName)
{
    XmlElement* found = child(childNs, childName);
    return found ? *found : add(childNs, childName);
}

QString XmlElement::allText() const
{
    QString all;
    QVarLengthArray<const XmlElement*, 64> pending{this};
    while (!pending.empty()) {
        const XmlElement* e = pending.back();
        pending.pop_back();
        all += e->text;
        for (auto c = e->children.rbegin(); c != e->children.rend(); ++c)
            pending.push_back(&*c);
    }
    return all;
}

namespace {
// Whether XML 1.0 can hold the character; half of a surrogate pair only with its other half.
bool isXmlChar(char16_t u)
{
    if (u >= 0x20 && u < 0xD800)
        return true;
    return u < 0x20 ? u == u'\t' || u == u'\n' || u == u'\r' : u != 0xFFFE && u != 0xFFFF && !QChar::isSurrogate(u);
}

// Whether XML 1.0 can hold the whole text.
bool isXmlText(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (!isXmlChar(text[i].unicode()))
            return false;
    }
    return true;
}

// Whether the text is a name without a colon, as XML 1.0 allows one.
bool isNcName(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        const bool first = i == 0;
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        const bool start = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || (c >= 0xC0 && c <= 0xD6)
                        || (c >= 0xD8 && c <= 0xF6) || (c >= 0xF8 && c <= 0x2FF) || (c >= 0x370 && c <= 0x37D)
                        || (c >= 0x37F && c <= 0x1FFF) || c == 0x200C || c == 0x200D || (c >= 0x2070 && c <= 0x218F)
                        || (c >= 0x2C00 && c <= 0x2FEF) || (c >= 0x3001 && c <= 0xD7FF) || (c >= 0xF900 && c <= 0xFDCF)
                        || (c >= 0xFDF0 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0xEFFFF);
        const bool further = (c >= '0' && c <= '9') || c == '-' || c == '.' || c == 0xB7 || (c >= 0x300 && c <= 0x36F)
                          || c == 0x203F || c == 0x2040;
        if (!start && (first || !further))
            return false;
    }
    return !text.isEmpty();
}

// Whether the start tag is well-formed also in what Qt's reader lets through: any text for the name of
// an attribute or of a declared prefix, a prefix declared twice on one element, and characters XML
// cannot hold where a decoder made them (a lone surrogate from UTF-7, say).
bool isWellFormedStart(const QXmlStreamReader& reader)
{
    const QXmlStreamNamespaceDeclarations declared = reader.namespaceDeclarations();
    for (qsizetype i = 0; i < declared.size(); ++i) {
        const QStringView prefix = declared[i].prefix();
        if ((!prefix.isEmpty() && !isNcName(prefix)) || !isXmlText(declared[i].namespaceUri()))
            return false;
        for (qsizetype j = 0; j < i; ++j)
            if (declared[j].prefix() == prefix)
                return false;
    }
    const QXmlStreamAttributes attributes = reader.attributes();
    return std::all_of(attributes.begin(), attributes.end(),
                       [](const QXmlStreamAttribute& a) { return isNcName(a.name()) && isXmlText(a.value()); });
}
} // namespace

std::optional<XmlPart> parseXml(const QByteArray& bytes)
{
    QXmlStreamReader reader(bytes);
    XmlPart part;
    std::vector<XmlElement*> open;
    // A part names a handful of namespaces thousands of times: each is kept once.
    std::vector<QString> namespaces;
    auto shared = [&namespaces](QStringView ns) {
        for (const QString& known : namespaces)
            if (known == ns)
                return known;
        return namespaces.emplace_back(ns.toString());
    };
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            if (std::ssize(open) == MaxXmlDepth || !isWellFormedStart(reader))
                return std::nullopt;
            XmlElement element(shared(reader.namespaceUri()), reader.name().toString());
            for (const QXmlStreamAttribute& a : reader.attributes())
                element.attributes.push_back({shared(a.namespaceUri()), a.name().toString(), a.value().toString()});
            if (open.empty()) {
                part.namespaces = reader.namespaceDeclarations();
                part.root = std::move(element);
                open.push_back(&part.root);
            } else {
                open.push_back(&open.back()->add(std::move(element)));
            }
            break;
        }
        case QXmlStreamReader::EndElement:
            open.pop_back();
            break;
        case QXmlStreamReader::Characters: {
            const QStringView text = reader.text();
            if (!isXmlText(text))
                return std::nullopt;
            if (!open.empty())
                open.back()->addText(text.toString());
            break;
        }
        default:
            break;
        }
    }
    if (reader.hasError() || part.root.name.isEmpty())
        return std::nullopt;
    return part;
}

namespace {
// About the characters the part takes written out, so that the text grows once.
qsizetype writtenSize(const XmlElement& root)
{
    qsizetype size = 0;
    QVarLengthArray<const XmlElement*, 64> pending{&root};
    while (!pending.empty()) {
        const XmlElement& e = *pending.back();
        pending.pop_back();
        size += e.text.size() + 2 * e.name.size() + 16;
        for (const XmlAttribute& a : e.attributes)
            size += a.name.size() + a.value.size() + 12;
        for (const XmlElement& c : e.children)
            pending.push_back(&c);
    }
    return size;
}

// What the character becomes in the written text: a null string where it stands as it is, a
// reference, or an empty string where XML 1.0 cannot hold it at all (a tree read from a file has
// none; a text put together from the pupils' files might). An attribute keeps its tabs and line ends
// only as references: a reader would make blanks of them.
QLatin1String referenceFor(char16_t u, bool inAttribute)
{
    switch (u) {
    case u'<': return QLatin1String("&lt;");
    case u'>': return QLatin1String("&gt;");
    case u'&': return QLatin1String("&amp;");
    case u'\r': return QLatin1String("&#13;");
    case u'"': return inAttribute ? QLatin1String("&quot;") : QLatin1String();
    case u'\t': return inAttribute ? QLatin1String("&#9;") : QLatin1String();
    case u'\n': return inAttribute ? QLatin1String("&#10;") : QLatin1String();
    default:
        return isXmlChar(u) ? QLatin1String() : QLatin1String("");
    }
}

// Writes the part straight into text, every element with the prefix of its namespace: a general
// writer spends most of its time looking namespaces up and escaping character by character, and
// the reports are hundreds of kilobytes of it.
class PartWriter {
public:
    explicit PartWriter(QString& out) : out_(out) {}

    void write(const XmlPart& part)
    {
        // The part's prefixes as far as XML lets the root declare them; the first prefix of a
        // namespace names it.
        prefixes_.insert(XmlNamespace, QStringLiteral("xml:"));
        std::vector<QXmlStreamNamespaceDeclaration> declared;
        for (const QXmlStreamNamespaceDeclaration& d : part.namespaces) {
            const QString prefix = d.prefix().toString();
            const QString ns = d.namespaceUri().toString();
            if (!isPlainName(prefix) || prefix.startsWith(QLatin1String("xml"), Qt::CaseInsensitive) || taken_.contains(prefix)
                || ns.isEmpty() || ns == XmlNamespace || ns == XmlnsNamespace)
                continue;
            declared.push_back(d);
            taken_.insert(prefix);
            if (!prefixes_.contains(ns))
                prefixes_.insert(ns, prefix + QLatin1Char(':'));
        }
        part.root.forEachElement([&](const XmlElement& e) {
            declare(e.ns, declared);
            for (const XmlAttribute& a : e.attributes)
                declare(a.ns, declared);
        });
        start(part.root);
        for (const QXmlStreamNamespaceDeclaration& d : declared) {
            out_ += QLatin1String(" xmlns:");
            out_ += d.prefix();
            out_ += QLatin1String("=\"");
            escaped(d.namespaceUri(), true);
            out_ += QLatin1Char('"');
        }
        if (!rest(part.root))
            return;
        // The elements open around the one written last, each with the children still to write; a
        // loop rather than a call per level, so that the depth of a tree costs no stack.
        struct Open {
            const XmlElement* element;
            const XmlElement* next;
            const XmlElement* end;
        };
        std::vector<Open> outer;
        Open open{&part.root, part.root.children.data(), part.root.children.data() + part.root.children.size()};
        for (;;) {
            while (open.next != open.end) {
                const XmlElement& c = *open.next++;
                if (c.isText()) {
                    escaped(c.text, false);
                    continue;
                }
                start(c);
                if (rest(c)) {
                    outer.push_back(open);
                    open = {&c, c.children.data(), c.children.data() + c.children.size()};
                }
            }
            end(*open.element);
            if (outer.empty())
                return;
            open = outer.back();
            outer.pop_back();
        }
    }

private:
    static inline const QString XmlNamespace = QStringLiteral("http://www.w3.org/XML/1998/namespace");
    static inline const QString XmlnsNamespace = QStringLiteral("http://www.w3.org/2000/xmlns/");
    // A prefix of letters, digits, '-', '.' and '_' that every reader takes in a name: a reader
    // may refuse a name that XML allows it, such as Qt's one beginning with a combining mark.
    static bool isPlainName(const QString& prefix)
    {
        const auto plain = [](QChar c, bool first) {
            const char16_t u = c.unicode();
            return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == '_'
                || (!first && ((u >= '0' && u <= '9') || u == '-' || u == '.'));
        };
        for (qsizetype i = 0; i < prefix.size(); ++i)
            if (!plain(prefix[i], i == 0))
                return false;
        return !prefix.isEmpty();
    }

    // A namespace without a prefix gets one that no other has.
    void declare(const QString& ns, std::vector<QXmlStreamNamespaceDeclaration>& declared)
    {
        if (!ns.isEmpty() && prefixOf(ns).isEmpty())
            addPrefix(ns, declared);
    }

    // Kept apart from declare(), which every name of the part passes through.
    void addPrefix(const QString& ns, std::vector<QXmlStreamNamespaceDeclaration>& declared)
    {
        QString prefix;
        for (std::size_t n = declared.size() + 1; prefix.isEmpty() || taken_.contains(prefix); ++n)
            prefix = QStringLiteral("ns%1").arg(n);
        declared.emplace_back(prefix, ns);
        taken_.insert(prefix);
        prefixes_.insert(ns, prefix + QLatin1Char(':'));
        lastPrefix_ = prefixes_.value(ns);
    }

    void qualifiedName(const QString& ns, const QString& name)
    {
        if (!ns.isEmpty())
            out_ += prefixOf(ns);
        out_ += name;
    }

    // Most names share their namespace's text with the one before: compared by place first.
    const QString& prefixOf(const QString& ns)
    {
        if (ns.constData() != lastNs_.constData() && ns != lastNs_) {
            lastNs_ = ns;
            lastPrefix_ = prefixes_.value(ns);
        }
        return lastPrefix_;
    }

    void start(const XmlElement& e)
    {
        out_ += QLatin1Char('<');
        qualifiedName(e.ns, e.name);
    }

    // The attributes and the end of the start tag; whether the element has children to write.
    bool rest(const XmlElement& e)
    {
        for (const XmlAttribute& a : e.attributes) {
            out_ += QLatin1Char(' ');
            qualifiedName(a.ns, a.name);
            out_ += QLatin1String("=\"");
            escaped(a.value, true);
            out_ += QLatin1Char('"');
        }
        if (e.children.empty()) {
            out_ += QLatin1String("/>");
            return false;
        }
        out_ += QLatin1Char('>');
        return true;
    }

    void end(const XmlElement& e)
    {
        out_ += QLatin1String("</");
        qualifiedName(e.ns, e.name);
        out_ += QLatin1Char('>');
    }

    void escaped(QStringView text, bool inAttribute)
    {
        qsizetype plain = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
                ++i;
                continue;
            }
            const QLatin1String reference = referenceFor(text[i].unicode(), inAttribute);
            if (reference.isNull())
                continue;
            out_ += text.sliced(plain, i - plain);
            out_ += reference;
            plain = i + 1;
        }
        out_ += text.sliced(plain);
    }

    QString& out_;
    QHash<QString, QString> prefixes_;
    QSet<QString> taken_;
    QString lastNs_;
    QString lastPrefix_;
};
} // namespace

QByteArray writeXml(const XmlPart& part)
{
    QString out = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    out.reserve(writtenSize(part.root) + 4096);
    PartWriter(out).write(part);
    return out.toUtf8();
}

} // namespace zt
