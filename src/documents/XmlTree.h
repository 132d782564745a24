#pragma once
#include <QByteArray>
#include <QList>
#include <QVarLengthArray>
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
    void forEachElement(Visit visit) { walk(*this, visit); }
    template <class Visit>
    void forEachElement(Visit visit) const { walk(*this, visit); }

    friend bool operator==(const XmlElement&, const XmlElement&) = default;

    QString ns;
    QString name;
    QString text; // of a text node
    std::vector<XmlAttribute> attributes;
    std::vector<XmlElement> children;

private:
    // A loop rather than a call per level, so that the depth of a tree costs no stack.
    template <class Element, class Visit>
    static void walk(Element& root, Visit& visit)
    {
        QVarLengthArray<Element*, 64> pending{&root};
        while (!pending.empty()) {
            Element& e = *pending.back();
            pending.pop_back();
            if (e.isText())
                continue;
            visit(e);
            for (auto c = e.children.rbegin(); c != e.children.rend(); ++c)
                if (!c->isText())
                    pending.push_back(&*c);
        }
    }
};

// A whole XML part: its root and the prefixes its namespaces would have (as read: those its root
// declares).
struct XmlPart {
    XmlElement root;
    QXmlStreamNamespaceDeclarations namespaces;
};

// Copying, freeing and comparing a tree take a call per level. Real documents nest a few dozen levels
// (lists ten deep, a table in a frame in a table); a part nested deeper than this is refused when it
// is read, and the program builds none as deep itself, so that no tree it holds can exhaust the stack.
inline constexpr int MaxXmlDepth = 256;

// Nothing when the bytes are no well-formed XML with namespaces, or nest elements deeper than
// MaxXmlDepth.
std::optional<XmlPart> parseXml(const QByteArray& bytes);
// The part as UTF-8 with an XML declaration; the same part gives the same bytes. The part's
// prefixes are declared on the root, but for a default namespace, a prefix declared already, and one
// that begins with "xml" or holds other characters than ASCII letters, digits, '-', '.' and '_'; a
// namespace left without a prefix gets one of its own. The XML namespace is always "xml:" and never
// declared.
QByteArray writeXml(const XmlPart& part);

} // namespace zt
