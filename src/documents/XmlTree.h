#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QXmlStreamNamespaceDeclarations>
#include <optional>
#include <vector>

namespace zt {

struct XmlAttribute {
    QString ns;
    QString name;
    QString value;

    friend bool operator==(const XmlAttribute&, const XmlAttribute&) = default;
};

// An element of an XML part, small enough to build, read, change and write again: the parts of an
// OpenDocument package are made and merged through it. A child without a name is a text.
class XmlElement {
public:
    XmlElement() = default;
    XmlElement(QString ns, QString name) : ns(std::move(ns)), name(std::move(name)) {}
    static XmlElement textNode(QString text);

    bool isText() const { return name.isEmpty(); }
    bool is(const QString& elementNs, const QString& elementName) const { return name == elementName && ns == elementNs; }

    QString attribute(const QString& attributeNs, const QString& attributeName) const;
    bool hasAttribute(const QString& attributeNs, const QString& attributeName) const;
    // Sets or replaces an attribute; returns the element, so that attributes chain.
    XmlElement& set(const QString& attributeNs, const QString& attributeName, const QString& value);
    void remove(const QString& attributeNs, const QString& attributeName);

    // Appends a child and returns it. A reference to a child stays good only until the next child is
    // added to the same element.
    XmlElement& add(XmlElement child);
    XmlElement& add(const QString& childNs, const QString& childName);
    void addText(const QString& text);

    // The first child element of that name, or nothing.
    XmlElement* child(const QString& childNs, const QString& childName);
    const XmlElement* child(const QString& childNs, const QString& childName) const;
    // The first child of that name, added where there is none.
    XmlElement& childOrAdded(const QString& childNs, const QString& childName);
    // Every text below the element, in order.
    QString allText() const;
    // Calls `visit` for the element and every element below it, parents before children.
    template <class Visit>
    void forEachElement(Visit visit)
    {
        if (isText())
            return;
        visit(*this);
        for (XmlElement& c : children)
            c.forEachElement(visit);
    }
    template <class Visit>
    void forEachElement(Visit visit) const
    {
        if (isText())
            return;
        visit(*this);
        for (const XmlElement& c : children)
            c.forEachElement(visit);
    }

    friend bool operator==(const XmlElement&, const XmlElement&) = default;

    QString ns;
    QString name;
    QString text; // of a text node
    std::vector<XmlAttribute> attributes;
    std::vector<XmlElement> children;
};

// A whole XML part: its root and the prefixes its namespaces would have (as read: those its root
// declares).
struct XmlPart {
    XmlElement root;
    QXmlStreamNamespaceDeclarations namespaces;
};

// Nothing when the bytes are no well-formed XML with namespaces.
std::optional<XmlPart> parseXml(const QByteArray& bytes);
// The part as UTF-8 with an XML declaration; the same part gives the same bytes. The part's
// prefixes are declared on the root, but for a default namespace, a prefix beginning with "xml" and
// a prefix declared already; a namespace left without a prefix gets one of its own. The XML
// namespace is always "xml:" and never declared.
QByteArray writeXml(const XmlPart& part);

} // namespace zt
