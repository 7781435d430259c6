#include "framework/store/TXPermanentData.h"

#include <csignal>

#include "framework/account/Identity.h"

#include "platform/io/Files.h"
#include "platform/io/Paths.h"
#include "platform/io/Prefs.h"
#include "platform/io/Settings.h"
#include "tests/support/SceneTest.h"

namespace {

using namespace Tarnix;
using namespace Tarnix::TXPermanentData;
using testing::ElementsAre;
using testing::Optional;

struct TXPermanentDataTest : SceneTest {
    TXPermanentDataTest() {
        Settings::Set("DEFAULT_AES_KEY", "5a3c9e71d04b48f6a2e7c1b893d65f20");
        Settings::Set("PERMANENT_DATA_DEFAULT_IV", "AmberwickSample1");
    }
    ~TXPermanentDataTest() override { SetBackupHook({}); }
};

TEST_F(TXPermanentDataTest, ValuesAreStoredEncipheredAndADamagedOneReadsAsEmpty) {
    const std::string cipher = "fr+unkjR99gUbLg14B1puQ==";  // of "reader-1", by openssl
    TXPermanentDataCore::SetData(KEY::UID, "reader-1");
    SetData("NAME", "reader-1");
    EXPECT_EQ(Prefs::GetString("UID"), cipher);
    EXPECT_EQ(Prefs::GetString("TXPDNAME"), cipher);

    Prefs::SetString("TXPDEARLIER", cipher);
    Prefs::SetString("TXPDDAMAGED", "AAAA");
    EXPECT_EQ(GetData("EARLIER"), "reader-1");
    EXPECT_EQ(GetData("DAMAGED"), "");
}

// What was read is kept only while the settings it came from are open: a wipe underneath, or another file read after
// a close, is what the next read sees.
TEST_F(TXPermanentDataTest, NothingReadOutlivesTheSettingsItCameFrom) {
    SetData("NAME", "reader-1");
    ASSERT_EQ(GetData("NAME"), "reader-1");
    Prefs::DeleteAll();
    EXPECT_FALSE(HasKey("NAME"));
    EXPECT_EQ(GetData("NAME"), "");

    TXPermanentDataCore::SetData(KEY::UID, "reader-1");
    ASSERT_EQ(GetData(KEY::UID), "reader-1");
    Prefs::Close();
    Files::Delete(Paths::Persistent() / "prefs.json");
    EXPECT_EQ(GetData(KEY::UID), "");
}

// The three values that the server knows the reader by reach the settings on the disk together, as they are stored:
// a kill at once after keeps the whole account.
TEST_F(TXPermanentDataTest, AnIdentityIsOnTheDiskWholeOnceStored) {
    auto storeThenKill = [] {
        Identity{"reader-1", "token-1", "0123456789abcdef"}.Store();
        raise(SIGKILL);
    };
    EXPECT_EXIT(storeThenKill(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(GetData(KEY::UID), "reader-1");
    EXPECT_EQ(GetData(KEY::INSTALL_TOKEN), "token-1");
    EXPECT_EQ(GetData(KEY::AES_KEY), "0123456789abcdef");
}

TEST_F(TXPermanentDataTest, DeleteAllTakesEveryKeyOfTheStoreAndNoOther) {
    Prefs::SetInt("PLAIN", 1);
    TXPermanentDataCore::SetData(KEY::AES_KEY, "key");
    for (const char* key : {"B", "POLICY_VERSION", "A"}) SetData(key, "1");
    SetData("B", "2");
    Delete("A");
    EXPECT_FALSE(HasKey("A"));
    EXPECT_FALSE(HasKey(KEY::POLICY_VERSION));
    EXPECT_EQ(Prefs::GetString("TXPDCMK"), R"(["TXPDB","TXPDPOLICY_VERSION"])");

    DeleteAll();
    EXPECT_THAT(Prefs::Keys(), ElementsAre("PLAIN"));
    EXPECT_EQ(GetData("B") + GetData(KEY::AES_KEY), "");
}

TEST_F(TXPermanentDataTest, TheBackupHearsOfEveryFreeWriteEvenOneThatStoresNothing) {
    std::vector<std::string> heard;
    SetBackupHook([&](const std::string& key, const std::optional<std::string>& value) {
        heard.push_back(key + "=" + value.value_or("(absent)"));
    });
    SetData("A", "");
    EXPECT_FALSE(HasKey("A"));
    SetData("A", "1");
    SetData("A", "1");
    SetData("A", "");
    EXPECT_TRUE(HasKey("A"));
    EXPECT_FALSE(HasKeyAndNullOrEmptyCheck("A"));
    TXPermanentDataCore::SetData(KEY::UID, "7");

    // An absent value is refused, and the refusal logged, but the backup hears of it as of any other.
    SetData("A", "2");
    Settings::Set("DEVELOPMENT_BUILD", true);
    testing::internal::CaptureStderr();
    SetData("A", std::nullopt);
    TXPermanentDataCore::SetData(KEY::UID, std::nullopt);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "TXPermanentDataにnullは登録できません!!!! KEY=TXPDA\n"
              "TXPermanentDataにnullは登録できません!!!! KEY=UID\n");
    EXPECT_EQ(GetData("A"), "2");
    EXPECT_EQ(GetData(KEY::UID), "7");
    EXPECT_THAT(heard, ElementsAre("A=", "A=1", "A=1", "A=", "A=2", "A=(absent)"));
}

// A list of one empty item is stored as the empty text, which reads back as no list at all, as an absent key does.
TEST_F(TXPermanentDataTest, ListsKeepEmptyItems) {
    SetDataArray("L", {"a", "", "b,c"});
    EXPECT_THAT(GetDataArray("L"), Optional(ElementsAre("a", "", "b", "c")));
    SetDataArray("L", {""});
    EXPECT_EQ(GetDataArray("L"), std::nullopt);
    EXPECT_EQ(GetDataArray("NEVER_SET"), std::nullopt);
}

}  // namespace
