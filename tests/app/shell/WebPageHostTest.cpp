#include "app/shell/web/WebPageHost.h"

#include "app/core/utility/EncryptUtility.h"
#include "app/core/utility/StringUtility.h"
#include "app/shell/web/EventWebviewPanel.h"
#include "framework/store/TXPermanentData.h"
#include "platform/core/Screen.h"
#include "platform/media/WebView.h"
#include "platform/ui/Widget.h"
#include "tests/app/data/DataTest.h"

using testing::ElementsAre;

class WebPageHostTest : public DataTest {
protected:
    WebPageHostTest() {
        Settings::Set("API_DOMAIN", "https://own.example");
        Tarnix::TXPermanentDataCore::SetData(Tarnix::TXPermanentData::KEY::UID, "reader");
    }

    // The address must be one that Url::Parse accepts; a query that cannot be read comes back as
    // empty fields, so the comparison of keys fails.
    static Url::Fields QueryOf(const std::string& url) {
        return StringUtility::ParseQueryString(Url::Parse(url)->query).value_or(Url::Fields());
    }
};

TEST_F(WebPageHostTest, OnlyTheOwnServerIsGivenTheReadersParameters) {
    // Each address misses the own origin in one part: host, scheme, port, host without a scheme,
    // own name as user info before the @, own name as the start of a longer host. A comparison by
    // prefix would let the third and the last two through.
    for (const char* foreign :
         {"https://other.example/a?b=1#c", "http://own.example/a", "https://own.example:8443/a", "//other.example/a",
          "https://own.example@other.example/", "https://own.example.org/"}) {
        EXPECT_EQ(WebPageHost::GetWebViewUrl(foreign, true), foreign);
    }
    for (const char* own : {"/webview/a.php", "webview/x/../a.php#top", "https://own.example:443/webview/a.php"}) {
        const std::string url = WebPageHost::GetWebViewUrl(own, false);
        EXPECT_THAT(url, testing::StartsWith("https://own.example/webview/a.php?zimvo_uid=reader&install_token="));
        EXPECT_EQ(url.find('#'), url.npos);
    }
}

TEST_F(WebPageHostTest, APagesValuesAreScrambledOnceHoweverOftenTheAddressIsResolved) {
    // The forged uid is replaced in its own place, second among the keys, and not appended.
    // "a%26b" has to be split off before it is decoded, or its & would cut the value in two.
    const std::string url = WebPageHost::GetWebViewUrl("/a.php?vote=12&zimvo_uid=forged&name=a%26b", true);
    const Url::Fields query = QueryOf(url);
    EXPECT_THAT(query.Keys(), ElementsAre("vote", "zimvo_uid", "name", "install_token", "platform_id", "appli_version",
                                          "integrate_flag", "screen"));
    EXPECT_EQ(query.at("zimvo_uid"), "reader");
    EXPECT_EQ(EncryptUtility::Decode(query.at("vote")), "12");
    EXPECT_EQ(EncryptUtility::Decode(query.at("name")), "a&b");
    EXPECT_EQ(QueryOf(WebPageHost::GetWebViewUrl(url, true)).at("vote"), query.at("vote"));
}

TEST_F(WebPageHostTest, CommandsAreTakenOnlyFromTheOwnServerAndListedOrigins) {
    // The listed origin differs from the one asked about by a capital and a closing slash, and
    // still has to match.
    Settings::Set("WEBVIEW_ALLOWED_ORIGINS", Json::Array({"https://Events.example/"}));
    for (const char* trusted : {"https://own.example", "https://events.example"}) {
        EXPECT_TRUE(WebPageHost::IsTrustedOrigin(trusted)) << trusted;
    }
    for (const char* other : {"", "null", "http://own.example", "https://own.example.org", "https://other.example"}) {
        EXPECT_FALSE(WebPageHost::IsTrustedOrigin(other)) << other;
    }
}

TEST_F(WebPageHostTest, TheEventPanelsViewFollowsItsOpacityAndGoesWithIt) {
    Node& node = Node::Create("Panel");
    auto& widget = node.Add<Widget>();
    node.Add<EventWebviewPanel>();
    const Ref<WebView> view = Scene::FindComponent<WebView>();
    RunFrames(2);
    EXPECT_TRUE(view->IsVisible());
    EXPECT_GT(view->GetMargins().top, Screen::Height() / 2);
    EXPECT_FALSE(Scene::TryFind("LoadingPanel"));

    // Shown, it goes at 0.9 or less; hidden, it comes at 0.9 or more: exactly 0.9 shows a hidden view once more.
    const struct {
        float alpha;
        bool isVisible;
    } steps[] = {{0.95f, true}, {0.9f, false}, {0.1f, false}, {0.9f, true}, {0.95f, true}, {0.1f, false}};
    for (const auto& step : steps) {
        widget.color.a = step.alpha;
        RunFrames();
        EXPECT_EQ(view->IsVisible(), step.isVisible) << "at " << step.alpha;
    }
    node.Destroy();
    RunFrames(2);
    EXPECT_FALSE(view);
}
