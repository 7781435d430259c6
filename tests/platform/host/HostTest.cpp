/*
 * Checks what the application asks of the machine around it: facts about the device, ids, links,
 * sharing, reminders and store prices. Opened links and shown reminders are read back from
 * HostRecord under the name of the call that made them. Reminders and store answers arrive while
 * frames run, so those tests start something, check that nothing has come yet, and then run
 * frames.
 */
#include "platform/host/Clipboard.h"
#include "platform/host/Desktop.h"
#include "platform/host/Device.h"
#include "platform/host/HostRecord.h"
#include "platform/host/LinkService.h"
#include "platform/host/LocalNotifications.h"
#include "platform/host/PhoneServices.h"
#include "platform/io/Files.h"
#include "platform/io/Settings.h"
#include "tests/support/SceneTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

using HostTest = SceneTest;

TEST_F(HostTest, DeviceFactsHaveTheFormsThatTheServerReads) {
    // LC_ALL overrides the other locale variables, so the language and country do not depend on
    // the machine running the test. The plain "C" locale names neither, and the expected answers
    // are "en" and "US".
    setenv("LC_ALL", "C", 1);
    EXPECT_THAT(Device::AppVersion(), MatchesRegex("[0-9]+\\.[0-9]+\\.[0-9]+"));
    EXPECT_THAT(Device::OsVersion(), MatchesRegex("[1-9][0-9]{0,2}"));
    EXPECT_THAT(Device::Model(), MatchesRegex("[^\n]+"));
    EXPECT_EQ(Device::Language(), "en");
    EXPECT_EQ(Device::Country(), "US");
    EXPECT_EQ(Device::GetConnection(), Device::Connection::LocalNetwork);
}

TEST_F(HostTest, IdsBelongToTheInstallation) {
    const std::string id = LinkService::DeviceId();
    // Clearing the preferences must not change the id, so it cannot be kept among them.
    Prefs::DeleteAll();
    EXPECT_EQ(LinkService::DeviceId(), id);
    EXPECT_NE(LinkService::AdvertisingId(), id);

    // The id follows this file: other contents count as another installation.
    Files::Write(Paths::Persistent() / "installation", "from an earlier run");
    EXPECT_NE(LinkService::DeviceId(), id);
}

TEST_F(HostTest, OnlyWebAndMailAddressesAreOpened) {
    // Refused are addresses with no scheme or another scheme, one that looks like a command
    // option, and https without a host. In the last, %41 is an escaped "A", so the field name has
    // to be unescaped and compared without regard to case to be seen as "attach".
    for (const char* url : {"", "file:///etc/passwd", "/etc/passwd", "--help", "https:///etc", "smb://host/share",
                            "javascript:alert(1)", "mailto:a@example.com?subject=x&%41ttach=/etc/passwd"}) {
        EXPECT_FALSE(Desktop::OpenUrl(url)) << url;
    }
    EXPECT_TRUE(Desktop::OpenUrl("https://example.com/a?b=$(c)"));
    // Here "attach" is only the value of a field, which is allowed.
    EXPECT_TRUE(Desktop::OpenUrl("mailto:a@example.com?body=attach"));
    // The exact list also shows that refused addresses were not handed on, and that $(c) passed
    // through unchanged.
    EXPECT_THAT(HostRecord::SubjectsOf("Desktop::OpenUrl"),
                ElementsAre("https://example.com/a?b=$(c)", "mailto:a@example.com?body=attach"));
}

TEST_F(HostTest, SharingFillsTheClipboard) {
    Desktop::Share("読んで ♥", "https://example.com/s");
    EXPECT_EQ(Clipboard::GetText(), "読んで ♥\nhttps://example.com/s");
}

TEST_F(HostTest, WhenNoProgramTakesItTheOpenerSaysSoAndTheShareIsStillCopied) {
    Desktop::SetOpenerWorks(false);
    // Results are held until the opener is put back, because that switch is set on Desktop rather
    // than on this test.
    const bool opened = Desktop::OpenUrl("https://example.com/");
    const bool shared = Desktop::Share("a", "https://example.com/s");
    Desktop::SetOpenerWorks(true);
    EXPECT_FALSE(opened);
    EXPECT_FALSE(shared);
    // The text is copied even though sharing reported failure, so the user can still paste it.
    EXPECT_EQ(Clipboard::GetText(), "a\nhttps://example.com/s");
}

TEST_F(HostTest, WithoutAWindowTheGalleryStaysInTheDataFolder) {
    // The leading slash does not make the path absolute; the folder still lands under Pictures. A
    // path that climbs out with ".." throws instead.
    EXPECT_EQ(Desktop::GalleryFolder("/studio/App"), Paths::Persistent() / "Pictures/studio/App");
    EXPECT_THROW(Desktop::GalleryFolder("../.ssh"), FileError);
}

TEST_F(HostTest, AReminderAppearsOnceUnlessReplacedOrCancelled) {
    LocalNotifications::Schedule({.message = "replaced", .delayMilliseconds = 1000, .id = 1});
    // The same id replaces the earlier reminder, so only the delay of 90 seconds counts.
    LocalNotifications::Schedule({.message = "Your chapter is ready", .delayMilliseconds = 90'000, .id = 1});
    LocalNotifications::Schedule({.message = "cancelled", .delayMilliseconds = 1000, .id = 2});
    LocalNotifications::Cancel(2);
    // At 89 seconds both one-second reminders would long have appeared had they survived, and the
    // last is still a second away.
    Clock::Skip(89);
    RunFrames();
    EXPECT_THAT(HostRecord::SubjectsOf("LocalNotifications::Show"), ElementsAre());
    RunSeconds(2);
    EXPECT_THAT(HostRecord::SubjectsOf("LocalNotifications::Show"), ElementsAre("Your chapter is ready"));
}

// Each product asked for is answered, one that the store does not know without a price, but for those it is told
// to leave out.
TEST_F(HostTest, TheStoreAnswersLaterAndAProductItDoesNotKnowWithoutAPrice) {
    Settings::Set("STORE_PRICES", Json::Parse(R"(["coin1=$0.99", "coin10=$9.99", "heart=$1.99"])"));
    Settings::Set("STORE_PRICES_LEFT_OUT", Json::Parse(R"(["coin10"])"));
    std::optional<StorePrices::Prices> answer;
    // The callback writes to a local by reference, so the frames that deliver the answer must run
    // before the test returns. The optional tells no answer yet from an empty one.
    StorePrices::Request({"coin1", "heart", "unknown", "coin10"}, false,
                         [&](bool, const StorePrices::Prices& prices) { answer = prices; });
    EXPECT_FALSE(answer);
    RunFrames();
    ASSERT_TRUE(answer);
    // Four were asked for and "coin10" is left out, which leaves coin1, heart and the unknown one.
    EXPECT_EQ(answer->size(), 3u);
    EXPECT_TRUE(answer->contains("unknown"));
    EXPECT_FALSE(answer->contains("coin10"));
    EXPECT_EQ(answer->at("coin1"), "$0.99");
    EXPECT_EQ(answer->at("heart"), "$1.99");
}

TEST_F(HostTest, AFailingStoreAnswersLaterWithNoPrices) {
    Settings::Set("STORE_PRICES", Json::Parse(R"(["coin1=$0.99"])"));
    StorePrices::SetAnswering(false);
    std::optional<bool> succeeded;
    // Starts filled, so that finding it empty proves the callback replaced it.
    StorePrices::Prices answer{{"stale", "x"}};
    StorePrices::Request({"coin1"}, true, [&](bool ok, const StorePrices::Prices& prices) {
        succeeded = ok;
        answer = prices;
    });
    // Switched back before any frame runs, yet the answer is still a failure: the outcome is
    // settled when the request is made, not when it is delivered.
    StorePrices::SetAnswering(true);
    RunFrames();
    // An optional never set also differs from false, so this fails if no answer came at all.
    EXPECT_EQ(succeeded, false);
    EXPECT_THAT(answer, IsEmpty());
}

}  // namespace
