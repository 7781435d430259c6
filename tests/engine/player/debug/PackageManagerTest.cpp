/*
 * Drives the listener that takes packages over TCP, and the debug dialog that plays them. A
 * package sent to a manager's port is read in the background and queued, and Get hands it out; Add
 * gives the manager one directly. Whether packages are accepted hangs on Allow, a static switch
 * shared by the managers, so a test that needs to listen sets it first. DebugDialog plays what its
 * Packager holds while frames run.
 */
#include "engine/player/debug/PackageManager.h"

#include "engine/player/debug/DebugDialog.h"
#include "platform/io/Tcp.h"
#include "tests/engine/StageTest.h"

namespace ScriptEngine {
namespace {

using Package = PackageManager::Package;
using enum PackageManager::PackageType;

void SendRaw(int port, const std::string& bytes) {
    try {
        TcpSocket::Connect(port, 60).Send(bytes);
    } catch (const std::system_error&) {  // it hung up early
    }
}

// Polls because the package arrives on another thread. There is no time limit, so a test whose
// package never comes hangs here.
Package Receive(PackageManager& manager) {
    while (true) {
        if (auto package = manager.Get()) return *package;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

TEST(PackageListener, ListensOnlyWhileAllowed) {
    // Port 0 lets the system pick a free port, which Port then reports.
    PackageManager manager(0);
    EXPECT_FALSE(manager.Listen());
    EXPECT_FALSE(manager.IsListening());
    EXPECT_NE(TakeErrors(), "");

    PackageManager::Allow(true);
    ASSERT_TRUE(manager.Listen());
    manager.Send("first");
    EXPECT_THAT(Receive(manager), testing::FieldsAre(STRN, "", "first"));

    PackageManager::Allow(false);
    manager.Send("second");
    while (manager.IsListening()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_FALSE(manager.Get().has_value());
    EXPECT_THROW(TcpSocket::Connect(manager.Port(), 60), std::system_error);
}

TEST(PackageListener, RefusesBadPeersAndGoesOnListening) {
    PackageManager::Allow(true);
    PackageManager manager(0);
    ASSERT_TRUE(manager.Listen());
    // In turn: a package that breaks off two bytes after its type, four 0xFF bytes after the type,
    // a name that climbs out, a name with a folder, no name, and a body of kMostBytes, which is
    // already too large.
    const std::string refused[] = {"FILE..",
                                   "STRN\xFF\xFF\xFF\xFF",
                                   Package{FILE, "../up", "x"}.ToBytes(),
                                   Package{FILE, "a/b", "x"}.ToBytes(),
                                   Package{FILE, "", "x"}.ToBytes(),
                                   Package{FILE, "large", std::string(PackageManager::kMostBytes, 'x')}.ToBytes()};
    for (const std::string& bytes : refused) {
        SendRaw(manager.Port(), bytes);
        // A good package after each bad one shows that the listener still runs; as it is the first
        // to come out, nothing was queued for the bad one.
        manager.Send("next");
        EXPECT_THAT(Receive(manager), testing::FieldsAre(STRN, "", "next"));
        EXPECT_NE(TakeErrors(), "") << bytes.substr(0, 16);
    }

    // Fewer than the four bytes of a type give a package of type NONE instead of a refusal.
    SendRaw(manager.Port(), "FIL");
    EXPECT_EQ(Receive(manager).Type, NONE);
    const std::string whole = Package{FILE, "name", "body"}.ToBytes();
    SendRaw(manager.Port(), whole.substr(0, whole.size() - 1));
    EXPECT_THAT(Receive(manager), testing::FieldsAre(FILE, "name", "bod"));
}

TEST(PackageHeader, MatchesOverTheShorterOfBytesAndHeader) {
    struct Row {
        std::string_view bytes, header;
        bool isEqual;
    };
    for (const Row& row : {Row{"", "QS4", true}, Row{"QS", "QS4", true}, Row{"QS4J", "QS4", true},
                           Row{"QX4J", "QS4", false}, Row{"Q", "X", false}, Row{"QS4", "", true}})
        EXPECT_EQ(PackageManager::IsEquals(row.bytes, row.header), row.isEqual) << row.bytes << " " << row.header;
}

TEST(PackageListener, ListeningAgainStopsIt) {
    PackageManager::Allow(true);
    PackageManager manager(0);
    ASSERT_TRUE(manager.Listen());
    // The port is taken, so a second manager cannot listen on it. The first one's own next Listen
    // then stops it and returns false, and the one after starts it again.
    EXPECT_FALSE(PackageManager(manager.Port()).Listen());
    EXPECT_FALSE(manager.Listen());
    EXPECT_THROW(TcpSocket::Connect(manager.Port(), 60), std::system_error);
    EXPECT_TRUE(manager.Listen());
}

using DebugOverlay = StageTest;

TEST_F(DebugOverlay, PlaysAPushedPackageWhateverItsNameHolds) {
    PackageManager::Allow(true);
    BuildStage();
    PackageManager& packager = Node::Create("Overlay").Add<DebugDialog>(0).Packager;
    ASSERT_TRUE(packager.Listen());
    Script script;
    script.Say("Pushed");
    // Pasted unescaped into JSON, this name would close its string and set first_name to Eve; it
    // must arrive as plain text and leave Ada in place.
    const std::string name = R"(a", "first_name":"Eve)";
    packager.Send(name, script.Package());
    packager.Add(Receive(packager));

    ASSERT_TRUE(RunUntil([&] { return !app.isLoading; }));
    EXPECT_THAT(app.texts, ElementsAre("Pushed"));
    EXPECT_EQ(Engine().GetConfig()->ScenarioId, name);
    EXPECT_EQ(Engine().GetConfig()->UserFirstName, "Ada");
}

TEST_F(DebugOverlay, DropsWhatIsPushedUnlessAllowed) {
    BuildStage();
    PackageManager& packager = Node::Create("Overlay").Add<DebugDialog>(0).Packager;
    Script script;
    script.Say("Pushed");
    // Allow is not called here, so even a package added directly is dropped.
    packager.Add({FILE, "pushed", script.Package()});
    RunFrames(3);
    EXPECT_FALSE(packager.Get().has_value());
    EXPECT_THAT(app.texts, testing::IsEmpty());
    EXPECT_NE(Engine().GetConfig()->ScenarioId, "pushed");
}

TEST_F(DebugOverlay, HasItsControlsOnlyAgainstATestServer) {
    Script script;
    script.Say({"one", "two", "three", "four"});
    Play(script);
    DebugDialog::Enable(true);
    const Vec2 fastForward{760, 40};
    RunFrames(2);
    // Away from the test server this tap moves the story on by one line; against it, the same spot
    // runs the story to its end.
    TapAt(fastForward);
    EXPECT_EQ(Message(), "two");

    Engine().GetConfig()->ApiUrl = Site::DebugConfig::Instance().DefaultDomain;
    RunFrames(2);
    TapAt(fastForward);
    EXPECT_TRUE(RunUntil([&] { return app.events.back() == "ended"; }));
}

}  // namespace
}  // namespace ScriptEngine
