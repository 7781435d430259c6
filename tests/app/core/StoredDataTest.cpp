/*
 * Checks what the app keeps between runs: lists of ids, the backup that brings an account back,
 * and the language in use. The fixture hooks the backup to the store, so a value set through the
 * store also reaches PrefsSaveJsonData::Save. The restore tests lean on this: they fill the store,
 * empty it with DeleteAll, which leaves the backup file alone, and let StartChecks::Checkjson put
 * the values back. The language tests work on Prefs directly and tell apart what is stored from
 * what this run already holds.
 */
#include <csignal>
#include <thread>

#include "app/core/config/PrefsDataKey.h"
#include "app/core/language/LanguageManager.h"
#include "app/core/store/PrefsCustomData.h"
#include "app/core/store/PrefsSaveJsonData.h"
#include "app/core/utility/EncryptUtility.h"
#include "app/core/utility/FileUtility.h"
#include "app/start/StartChecks.h"
#include "framework/device/TXPlugin.h"
#include "framework/store/TXPermanentData.h"
#include "platform/io/Paths.h"
#include "platform/io/Prefs.h"
#include "tests/app/data/DataTest.h"

using namespace Tarnix::TXPermanentData;
using namespace PrefsDataKey;
using testing::ElementsAre;

class StoredDataTest : public DataTest {
protected:
    // The hook is not part of the fixture object, so the destructor has to clear it, or a later
    // test would go on writing backups.
    StoredDataTest() { SetBackupHook(PrefsSaveJsonData::Save); }
    ~StoredDataTest() override { SetBackupHook({}); }

    // The token is made from the uid, so a test can tell whose token a restore brought back.
    static void SignIn(const std::string& uid) {
        Tarnix::TXPermanentDataCore::SetData(KEY::UID, uid);
        Tarnix::TXPermanentDataCore::SetData(KEY::INSTALL_TOKEN, "token of " + uid);
    }
};

TEST_F(StoredDataTest, AListMovesAKnownIdToItsEndAndDropsTheOldestWhenFull) {
    // The second 7 is already in "1,7,9", so it leaves its place and goes to the end, giving
    // "1,9,7" with nothing dropped.
    for (int id : {1, 7, 9, 7}) PrefsCustomData::Set("ids", id, 3);
    EXPECT_EQ(GetData("ids"), "1,9,7");
    // A full list that holds the id only moves it: its oldest stays.
    PrefsCustomData::Set("ids", 9, 3);
    EXPECT_EQ(GetData("ids"), "1,7,9");
    // From "1,7,9" the new 4 pushes out the 1, as the limit is 3. A limit of 0 means no limit, so
    // 5 makes it "7,9,4,5", and removing 7 leaves three.
    PrefsCustomData::Set("ids", 4, 3);
    PrefsCustomData::Set("ids", 5, 0);
    PrefsCustomData::Remove("ids", 7);
    EXPECT_THAT(PrefsCustomData::Get("ids"), ElementsAre(9, 4, 5));

    // Reading stops at the first piece that is no number, gives the ids before it and deletes the
    // key, so the read has to come before the HasKey check.
    SetData("ids", "3,,5");
    EXPECT_THAT(PrefsCustomData::Get("ids"), ElementsAre(3));
    EXPECT_FALSE(HasKey("ids"));

    // Adding works on the texts: a bad piece stays, but an empty first piece is lost when the list is joined again.
    for (const auto& [stored, kept] : {std::pair{"3,,5", "3,,5,6"}, {",5", "5,6"}}) {
        SetData("ids", stored);
        PrefsCustomData::Set("ids", 6, 0);
        EXPECT_EQ(GetData("ids"), kept) << stored;
    }
}

TEST_F(StoredDataTest, TheBackupBringsBackTheAccountAndTheListedKeysOnly) {
    // A read makes the backup's folder.
    const Files::Path folder = Files::Path(Tarnix::TXPlugin::GetPersistentDataPath()) / "Data";
    std::filesystem::remove_all(folder);
    // With no file there the read gives none, and does not throw.
    EXPECT_FALSE(PrefsSaveJsonData::Load());
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_EQ(PrefsSaveJsonData::GetFilePath(), folder / "rsp");
    // The second argument is a folder below Data, and asking for the path is enough to create it.
    EXPECT_EQ(PrefsSaveJsonData::GetFilePath("other", "sub"), folder / "sub/other");
    EXPECT_TRUE(std::filesystem::is_directory(folder / "sub"));
    SignIn("reader");
    SetData(RESUME_STORY_ID, "12");
    // Refused: the store and its backup keep what they held.
    SetData(RESUME_STORY_ID, std::nullopt);
    // This key is not among those the backup takes, so it is the one value missing after the
    // restore below.
    SetData(RECCOMEND_DATA, "1,2");
    using std::filesystem::perms;
    // The file carries the account's token, so nobody but its owner may read or write it. The
    // comparison is exact: one more permission bit fails it.
    EXPECT_EQ(std::filesystem::status(PrefsSaveJsonData::GetFilePath()).permissions(),
              perms::owner_read | perms::owner_write);

    DeleteAll();
    EXPECT_TRUE(StartChecks::Checkjson());
    EXPECT_EQ(GetData(KEY::INSTALL_TOKEN), "token of reader");
    EXPECT_EQ(GetData(RESUME_STORY_ID), "12");
    EXPECT_FALSE(HasKey(RECCOMEND_DATA));

    // With an account in the store there is nothing to bring back: the check gives false and must
    // not put the first reader over the new one.
    SignIn("another");
    EXPECT_FALSE(StartChecks::Checkjson());
    EXPECT_EQ(GetData(KEY::UID), "another");
}

TEST_F(StoredDataTest, AKillInTheMiddleOfARestoreLeavesItToTheNextStart) {
    SignIn("reader");
    Tarnix::TXPermanentDataCore::SetData(KEY::AES_KEY, "key of reader");
    SetData(POLICY_VERSION, "3");
    SetData(RESUME_STORY_ID, "12");
    // The kill falls as a member after the account is restored, after time for a save, or at the end.
    for (int member = 1; member <= 3; ++member) {
        DeleteAll();
        // The store is closed before the death test forks, and the parent uses it again only after
        // the child has died, so it starts from what the child left behind.
        Prefs::Close();
        auto killedRestore = [member] {
            // The count lives in the lambda, which is why it is mutable. The kill comes before the
            // Save of that member, so for member 2 the first value has been saved again and the
            // second has not.
            SetBackupHook([member, count = 0](const std::string& key, const std::optional<std::string>& value) mutable {
                if (++count == member) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(300));
                    raise(SIGKILL);
                }
                PrefsSaveJsonData::Save(key, value);
            });
            StartChecks::Checkjson();
            // Reached only if the hook ran fewer times than the member number; the child then
            // still ends by the signal that EXPECT_EXIT waits for.
            raise(SIGKILL);
        };
        // The body runs in a child process, so the hook it sets dies with it and the parent keeps
        // the plain Save hook.
        EXPECT_EXIT(killedRestore(), testing::KilledBySignal(SIGKILL), "");

        // A half restored store must still count as not restored. If the uid alone passed for a
        // finished restore, this would be false and the token or AES key could stay lost.
        EXPECT_TRUE(StartChecks::Checkjson()) << "after a kill at member " << member;
        for (const auto& [key, value] : {std::pair{KEY::UID, "reader"},
                                         {KEY::INSTALL_TOKEN, "token of reader"},
                                         {KEY::AES_KEY, "key of reader"}}) {
            EXPECT_EQ(GetData(key), value) << "after a kill at member " << member;
        }
        EXPECT_EQ(GetData(POLICY_VERSION), "3") << "after a kill at member " << member;
        EXPECT_EQ(GetData(RESUME_STORY_ID), "12") << "after a kill at member " << member;
    }
}

TEST_F(StoredDataTest, ADamagedBackupIsReplacedAndAnOldOneIsRemadeOnce) {
    SignIn("reader");
    SetData(POLICY_VERSION, "3");
    // Backups are stored encoded, so plain JSON does not read as one. Nothing is restored, hence
    // false, but the file is written again from the store, which is how POLICY_VERSION gets into
    // it.
    Files::Write(PrefsSaveJsonData::GetFilePath(), R"({"UID":"plain"})");
    EXPECT_FALSE(StartChecks::Checkjson());
    EXPECT_EQ((*PrefsSaveJsonData::Load())[POLICY_VERSION], Json("3"));

    const auto keepsAStrayKey = [] {
        // STRAY is a key the store does not have, so it survives only if the file is left as it
        // is; a backup remade from the store loses it.
        Files::Write(PrefsSaveJsonData::GetFilePath(), EncryptUtility::Encode(R"({"UID":"reader","STRAY":"1"})"));
        StartChecks::Checkjson();
        return PrefsSaveJsonData::Load()->Has("STRAY");
    };
    // Without the flag the next check remakes the backup and sets the flag; the second call finds
    // it set and leaves the file, with its stray key, alone.
    Delete(PREFS_SAVE_JSON_FILE_REMAKE_FLAG);
    EXPECT_FALSE(keepsAStrayKey());
    EXPECT_TRUE(keepsAStrayKey());
}

// Nothing stored reads as none, asked of the store again at each read; a number that names no language is held as
// it is, and is no default one.
TEST_F(StoredDataTest, TheLanguageIsReadUntilOneIsHeldAndAnUnknownNumberStaysAsItIs) {
    using enum LanguageManager::LanguageCode;
    Prefs::DeleteKey("LANGUAGE_CODE");
    EXPECT_EQ(LanguageManager::currentLanguage(), none);
    EXPECT_TRUE(LanguageManager::isDefault());
    // The none read above was not held, so this 7 is still seen; being the first real value read,
    // it is held, and the 1 stored next goes unnoticed.
    Prefs::SetInt("LANGUAGE_CODE", 7);
    EXPECT_EQ(static_cast<int>(LanguageManager::currentLanguage()), 7);
    Prefs::SetInt("LANGUAGE_CODE", 1);
    EXPECT_EQ(static_cast<int>(LanguageManager::currentLanguage()), 7) << "held once read";
    EXPECT_FALSE(LanguageManager::isDefault());
    const std::pair<LanguageManager::LanguageCode, bool> defaults[] = {
        {none, true}, {en, true}, {fr, false}, {de, false}, {static_cast<LanguageManager::LanguageCode>(7), false}};
    for (const auto& [language, isDefault] : defaults)
        EXPECT_EQ(LanguageManager::isDefaultLang(language), isDefault) << static_cast<int>(language);
}

TEST_F(StoredDataTest, AChangeFromTheLanguageHeldInThisRunDropsTheCachedScripts) {
    using enum LanguageManager::LanguageCode;
    const Files::Path script = FileUtility::GetCacheDirPath(FileUtility::CACHE_TYPE::Story) / "1/2/3.bytes";
    // Stored by an earlier run, and not read in this one.
    Prefs::SetInt("LANGUAGE_CODE", 2);
    // The order matters, as each write is compared with the language left by the one before it.
    const std::pair<LanguageManager::LanguageCode, bool> writes[] = {
        {de, true},   // the same as the stored one, but none is held yet
        {de, false},  // the one held
        {fr, true},
    };
    for (const auto& [language, isDropped] : writes) {
        // Written anew in each round, since the round before may have dropped it.
        Files::Write(script, "a script");
        LanguageManager::SetCurrentLanguage(language);
        EXPECT_EQ(Files::Exists(script), !isDropped) << static_cast<int>(language);
        EXPECT_EQ(Prefs::GetInt("LANGUAGE_CODE", -1), static_cast<int>(language));
        // A change reaches the disk at once.
        const Json saved = Json::Parse(Files::TryRead(Paths::Persistent() / "prefs.json").value_or("{}"));
        EXPECT_EQ(saved["LANGUAGE_CODE"].ToInt(), static_cast<int>(language));
    }
    EXPECT_FALSE(LanguageManager::isDefault());
}
