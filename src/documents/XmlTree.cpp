#include "XmlTree.h"
#include <QHash>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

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
    if (isText())
        return text;
    QString all;
    for (const XmlElement& c : children)
        all += c.allText();
    return all;
}

std::optional<XmlPart> parseXml(const QByteArray& bytes)
{
    QXmlStreamReader reader(bytes);
    XmlPart part;
    std::vector<XmlElement*> open;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            XmlElement element(reader.namespaceUri().toString(), reader.name().toString());
            for (const QXmlStreamAttribute& a : reader.attributes())
                element.attributes.push_back({a.namespaceUri().toString(), a.name().toString(), a.value().toString()});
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
        case QXmlStreamReader::Characters:
            if (!open.empty())
                open.back()->addText(reader.text().toString());
            break;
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
qsizetype writtenSize(const XmlElement& e)
{
    qsizetype size = e.text.size() + 2 * e.name.size() + 16;
    for (const XmlAttribute& a : e.attributes)
        size += a.name.size() + a.value.size() + 12;
    for (const XmlElement& c : e.children)
        size += writtenSize(c);
    return size;
}

// Writes with qualified names of known prefixes, which spares the writer a search of its namespaces
// for every element and attribute; a namespace without a prefix is left to the writer.
class PartWriter {
public:
    PartWriter(QString* out, const QXmlStreamNamespaceDeclarations& namespaces) : w_(out)
    {
        for (const QXmlStreamNamespaceDeclaration& d : namespaces)
            prefixes_.insert(d.namespaceUri().toString(), d.prefix().toString() + QLatin1Char(':'));
    }

    void write(const XmlPart& part)
    {
        start(part.root);
        for (const QXmlStreamNamespaceDeclaration& d : part.namespaces)
            w_.writeAttribute(QStringLiteral("xmlns:") + d.prefix().toString(), d.namespaceUri().toString());
        rest(part.root);
        w_.writeEndDocument();
    }

private:
    void element(const XmlElement& e)
    {
        if (e.isText()) {
            w_.writeCharacters(e.text);
            return;
        }
        start(e);
        rest(e);
    }

    void start(const XmlElement& e)
    {
        const auto prefix = prefixes_.constFind(e.ns);
        if (prefix == prefixes_.constEnd())
            e.children.empty() ? w_.writeEmptyElement(e.ns, e.name) : w_.writeStartElement(e.ns, e.name);
        else
            e.children.empty() ? w_.writeEmptyElement(*prefix + e.name) : w_.writeStartElement(*prefix + e.name);
    }

    void rest(const XmlElement& e)
    {
        for (const XmlAttribute& a : e.attributes) {
            const auto prefix = prefixes_.constFind(a.ns);
            if (a.ns.isEmpty())
                w_.writeAttribute(a.name, a.value);
            else if (prefix == prefixes_.constEnd())
                w_.writeAttribute(a.ns, a.name, a.value);
            else
                w_.writeAttribute(*prefix + a.name, a.value);
        }
        if (e.children.empty())
            return;
        for (const XmlElement& c : e.children)
            element(c);
        w_.writeEndElement();
    }

    QXmlStreamWriter w_;
    QHash<QString, QString> prefixes_;
};
} // namespace

QByteArray writeXml(const XmlPart& part)
{
    // Written as text first: the writer is slow on a device, fast on a string.
    QString out = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    out.reserve(writtenSize(part.root) + 4096);
    PartWriter(&out, part.namespaces).write(part);
    return out.toUtf8();
}

} // namespace zt
