#include "documents/OdfNames.h"
#include "documents/XmlTree.h"
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace zt {

namespace {
// What would make a written part ill-formed with namespaces, each a reader may or may not forgive: an
// empty prefix, the xml prefix or the XML namespace declared, an attribute twice on one element.
std::string faultsOf(const QByteArray& bytes)
{
    const QString text = QString::fromUtf8(bytes);
    QStringList faults;
    for (const char* fault : {"xmlns:=", "<:", "</:", "xmlns:xml=", "XML/1998/namespace"})
        if (text.contains(QLatin1String(fault)))
            faults << QLatin1String(fault);
    static const QRegularExpression startTag(QStringLiteral("<[^/?!][^>]*>"));
    static const QRegularExpression attribute(QStringLiteral("\\s([^\\s=]+)=\""));
    for (const QRegularExpressionMatch& tag : startTag.globalMatch(text)) {
        QSet<QString> names;
        for (const QRegularExpressionMatch& a : attribute.globalMatch(tag.captured())) {
            const QString name = a.captured(1);
            if (name.startsWith(QLatin1Char(':')) || names.contains(name))
                faults << name + QStringLiteral(" in ") + tag.captured();
            names.insert(name);
        }
    }
    return faults.join(QStringLiteral("; ")).toStdString();
}

QByteArray nested(int depth) { return QByteArray("<a>").repeated(depth) + QByteArray("</a>").repeated(depth); }
} // namespace

// Whatever namespaces a part read from a school's template uses, it is written well-formed and reads
// back as the same tree; written again from what was read, it gives the same bytes.
TEST(XmlTreeTest, APartReadIsWrittenWellFormedAndReadsBackAsItWas)
{
    const struct {
        const char* what;
        const char* xml;
        // Prefixes offered beside the part's own, as the program offers its own for a template.
        QXmlStreamNamespaceDeclarations offered = {};
    } cases[] = {
        {"xml:id and xml:lang",
         "<text:p xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" xml:id=\"p1\" xml:lang=\"de-DE\">"
         "<text:span xml:lang=\"en\">Text</text:span></text:p>"},
        {"the xml prefix declared on the root",
         "<r xmlns:xml=\"http://www.w3.org/XML/1998/namespace\" xmlns:t=\"urn:t\" xml:id=\"r\"><t:p xml:space=\"preserve\"/></r>"},
        {"a default namespace on the root",
         "<document-styles xmlns=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
         "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" version=\"1.3\">"
         "<styles><style:style style:name=\"Zeugnistext\" family=\"paragraph\"/></styles></document-styles>"},
        {"a default namespace on an inner element, and none again below it",
         "<o:styles xmlns:o=\"urn:o\"><wert xmlns=\"urn:schule\" art=\"1\"><teil/><frei xmlns=\"\" art=\"2\"/></wert></o:styles>"},
        {"a prefix of the program's bound to another namespace",
         "<office:document-styles xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
         "xmlns:fo=\"urn:schule\" fo:herkunft=\"Schule\">"
         "<office:styles xmlns:f=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\">"
         "<fo:notiz f:font-size=\"12pt\"/></office:styles></office:document-styles>",
         {{QStringLiteral("fo"), odf::Fo}}},
        {"two prefixes for one namespace, and a namespace declared deeper down",
         "<ns3:r xmlns:ns3=\"urn:a\" xmlns:a=\"urn:a\" a:x=\"1\"><a:s ns3:y=\"2\"/><x:b xmlns:x=\"urn:b\" x:c=\"3\"/></ns3:r>"},
        {"a prefix of the root bound to another namespace further in",
         "<p:r xmlns:p=\"urn:a\" p:x=\"1\"><p:s xmlns:p=\"urn:b\" p:x=\"2\"><p:t/></p:s><p:s/></p:r>"},
        {"namespaces declared only further in, their generated prefixes taken",
         "<r xmlns:ns2=\"urn:a\" xmlns:ns4=\"urn:c\"><x:b xmlns:x=\"urn:b\"/><y:c xmlns:y=\"urn:d\"/><z:d xmlns:z=\"urn:e\"/></r>"},
        {"attributes without a namespace",
         "<t:r xmlns:t=\"urn:t\" a=\"1\"><t:s b=\"2\" t:b=\"3\"/><u c=\"4\"/></t:r>"},
        {"prefixes beginning with xml",
         "<r xmlns:xmlschule=\"urn:s\" xmlns:XMLt=\"urn:t\" xmlschule:a=\"1\"><xmlschule:b XMLt:c=\"2\"/></r>"},
        {"a prefix that XML allows but a reader need not take in the name of an element",
         "<r xmlns:\xD2\x87p=\"urn:u\" xmlns:q=\"urn:u\" xmlns:gr\xC3\xB6\xC3\x9F" "e=\"urn:g\"><q:b gr\xC3\xB6\xC3\x9F" "e:x=\"1\"/></r>"},
        {"texts and attribute values that need references",
         "<r a=\"&quot;&lt;&gt;&amp;'&#9;&#10;&#13;\" b=\"  zwei  Leer \">Łukasz &amp; Şahin &lt;Vorname&gt; ]]&gt; "
         "\xF0\x9F\x98\x80<![CDATA[<roh> & ]]>&#13;<!-- weg --><?weg?>\n Zeile</r>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::optional<XmlPart> read = parseXml(QByteArray(c.xml));
        ASSERT_TRUE(read);
        read->namespaces << c.offered;
        const QByteArray written = writeXml(*read);
        EXPECT_EQ(faultsOf(written), "") << written.constData();
        const std::optional<XmlPart> again = parseXml(written);
        EXPECT_TRUE(again) << written.constData();
        if (!again)
            continue;
        EXPECT_TRUE(again->root == read->root) << written.constData();
        EXPECT_EQ(writeXml(*again), written);
    }
}

// Qt's reader checks the names of elements but takes any text for the name of an attribute or of a
// declared prefix, a prefix declared twice on one element, and a lone surrogate a decoder made of
// UTF-7: such a part is no well-formed XML either, and no tree the writer could give back as it was.
TEST(XmlTreeTest, WhatXmlForbidsIsRefusedAlsoWhereQtsReaderTakesIt)
{
    for (const char* xml : {"<a b\x03" "c=\"1\"/>", "<a b\xC2\xA0" "c=\"1\"/>", "<a xmlns:m\x01" "x=\"urn:x\"/>", "<a xmlns:1p=\"urn:x\"/>",
                            "<a><b xmlns:d=\"urn:u\" xmlns:d=\"urn:v\"/></a>",
                            "<?xml version=\"1.0\" encoding=\"UTF-7\"?><a>x+3d0-</a>",
                            "<?xml version=\"1.0\" encoding=\"UTF-7\"?><a b=\"+3d0-\"/>",
                            "<?xml version=\"1.0\" encoding=\"UTF-7\"?><a xmlns:p=\"urn:+3d0-\"/>"}) {
        SCOPED_TRACE(xml);
        EXPECT_FALSE(parseXml(QByteArray(xml)));
    }
}

// The parts the program makes from its own styles are written byte for byte as before, so that the
// documents schools already have are recognised as the program's.
TEST(XmlTreeTest, ThePartsOfTheProgramAreWrittenAsBefore)
{
    XmlPart part;
    part.namespaces = odf::namespaces();
    part.root = XmlElement(odf::Office, QStringLiteral("document-content"));
    part.root.set(odf::Office, QStringLiteral("version"), odf::Version);
    part.root.add(odf::Office, QStringLiteral("automatic-styles"));
    XmlElement& p = part.root.add(odf::Office, QStringLiteral("body")).add(odf::Text, QStringLiteral("p"));
    p.set(odf::Text, QStringLiteral("style-name"), QStringLiteral("Zeugnistext"));
    p.addText(QStringLiteral("Łukasz & <Vorname> \"rechnet\"\t"));
    p.add(odf::Text, QStringLiteral("s")).set(odf::Text, QStringLiteral("c"), QStringLiteral("2"));
    p.add(odf::Draw, QStringLiteral("image"))
        .set(odf::Xlink, QStringLiteral("href"), QStringLiteral("Pictures/Bild1.jpg"))
        .set(odf::Svg, QStringLiteral("title"), QStringLiteral("a\"b\tc\nd"));
    EXPECT_EQ(writeXml(part),
              QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                         "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
                         "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" "
                         "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
                         "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
                         "xmlns:draw=\"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0\" "
                         "xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\" "
                         "xmlns:svg=\"urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0\" "
                         "xmlns:meta=\"urn:oasis:names:tc:opendocument:xmlns:meta:1.0\" "
                         "xmlns:dc=\"http://purl.org/dc/elements/1.1/\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                         "office:version=\"1.3\"><office:automatic-styles/><office:body>"
                         "<text:p text:style-name=\"Zeugnistext\">\xC5\x81ukasz &amp; &lt;Vorname&gt; \"rechnet\"\t"
                         "<text:s text:c=\"2\"/><draw:image xlink:href=\"Pictures/Bild1.jpg\" svg:title=\"a&quot;b&#9;c&#10;d\"/>"
                         "</text:p></office:body></office:document-content>"));
}

// Characters XML cannot hold, which a text put together from the pupils' files might bring, are left
// out rather than making the whole part unreadable.
TEST(XmlTreeTest, CharactersXmlCannotHoldAreLeftOut)
{
    const QString text = QStringLiteral("a") + QChar(0x01) + QChar(0xD800) + QStringLiteral("b") + QChar(0xFFFF) + QChar(0xDC00);
    XmlPart part;
    part.root = XmlElement(QString(), QStringLiteral("p"));
    part.root.set(QString(), QStringLiteral("a"), text);
    part.root.addText(text);
    const std::optional<XmlPart> read = parseXml(writeXml(part));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->root.allText(), QStringLiteral("ab"));
    EXPECT_EQ(read->root.attribute(QString(), QStringLiteral("a")), QStringLiteral("ab"));
}

// A part nested as deep as the limit is read, copied, written and freed; one level deeper, or a
// million levels as a template of 64 KB holds them, it is refused instead of exhausting the stack.
TEST(XmlTreeTest, APartNestedDeeperThanTheLimitIsRefused)
{
    const std::optional<XmlPart> atLimit = parseXml(nested(MaxXmlDepth));
    ASSERT_TRUE(atLimit);
    int depth = 0;
    for (const XmlElement* e = &atLimit->root; e; e = e->child(QString(), QStringLiteral("a")))
        ++depth;
    EXPECT_EQ(depth, MaxXmlDepth);
    {
        const XmlPart copy = *atLimit;
        const std::optional<XmlPart> again = parseXml(writeXml(copy));
        ASSERT_TRUE(again);
        EXPECT_TRUE(again->root == atLimit->root);
    }
    EXPECT_FALSE(parseXml(nested(MaxXmlDepth + 1)));
    EXPECT_FALSE(parseXml(nested(1000000)));
}

} // namespace zt
