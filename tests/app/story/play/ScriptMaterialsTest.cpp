/*
 * Builds small packages in memory and checks which file names are gathered from their scenario
 * XML, for a plain story and for a chat, and that a package without such XML throws.
 */
#include "app/story/play/loader/ScriptMaterials.h"

#include <gtest/gtest.h>

#include "engine/model/Package.h"
#include "platform/data/Xml.h"

namespace {

// The index goes in as the first entry after the header, which is where the scenario is looked
// for.
std::string Packed(std::string_view index, std::string_view header = "QS4X") {
    ScriptEngine::PackageWriter writer;
    writer.PushHeader(header);
    writer.Push("index.xml", index);
    return writer.Bytes;
}

}  // namespace

TEST(ScriptMaterials, EachTextNamesOneSoundAndAChatItsPicturesToo) {
    const std::string package = Packed(R"(<GAME><SCENARIOS><SCENARIO><TEXTS>
        <TEXT><TEXT_SE>knock.mp3</TEXT_SE><TEXT_VOICE>hello.mp3</TEXT_VOICE><TEXT_CHARIMGL>icon.png</TEXT_CHARIMGL></TEXT>
        <TEXT><TEXT_VOICE/><TEXT_SE>bell.mp3</TEXT_SE><TEXT_ACCESSORY_2>stamp.png</TEXT_ACCESSORY_2></TEXT>
        <TEXT><TEXT_MOVIE>rise.mp4</TEXT_MOVIE></TEXT>
        <TEXT><TEXT_VOICE>hello.mp3</TEXT_VOICE></TEXT>
    </TEXTS></SCENARIO></SCENARIOS></GAME>)");

    using Names = std::vector<std::string>;
    // A voice displaces the sound effect of its text, even as an empty element: knock.mp3 and
    // bell.mp3 are both left out. The repeated hello.mp3 is listed once, and names keep the order
    // of the texts.
    EXPECT_EQ(ScriptMaterials::OfPackage(package, false), (Names{"hello.mp3", "rise.mp4"}));
    EXPECT_EQ(ScriptMaterials::OfPackage(package, true), (Names{"hello.mp3", "icon.png", "stamp.png", "rise.mp4"}));
}

// The header is read and compared with nothing: what counts is that the first entry is a scenario.
TEST(ScriptMaterials, RefusesAPackageWithoutXml) {
    for (const std::string& package : {std::string(), Packed("<GAME/>").substr(0, 12), Packed(R"({"sheets": []})"),
                                       Packed(R"({"sheets": []})", "QS4J")}) {
        // Empty bytes, a package cut to 12 bytes and JSON under either header all end in the same
        // exception type.
        EXPECT_THROW(ScriptMaterials::OfPackage(package, false), XmlError);
    }
    const std::string other = Packed(
        "<GAME><SCENARIOS><SCENARIO><TEXTS><TEXT><TEXT_SE>bell.mp3</TEXT_SE></TEXT></TEXTS></SCENARIO></SCENARIOS></"
        "GAME>",
        "ABCD");
    EXPECT_EQ(ScriptMaterials::OfPackage(other, false), std::vector<std::string>{"bell.mp3"});
}
