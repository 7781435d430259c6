/*
 * Drives the profile form and the smaller name input against the local service, checking which
 * message a bad entry brings, when the reader's stored data changes and when the form can be sent.
 * The fixture gives the reader known names and a known birthday. Most tests then open the form
 * with a few fields overwritten, press its button and compare the message, UserDao and the calls
 * the service received.
 */
#include "app/personal/name/ProfilePopup.h"

#include "app/core/config/KestleConfig.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/data/UserDao.h"
#include "app/personal/PersonalPaths.h"
#include "app/personal/name/NameMessage.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextInput.h"
#include "tests/app/core/CoreTest.h"

namespace {

class ProfilePopupTest : public CoreTest {
protected:
    using Entries = std::vector<std::pair<const char*, const char*>>;

    ProfilePopupTest() {
        RegisterReader();
        UserDao::nickName = "Wren";
        UserDao::firstName = "Robin";
        UserDao::lastName = "Ashby";
        // Year, month and day are packed into one number, so 19000101 is 1 January 1900.
        UserDao::birthDay = 19000101;
    }

    // Only the listed fields are overwritten, so a case names just the entries it is about.
    void Open(const Entries& entries) {
        popup = CommonPopupManager::ShowPopup(ProfilePopup::kLayout);
        RunFrames(2);
        for (const auto& [field, value] : entries) popup->Find<TextInput>(field).SetValue(value);
    }

    Ref<Node> popup;
};

// Cases with two entries pin the order of the checks: "Zoë" alone brings the width message, but
// with the year 1899 the birthday message wins.
TEST_F(ProfilePopupTest, RefusesTheFirstBadEntryAndSendsNothing) {
    const std::pair<Entries, const char*> cases[] = {
        {{{"NickName", ""}, {"LastName", ""}}, Message::NickNameInputError},
        {{{"LastName", "O'Hara"}, {"FirstName", ""}}, Message::NameInputError},
        {{{"FirstName", "[b]Ann"}}, Message::FirstNameInputError},
        {{{"Year", "1899"}, {"FirstName", "Zoë"}}, Message::BirthDayInputError},
        {{{"Month", "2"}, {"Day", "30"}}, Message::BirthDayInputError},
        {{{"FirstName", "Zoë"}}, Message::NameWidthError},
    };
    for (const auto& [entries, message] : cases) {
        Open(entries);
        Press("Register");
        EXPECT_EQ(ShownMessage(), message);
        // The first close takes the message, the second the form beneath it, so the next case
        // starts from a new form.
        CommonPopupManager::ClosePopup();
        CommonPopupManager::ClosePopup();
    }
    EXPECT_TRUE(service.Calls(KestleConfig::API_POST_PROFILE).empty());
}

TEST_F(ProfilePopupTest, ReportsSuccessOnlyOnAReply) {
    // Only the first call gets an unreadable reply, so the second press can succeed with the same
    // entries.
    service.Command("fail /api/post_profile_api.php garbage times 1");
    Open({{"FirstName", "Ann"}, {"Year", "1999"}, {"Month", "3"}, {"Day", "7"}});
    Press("Register");
    EXPECT_NE(ShownMessage(), Message::NamePostComp);
    EXPECT_EQ(UserDao::firstName, "Robin");

    Press("Register");
    ASSERT_TRUE(RunUntil([] { return ShownMessage() == Message::NamePostComp; }));
    EXPECT_EQ(UserDao::firstName, "Ann");
    // 1999 * 10000 + 3 * 100 + 7.
    EXPECT_EQ(UserDao::birthDay, 19990307);
}

// Once the form is sent, its button takes no tap until the reader has closed what the call led to.
TEST_F(ProfilePopupTest, TheSentFormsButtonIsDisabledUntilItsMessageCloses) {
    // The late reply leaves time to see the button disabled while the call is still out.
    service.Command("fail /api/post_profile_api.php late 3 times 1");
    Open({{"FirstName", "Ann"}});
    const auto& ok = popup->Find<Button>("OkButton");
    Press("Register");
    EXPECT_EQ(ok.GetState(), Button::State::Disabled);
    ASSERT_TRUE(RunUntil([] { return ShownMessage() == Message::NamePostComp; }));
    EXPECT_EQ(ok.GetState(), Button::State::Disabled);
    CommonPopupManager::ClosePopup();
    RunFrames(2);
    EXPECT_NE(ok.GetState(), Button::State::Disabled);
    EXPECT_EQ(service.Calls(KestleConfig::API_POST_PROFILE).size(), 1u);
}

}  // namespace

TEST_F(ProfilePopupTest, TheNameInputKeepsTheNamesOnlyOnceSaved) {
    service.Command("fail /api/post_profile_api.php garbage times 1");
    auto& popup = CommonPopupManager::ShowPopup(KestleConfig::POPUP_NAME_INPUT);
    RunFrames(2);
    popup.Find<TextInput>("FirstName").SetValue("Ann");
    popup.Find<TextInput>("LastName").SetValue("Lee");
    Press("OK");
    RunSeconds(1);
    EXPECT_EQ(UserDao::firstName, "Robin");
    EXPECT_EQ(UserDao::lastName, "Ashby");
    // One call did go out, so the names stayed because of its unreadable reply, not because
    // nothing was sent.
    EXPECT_EQ(service.Calls(KestleConfig::API_POST_PROFILE).size(), 1u);
}
