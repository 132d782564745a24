#include "documents/XmlTree.h"
#include <gtest/gtest.h>

namespace zt {

namespace {
const QString TextNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
const QString OwnNs = QStringLiteral("urn:example:own");
const QString OtherNs = QStringLiteral("urn:example:other");

XmlPart partWith(const QString& text, const QString& attributeValue)
{
    XmlPart part;
    part.namespaces.append(QXmlStreamNamespaceDeclaration(QStringLiteral("text"), TextNs));
    // Taken already, so the undeclared namespace below must get another.
    part.namespaces.append(QXmlStreamNamespaceDeclaration(QStringLiteral("ns3"), OtherNs));
    part.root = XmlElement(TextNs, QStringLiteral("section"));
    XmlElement& p = part.root.add(TextNs, QStringLiteral("p"));
    p.set(TextNs, QStringLiteral("style-name"), attributeValue);
    p.addText(text);
    // A namespace the root does not declare, as a school's template may bring one deeper down.
    part.root.add(OwnNs, QStringLiteral("mark")).set(OwnNs, QStringLiteral("id"), QStringLiteral("1"));
    part.root.add(TextNs, QStringLiteral("s"));
    part.root.add(OtherNs, QStringLiteral("other"));
    return part;
}
} // namespace

// Whatever a pupil's text or a style's name holds, the part reads back as it was written.
TEST(XmlTreeTest, TextsAndAttributesReadBackAsWritten)
{
    const struct {
        QString text;
        QString attribute;
    } cases[] = {
        {QStringLiteral("Łukasz & Şahin <Vorname> \"rechnet\" > 3 ]]> 'gut'"), QStringLiteral("a\"b<c>&d'e")},
        {QStringLiteral("Zeile\neins\tund \U0001F600 zwei"), QStringLiteral("Tab\tund\nZeile\r")},
        {QString(), QString()},
    };
    for (const auto& c : cases) {
        const QByteArray bytes = writeXml(partWith(c.text, c.attribute));
        const std::optional<XmlPart> read = parseXml(bytes);
        ASSERT_TRUE(read) << bytes.constData();
        const XmlElement* p = read->root.child(TextNs, QStringLiteral("p"));
        ASSERT_TRUE(p);
        EXPECT_EQ(p->allText(), c.text);
        EXPECT_EQ(p->attribute(TextNs, QStringLiteral("style-name")), c.attribute);
        const XmlElement* mark = read->root.child(OwnNs, QStringLiteral("mark"));
        ASSERT_TRUE(mark) << bytes.constData();
        EXPECT_EQ(mark->attribute(OwnNs, QStringLiteral("id")), QStringLiteral("1"));
        EXPECT_TRUE(read->root.child(TextNs, QStringLiteral("s")));
        EXPECT_TRUE(read->root.child(OtherNs, QStringLiteral("other"))) << bytes.constData();
        EXPECT_EQ(bytes, writeXml(partWith(c.text, c.attribute)));
    }
}

// Characters XML cannot hold are left out rather than making the whole part unreadable.
TEST(XmlTreeTest, CharactersXmlCannotHoldAreLeftOut)
{
    const QString text = QStringLiteral("a") + QChar(0x01) + QChar(0xD800) + QStringLiteral("b") + QChar(0xFFFF) + QChar(0xDC00);
    const std::optional<XmlPart> read = parseXml(writeXml(partWith(text, text)));
    ASSERT_TRUE(read);
    const XmlElement* p = read->root.child(TextNs, QStringLiteral("p"));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->allText(), QStringLiteral("ab"));
    EXPECT_EQ(p->attribute(TextNs, QStringLiteral("style-name")), QStringLiteral("ab"));
}

} // namespace zt
