#include "XmlTree.h"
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
void writeElement(QXmlStreamWriter& w, const XmlElement& e)
{
    if (e.isText()) {
        w.writeCharacters(e.text);
        return;
    }
    if (e.children.empty())
        w.writeEmptyElement(e.ns, e.name);
    else
        w.writeStartElement(e.ns, e.name);
    for (const XmlAttribute& a : e.attributes)
        w.writeAttribute(a.ns, a.name, a.value);
    if (e.children.empty())
        return;
    for (const XmlElement& c : e.children)
        writeElement(w, c);
    w.writeEndElement();
}
} // namespace

QByteArray writeXml(const XmlPart& part)
{
    QByteArray bytes;
    QXmlStreamWriter w(&bytes);
    w.writeStartDocument();
    for (const QXmlStreamNamespaceDeclaration& d : part.namespaces)
        w.writeNamespace(d.namespaceUri().toString(), d.prefix().toString());
    writeElement(w, part.root);
    w.writeEndDocument();
    return bytes;
}

} // namespace zt
