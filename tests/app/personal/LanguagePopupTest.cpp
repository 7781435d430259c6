#include "app/personal/mypage/LanguagePopup.h"

#include "app/core/language/LanguageManager.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/utility/FileUtility.h"
#include "app/personal/mypage/MyPageSceneController.h"
#include "platform/io/Files.h"
#include "platform/io/Prefs.h"
#include "platform/ui/Label.h"
#include "platform/ui/PullDownList.h"
#include "tests/app/core/CoreTest.h"

namespace {

using Loads = std::vector<std::pair<int, int>>;

class LanguagePopupTest : public CoreTest {
protected:
    LanguagePopupTest() { RegisterReader(); }

    void OpenMyPage(int storedLanguage) {
        if (storedLanguage < 0) {
            Prefs::DeleteKey("LANGUAGE_CODE");
        } else {
            Prefs::SetInt("LANGUAGE_CODE", storedLanguage);
        }
        LanguageManager::LoadLanguageOption();
        Layout::LoadScene("MyPageScene");
        ASSERT_TRUE(RunUntil([] { return Scene::FindComponent<MyPageSceneController>() != nullptr; }, 10));
        RunSeconds(2);
        service.Command("forget-calls");
    }
    // (language_code, translation_type) of each translation call since the last look.
    Loads TakeLoads() {
        Loads loads;
        for (const Json& call : service.Calls("/api/get_translation_api.php"))
            loads.emplace_back(call["params"]["language_code"].ToInt(), call["params"]["translation_type"].ToInt());
        service.Command("forget-calls");
        return loads;
    }
    static PullDownList& List() { return Scene::Find("SortPullDownBase/SortPullDown").Get<PullDownList>(); }
    static void Open() {
        Scene::FindComponent<MyPageSceneController>()->OnLanguageButton();
        RunSeconds(2);
    }
    static void Choose(const char* language) {
        List().SetValue(language);
        RunSeconds(1);
    }
    static void Close() {
        CommonPopupManager::TopPopup()->Get<LanguagePopup>().OnCloseButton();
        RunSeconds(2);
    }
    // A file of the stories' cache, which a change of language drops.
    static Files::Path StoryFile() {
        const Files::Path file = Files::Path(FileUtility::GetCacheDirPath(FileUtility::CACHE_TYPE::Story)) / "1.bytes";
        if (!Files::Exists(file)) Files::Write(file, "x");
        return file;
    }
};

// Opened on French, the list's own preselection runs the handler while the popup still holds English, so a French
// load starts at once and another one at closing. A change stores the language and drops the stories' files; the
// language already chosen sends nothing, now or at closing; English sends nothing either.
TEST_F(LanguagePopupTest, ThePreselectionCountsAsAChoiceAndEachChoiceFollowsTheLanguage) {
    OpenMyPage(1);
    const Files::Path stories = StoryFile();
    Open();
    EXPECT_TRUE(Files::Exists(stories));
    EXPECT_EQ(CommonPopupManager::TopPopup()->Find<Label>("TitleLabel").Text(), "Language Settings");
    EXPECT_EQ(List().items, (std::vector<std::string>{"ENGLISH", "FRENCH", "GERMAN"}));
    EXPECT_EQ(List().Find<Label>("Label").Text(), "FRENCH");
    EXPECT_EQ(TakeLoads(), (Loads{{1, 4}}));
    Close();
    EXPECT_EQ(TakeLoads(), (Loads{{1, 1}}));

    Open();
    TakeLoads();
    Choose("GERMAN");
    EXPECT_EQ(Prefs::GetInt("LANGUAGE_CODE", -1), 2);
    EXPECT_FALSE(Files::Exists(stories));
    EXPECT_EQ(TakeLoads(), (Loads{{2, 4}}));
    Choose("GERMAN");
    EXPECT_FALSE(MyPageSceneController::changeDefaultLang);
    Close();
    EXPECT_TRUE(TakeLoads().empty());

    Open();
    TakeLoads();
    StoryFile();
    Choose("ENGLISH");
    EXPECT_EQ(Prefs::GetInt("LANGUAGE_CODE", -1), 0);
    EXPECT_FALSE(Files::Exists(stories));
    Close();
    EXPECT_TRUE(TakeLoads().empty());

    // On English nothing is stored again and nothing is dropped.
    StoryFile();
    Open();
    Close();
    EXPECT_TRUE(Files::Exists(stories));
    EXPECT_TRUE(TakeLoads().empty());
}

// With no language stored the list selects English, which is stored then, and nothing is loaded.
TEST_F(LanguagePopupTest, NoStoredLanguageSelectsEnglishAndLoadsNothing) {
    OpenMyPage(-1);
    Open();
    EXPECT_EQ(List().Find<Label>("Label").Text(), "ENGLISH");
    EXPECT_EQ(Prefs::GetInt("LANGUAGE_CODE", -1), 0);
    Close();
    EXPECT_TRUE(TakeLoads().empty());
}

}  // namespace
