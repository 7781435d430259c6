/*
 * Takes stories from raw bytes to a loaded model and back, through the plain containers, the
 * ciphered one, streams and files on disk. Most tests share a fixture that loads the sample
 * settings and holds one small package with a script and a picture. A failure shows in two places,
 * the empty result and the error log, and the tests tell a broken package, which logs, from a file
 * that is no package, which does not. TakeErrors empties the log as it reads it, so a step that
 * expects silence relies on earlier errors having been taken. The last test runs stored inputs
 * through the fuzz targets.
 */
#include "engine/model/CipherLoader.h"

#include <sstream>

#include "engine/model/ByteReader.h"
#include "platform/data/Crypto.h"
#include "platform/io/Settings.h"
#include "tests/engine/model/StoryTest.h"
#include "tests/fuzz/FuzzTargets.h"
#include "tests/support/TempDir.h"

namespace ScriptEngine {
namespace {

using namespace std::string_literals;

const std::string kScript =
    "<GAME><SCENARIO><SCENARIO_ID>1</SCENARIO_ID><TEXTS><TEXT><TEXT_NO>2</TEXT_NO>"
    "<TEXT_TEXT>Hi</TEXT_TEXT></TEXT></TEXTS></SCENARIO></GAME>";

// The file for a copy of `package`, which the cipher changes where it lies.
std::string Enciphered(std::string package) {
    return CipherLoader::Encode(package);
}

struct StoryLoader : testing::Test {
    StoryLoader() { Settings::Load(SourceFile("config/sample.json")); }

    const std::string package = PackageOf("QS4X", {{"index.xml", kScript}, {"bg.png", "pixels"}});
};

TEST_F(StoryLoader, ReadsAPackageWrittenByHand) {
    Loader loader;
    // The s suffix keeps the zero bytes, at the first of which a plain literal would end. Lengths
    // are four bytes, lowest first: "\1\0\0\0i" is the one-byte name i, and "\7\0\0\0<GAME/>" its
    // seven bytes of script.
    auto story = loader.TryLoad(
        "QS4X\1\0\0\0i\7\0\0\0<GAME/>"
        "\5\0\0\0a.png\1\0\0\0x\5\0\0\0a.png\2\0\0\0y\0"
        "\0\0\0\0\0\0\0\0\5\0\0\0b.png\0\0\0\0"s);
    ASSERT_TRUE(story);
    EXPECT_EQ(loader.Header, Loader::HeaderType::XML);
    // Of the four entries after the script, the second a.png replaces the first, while the entry
    // without name or data and b.png, which has no data, leave no key.
    EXPECT_THAT(story->Resources.Keys(), ElementsAre("a.png"));
    EXPECT_EQ(story->Resources.at("a.png").Data, "y\0"s);
    EXPECT_TRUE(story->Resources.at("a.png").IsImage());
}

// A magic is four bytes, cut or filled with zeros; an entry is its name and its data, each behind its byte count.
TEST_F(StoryLoader, WritesTheContainerByteForByte) {
    PackageWriter writer;
    writer.PushHeader("QS");
    writer.PushHeader("QS4XY");
    writer.Push("a.png", "\1\2\3");
    // The count is of bytes, not characters: this one letter takes two bytes in UTF-8, so 2 is
    // written before it. Empty data still gets its count of zero.
    writer.Push("\u00e9", "");
    EXPECT_EQ(writer.Bytes, "QS\0\0QS4X\5\0\0\0a.png\3\0\0\0\1\2\3\2\0\0\0\xC3\xA9\0\0\0\0"s);
    // EXPECT_THROW sees just the type, so the inner catch compares the message and throws the same
    // error on.
    EXPECT_THROW(
        {
            try {
                Loader::LoadDat("story.dat");
            } catch (const std::logic_error& error) {
                EXPECT_STREQ(error.what(), "No implementation !");
                throw;
            }
        },
        std::logic_error);
}

TEST_F(StoryLoader, DeciphersWithThePadOfSeedAndSalt) {
    // printf wick12345678 | sha1sum
    const std::string pad = Crypto::FromHex("da389b1386d481761ad4bbee25903bb4ccc4c28e");
    // The head is 16 bytes: four of magic, eight of salt, four of length. The payload follows.
    std::string file = "QS4C12345678" + LengthBytes(package);
    // The pad is one 20-byte SHA-1 digest used over and over, so byte 20 meets pad[0] again.
    for (size_t i = 0; i < package.size(); ++i) file += static_cast<char>(package[i] ^ pad[i % 20]);
    EXPECT_TRUE(Loader().TryLoad(file));
    EXPECT_NE(Enciphered(package), Enciphered(package));

    CipherLoader::SetSeed("one");
    // The first seed stays: after this second call Seed() still begins with "one", followed by the
    // suffix from the settings.
    CipherLoader::SetSeed("two");
    EXPECT_EQ(CipherLoader::Seed(), "one" + Settings::Text("STORY_CIPHER_SEED_SUFFIX"));
    // The seed is part of what is hashed into the pad, so a file made under the earlier seed no
    // longer deciphers to a package.
    EXPECT_FALSE(Loader().TryLoad(file));
}

TEST_F(StoryLoader, ACipheredFileCutInItsPayloadGivesWhatItHoldsAndOneCutInItsHeadGivesNothing) {
    const std::string payload(45, 'p');
    std::string data = payload;
    const std::string file = CipherLoader::Encode(data);
    ASSERT_EQ(file.size(), 16 + payload.size());
    // The caller's bytes are enciphered where they lie.
    EXPECT_EQ(data, file.substr(16));
    EXPECT_EQ(CipherLoader::Decode(file), payload);
    EXPECT_EQ(Enciphered("").size(), 16u);
    EXPECT_EQ(CipherLoader::Decode(Enciphered("")), "");
    // The head still promises 45 bytes, but 30 follow; what is there is deciphered and the length
    // is not held against it.
    EXPECT_EQ(CipherLoader::Decode(file.substr(0, 16 + 30)), payload.substr(0, 30));

    std::string enciphered(payload);
    // The salt is bytes 4 to 11 of the file. XOR undoes itself, so one filter serves both
    // directions.
    CipherLoader::filterXor(enciphered, CipherLoader::GenerateHash(file.substr(4, 8)));
    EXPECT_EQ(enciphered, file.substr(16));
    EXPECT_EQ(TakeErrors(), "");

    // The first input ends two bytes into the length; the second has a length of all FF, which is
    // -1 as a signed 32-bit number.
    for (const std::string& broken : {file.substr(0, 14), "QS4C12345678\xFF\xFF\xFF\xFF"s}) {
        EXPECT_EQ(CipherLoader::Decode(broken), std::nullopt);
        EXPECT_THAT(TakeErrors(), HasSubstr("CipherLoader.Load(): err="));
    }
    // A foreign magic gives nothing but is no error, unlike a broken head.
    EXPECT_EQ(CipherLoader::Decode("QS4X" + file.substr(4)), std::nullopt);
    EXPECT_EQ(TakeErrors(), "");
}

// A stream that tells when it is closed.
template <class Stream>
struct Watched : Stream {
    template <class... Args>
    explicit Watched(bool& closed, Args&&... args) : Stream(std::forward<Args>(args)...), closed_(closed) {}
    // Destruction is what counts as closing. The flag belongs to the test and outlives the stream,
    // so it can be read once the stream is gone.
    ~Watched() override { closed_ = true; }
    bool& closed_;
};

// A buffer that cannot seek, as a pipe's.
struct Unseekable : std::streambuf {
    // The get area points into the caller's string, which must outlive the buffer. The seek
    // functions are not overridden, and those of std::streambuf report failure.
    explicit Unseekable(std::string& bytes) { setg(bytes.data(), bytes.data(), bytes.data() + bytes.size()); }
};

TEST_F(StoryLoader, TheCipherWorksOnStreamsThatItReadsFromTheirStartAndCloses) {
    std::string data;
    // The bytes run from 0 to 44, so the payload holds a zero and is longer than two turns of the
    // 20-byte pad.
    for (char i = 0; i < 45; ++i) data += i;
    const std::string plain = data;
    std::stringbuf written;
    bool closed = false;
    ASSERT_TRUE(CipherLoader::Encode(std::make_unique<Watched<std::ostream>>(closed, &written), data));
    EXPECT_TRUE(closed);
    std::string file = written.str();
    ASSERT_EQ(file.size(), 61u);
    EXPECT_EQ(file.substr(0, 4), "QS4C");
    EXPECT_EQ(file.substr(12, 4), "\x2D\0\0\0"s);
    EXPECT_EQ(data, file.substr(16));

    // Read from the start, whatever the stream's place; closed on every path.
    const struct {
        std::string file;
        // Where the stream stands when Decode receives it. The first case stands at 4, behind the
        // magic, and must still give the whole text.
        std::size_t at;
        std::optional<std::string> plain;
        bool logs;
    } cases[] = {{file, 4, plain, false},
                 {file.substr(0, 46), 0, plain.substr(0, 30), false},
                 {"QS4X" + file.substr(4), 0, std::nullopt, false},
                 {file.substr(0, 14), 0, std::nullopt, true}};
    for (const auto& [bytes, at, expected, logs] : cases) {
        SCOPED_TRACE(bytes.size());
        // Without this reset the stream of the case before would already have set the flag.
        closed = false;
        auto stream = std::make_unique<Watched<ByteStream>>(closed, bytes);
        stream->seekg(static_cast<std::streamoff>(at));
        EXPECT_EQ(CipherLoader::Decode(std::move(stream)), expected);
        EXPECT_TRUE(closed);
        EXPECT_EQ(TakeErrors().find("CipherLoader.Load(): err=") != std::string::npos, logs);
    }
    Unseekable pipe(file);
    closed = false;
    EXPECT_EQ(CipherLoader::Decode(std::make_unique<Watched<std::istream>>(closed, &pipe)), std::nullopt);
    EXPECT_TRUE(closed);
    EXPECT_THAT(TakeErrors(), HasSubstr("CipherLoader.Load(): err=the stream cannot seek stack"));

    // A stream that fails to take the file says so.
    closed = false;
    std::string more = plain;
    // An ostream on a null buffer starts with its badbit set, so the writes fail.
    EXPECT_FALSE(CipherLoader::Encode(std::make_unique<Watched<std::ostream>>(closed, nullptr), more));
    EXPECT_TRUE(closed);
    EXPECT_THAT(TakeErrors(), HasSubstr("CipherLoader: "));
}

TEST_F(StoryLoader, EveryFormThatItWritesLoadsAgain) {
    TempDir folder;
    Loader loader(Loader().TryLoad(package));
    loader.SaveQs4j(folder.path / "QS4J");
    ASSERT_TRUE(loader.SaveQs4x(folder.path / "QS4X") && loader.SaveQs4c(folder.path / "QS4C"));
    for (auto magic : {"QS4J", "QS4X", "QS4C"}) {
        EXPECT_TRUE(Files::Read(folder.path / magic).starts_with(magic));
        auto story = Loader().TryLoadFile(folder.path / magic);
        ASSERT_TRUE(story) << magic;
        EXPECT_THAT(Titles(*BlockOf(*story, 0)), ElementsAre("[piece] s1.t2.l0"));
        EXPECT_EQ(story->Resources.at("bg.png").Data, "pixels");
    }
    // "QS4J" is a file by now, so no folder can be made under that name.
    EXPECT_FALSE(loader.SaveQs4x(folder.path / "QS4J" / "below a file"));
    EXPECT_FALSE(loader.TryLoadFile(folder.path / "missing"));
    EXPECT_THAT(TakeErrors(), HasSubstr("Loader.TryLoad(): "));
}

TEST_F(StoryLoader, GarbageAndCutPackagesGiveNoStoryAndAnError) {
    std::vector<std::string> inputs{
        "QS4X\xFF\xFF\xFF\x7Fi",
        "QS4X\1\0\0\0i\xFF\xFF\xFF\xFF"s,
        PackageOf("QS4X", {{"index.xml", "<GAME>"}}),
        PackageOf("QS4X", {{"index.xml", "<GAME><SCENARIO><TEXTS><TEXT/></TEXTS></SCENARIO></GAME>"}}),
        PackageOf("QS4J", {{"index.json", "{\"sheets\":" + std::string(100000, '[')}}),
        package + "\xFF\xFF\xFF\xFF"s,  // a broken entry after a whole file
    };
    // A package cut exactly here ends after its script entry and is whole, so this size is left
    // out of the failing inputs.
    const size_t indexEnd = PackageOf("QS4X", {{"index.xml", kScript}}).size();
    for (const std::string& whole : {package, Enciphered(package)}) {
        // A cut payload is deciphered as far as it goes. Shorter than a magic and a length, it is no package at
        // all, and at the index's end it is a package without files.
        const size_t cipherHead = whole == package ? 0 : 16;
        for (size_t size = 4; size < whole.size(); ++size) {
            // For the plain package this skips sizes 4 to 7, for the ciphered one 16 to 23. Those
            // load silently as nothing, which the next test covers.
            const bool isNoPackage = size >= cipherHead && size < cipherHead + 8;
            if (!isNoPackage && size != indexEnd + cipherHead) inputs.push_back(whole.substr(0, size));
        }
    }
    for (const std::string& input : inputs) {
        // The input is shortened in the message because one of them holds 100000 brackets.
        EXPECT_FALSE(Loader().TryLoad(input)) << input.substr(0, 80);
        EXPECT_NE(TakeErrors(), "") << input.substr(0, 80);
    }
}

TEST_F(StoryLoader, AFileThatIsNoPackageGivesNoStoryAndNoError) {
    // No magic of the three, a magic cut short, or no script after it: fewer than four bytes begin no entry.
    for (std::string input : {""s, "QS4"s, "<GAME/>"s, PackageOf("QS4Z", {{"index.xml", kScript}}), "QS4X"s,
                              "QS4X\1\0\0"s, "QS4J"s, Enciphered(""), Enciphered(Enciphered(package))}) {
        // One layer is taken off and no more: the package enciphered twice comes out as another
        // ciphered file, which is not opened.
        EXPECT_FALSE(Loader().TryLoad(input)) << input;
        EXPECT_EQ(TakeErrors(), "") << input;
    }
}

TEST_F(StoryLoader, TheHostDecidesWhetherAScriptIsVertical) {
    EXPECT_FALSE(Loader().TryLoad("[]"));
    Host::Install(std::make_unique<VerticalHost>());
    EXPECT_TRUE(Loader().TryLoad("[]"));
    EXPECT_FALSE(Loader().TryLoad(package));

    TempDir folder;
    Files::Write(folder.path / "packed", PackageOf("QS4J", {{"index.json", "[{}]"}}));
    EXPECT_TRUE(Loader().TryLoadFile(folder.path / "packed"));
}

// A file that scripts/fuzz has found is named "<target>-...". Every other one is a seed, and must give a story.
TEST(StoryFuzzing, TheCorpusReplays) {
    for (const auto& [name, target] : Fuzz::kTargets) {
        auto files = Files::List(SourceFile("tests/fuzz/corpus") / name);
        // An empty folder would let the loop below pass without checking a thing.
        EXPECT_THAT(files, testing::Not(IsEmpty())) << name;
        for (const auto& file : files) {
            // The target stands first in the condition so that it runs for found files too. They
            // may give no story, but they must still run through.
            EXPECT_TRUE(target(Files::Read(file)) || file.filename().string().starts_with(name + "-")) << file;
        }
    }
}

}  // namespace
}  // namespace ScriptEngine
