/*
 * Checks reading, querying, building and writing XML. Elements are handles: a search without a
 * match gives an empty one that can be searched further, and an element removed from its tree can
 * still be read.
 */
#include "platform/data/Xml.h"

#include <gmock/gmock.h>

#include "platform/data/Encoding.h"
#include "platform/io/Files.h"
#include "tests/support/TempDir.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Xml, SelectsByRelativeAndAbsolutePath) {
    Xml texts =
        Xml::Parse("<GAME>\n<ID>7</ID>\n<TEXTS><T k='v'>a<B>&lt;</B><![CDATA[&]]></T><T/></TEXTS></GAME>", "s.xml")
            .SelectFirst("TEXTS");
    ASSERT_EQ(texts.Select("T").size(), 2u);
    // Text of nested elements and CDATA is joined in document order.
    EXPECT_EQ(texts.SelectFirst("T").InnerText(), "a<&");
    EXPECT_EQ(texts.SelectFirst("T").Attribute("k"), "v");
    // A leading slash starts from the document's root, although the search is made on TEXTS.
    EXPECT_EQ(texts.SelectFirst("/GAME/ID").InnerText(), "7");
    EXPECT_EQ(texts.Where(), "s.xml:3");
    EXPECT_FALSE(texts.SelectFirst("t").SelectFirst("B"));
    EXPECT_THROW(texts.Select("T["), XmlError);
}

TEST(Xml, WritesWhatItReadsBack) {
    Xml root = Xml::Create("GAME");
    Xml text = root.Append("TEXT");
    Xml replaced = text.Append("OLD", "x");
    // This replaces the OLD child too, while the handle to it keeps its text.
    text.SetInnerText("a<♥");
    text.SetAttribute("by", "\"me\"");
    EXPECT_EQ(root.ToString(), "<GAME><TEXT by=\"&quot;me&quot;\">a&lt;♥</TEXT></GAME>");
    EXPECT_EQ(replaced.InnerText(), "x");
    EXPECT_EQ(Xml::Parse(Encoding::Encode("\uFEFF" + root.ToString(), Charset::Utf16)).InnerText(), "a<♥");
}

TEST(Xml, NeverExpandsEntities) {
    // The reference stays as written, so the file it names never gets into the text.
    EXPECT_EQ(Xml::Parse("<!DOCTYPE a [<!ENTITY e SYSTEM 'file:///etc/passwd'>]><a>&e;</a>").InnerText(), "&e;");
}

TEST(Xml, BadDocumentIsAnErrorThatNamesFileAndLine) {
    std::string opening, closing;
    for (int i = 0; i < 100'000; ++i) opening += "<a>", closing += "</a>";
    TempDir dir;
    for (std::string text :
         std::vector<std::string>{"", "<a><b></a>", "<a/><b/>", "<a x='1' x='2'/>", opening + closing}) {
        Files::Write(dir.path / "bad.xml", "\n" + text);
        EXPECT_THAT([&] { Xml::Load(dir.path / "bad.xml"); }, ThrowsMessage<XmlError>(HasSubstr("bad.xml:2: ")))
            << text.substr(0, 20);
    }
    EXPECT_THAT([&] { Xml::Load(dir.path / "gone.xml"); }, ThrowsMessage<XmlError>(HasSubstr("gone.xml")));
}
