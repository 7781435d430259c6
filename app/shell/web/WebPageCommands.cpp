/*
 * Turns a text message from a web page into one action of the app. Run takes it through four
 * steps: Parse splits it into a name and arguments, Rules gives what that name needs, IsSound
 * tests the arguments, and Runner acts. Runner reads the arguments without testing them again, so
 * a new command needs a rule and a branch that agree. Data for the next scene travels through
 * SessionData and is written before the load starts. For the event panel, Cover hides the page and
 * yields the action that brings it back.
 */
#include "app/shell/web/WebPageCommands.h"

#include <algorithm>
#include <array>
#include <vector>
#include "app/rewards/RewardsOpeners.h"

#include "app/core/Message.h"
#include "app/core/NotBuilt.h"
#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/links/StoryHelper.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/core/services/AdjustSettings.h"
#include "app/core/services/SystemOpener.h"
#include "app/data/MasterDao.h"
#include "app/data/UserDao.h"
#include "app/data/home/HomeDao.h"
#include "app/data/logs/EventLogDao.h"
#include "app/data/logs/LogCallDao.h"
#include "app/discover/DiscoverOpeners.h"
#include "app/economy/EconomyOpeners.h"
#include "app/home/HomeOpeners.h"
#include "app/personal/PersonalOpeners.h"
#include "app/shell/campaign/CampaignPopups.h"
#include "app/shell/web/WebPageHost.h"
#include "app/story/StoryOpeners.h"
#include "framework/Debug.h"
#include "framework/TXConfig.h"
#include "platform/core/Failure.h"
#include "platform/core/Scene.h"
#include "platform/data/Format.h"
#include "platform/data/Text.h"

using namespace SessionDataKey;
using namespace Tarnix;
using enum SceneName;

namespace WebPageCommands {
namespace {

// Holds the command's name as well as the key, since it is cut from the raw message and not from a
// parsed value.
constexpr char kExternalLinkPrefix[] = "ExternalLink&url=";
constexpr char kTapTitleRecommendWebView[] = "TITLE_RECOMMEND : title_id={0} : WebView";

// What one command needs: a key in `required` must be present, while a key in `numbers` is tested
// just when present. A number that must be there therefore stands in both lists.
struct Rule {
    std::string_view name;
    std::vector<std::string_view> required;
    /// Whole numbers wherever they are given.
    std::vector<std::string_view> numbers;
};

// Built on the first call and then shared. The names have to match the branches of Runner::Run: a
// command without a rule is dropped before it gets there, and a rule without a branch does
// nothing. A key that Runner reads through Int must be in both lists, or be tested in
// SceneMoveIsSound as title_id and gacha_event_id are.
const std::vector<Rule>& Rules() {
    static const std::vector<Rule> rules{
        {"StoryPlay", {}, {"scenario_id", "chapter_id", "gstory_id", "play_mode"}},
        {"ChatStoryPlay", {}, {"scenario_id", "chapter_id", "gstory_id"}},
        {"ExternalLink", {"url"}, {}},
        {"DetailPopup", {"gstory_id"}, {"gstory_id", "buy_route"}},
        {"RandomFreePopup", {"random_free_id"}, {"random_free_id"}},
        {"SceneMove", {"scene_name"}, {"tab_id", "title_id", "chara_id", "gacha_event_id"}},
        {"IllustPopup", {"illust_path"}, {}},
        {"CouponPopup", {"get_item_id", "coupon_type_id"}, {"get_item_id", "coupon_type_id"}},
        {"MovieStart", {"movie_path"}, {}},
        {"SeemorePopup", {"layout_id", "layout_type"}, {"layout_id", "layout_type", "popup_id"}},
        {"SeemoreFeaturePopup", {"group_id", "layout_id"}, {"group_id", "layout_id", "popup_id"}},
        {"SeemoreBundlePopup", {"layout_id"}, {"layout_id", "popup_id"}},
        {"DetailBundlePopup", {"bundle_id"}, {"bundle_id"}},
        {"BGMPopup", {"bgm_path"}, {}},
        {"ShopPopup", {}, {}},
        {"ShopSubscribePopup", {}, {}},
        {"CampaignListPopup", {"title_id"}, {"title_id"}},
        {"ChallengePopup", {}, {}},
        {"ClosePopup", {}, {}},
    };
    return rules;
}

/// The address that follows the command, which may hold "&" and "=" of its own.
std::string ExternalAddress(std::string message) {
    // For "ExternalLink&url=A?x=1&y=2" this leaves "A?x=1&y=2", whereas Parse keeps just "A?x"
    // under url, its value ending at the second "=". The search starts over after each cut, so a
    // repeated prefix goes as well; std::size counts the closing zero, hence the minus one.
    for (size_t at; (at = message.find(kExternalLinkPrefix)) != std::string::npos;) {
        message.erase(at, std::size(kExternalLinkPrefix) - 1);
    }
    return message;
}

bool SceneMoveIsSound(const Command& command) {
    const std::optional<SceneName> scene = ParseSceneName(command.args.at("scene_name"));
    if (!scene) return true;  // closes the page and goes nowhere, as the page asked
    // This scene and the next are loaded with an id that Runner reads unconditionally, though the
    // rule's lists leave it optional.
    if (*scene == TitleScene) return command.args.contains("title_id");
    if (*scene == GachaEventTopScene) return command.args.contains("gacha_event_id");
    return true;
}

bool IsSound(const Command& command, const Rule& rule, const std::string& message) {
    // Comes first because the tests further down use at() and count on the key being present.
    for (std::string_view key : rule.required) {
        if (!command.args.contains(std::string(key))) return false;
    }
    for (std::string_view key : rule.numbers) {
        const std::string* value = command.args.Find(std::string(key));
        // An absent optional number passes; "gstory_id=abc" fails the whole command, even for
        // StoryPlay, which can do without the key.
        if (value && !Text::TryParseInt(*value)) return false;
    }
    if (rule.name == "SceneMove") return SceneMoveIsSound(command);
    // Tested on the address cut from the raw message, the same text that Runner later opens.
    if (rule.name == "ExternalLink") return SystemOpener::IsWebAddress(ExternalAddress(message));
    if (rule.name == "BGMPopup") return IsInsideFolder(command.args.at("bgm_path"));
    if (rule.name == "MovieStart") return IsInsideFolder(command.args.at("movie_path"));
    return true;
}

/// Runs one command that was found sound.
class Runner {
public:
    // Host, command and message are kept by reference, so a Runner must not outlive the call that
    // made it. Work that goes on after a suspension belongs in static functions that take their
    // values as parameters.
    Runner(WebPageHost& host, const Command& command, const std::string& message, bool isPanel)
        : host_(host), command_(command), message_(message), isPanel_(isPanel) {}

    void Run() {
        const std::string& name = command_.name;
        if (name == "StoryPlay") return StoryPlay(false);
        if (name == "ChatStoryPlay") return StoryPlay(true);
        if (name == "ExternalLink") {
            // The page stays covered while a failure is told.
            Scene::StartTask(SystemOpener::AskToOpen(ExternalAddress(message_), Cover()));
            return;
        }
        if (name == "DetailPopup") return DetailPopup();
        if (name == "RandomFreePopup") {
            return HomeOpeners::ShowPopupRandomFree(Int("random_free_id"), Cover());
        }
        if (name == "SceneMove") return SceneMove();
        if (name == "IllustPopup") {
            OpenStill(MasterDao::SetPathUrl(Text("illust_path")), true, Cover());
            return;
        }
        if (name == "CouponPopup") return CouponPopup();
        if (name == "MovieStart") return MovieStart();
        if (name == "SeemorePopup") return SeeMore(Int("layout_id"));
        if (name == "SeemoreFeaturePopup") return SeeMoreFeature();
        if (name == "SeemoreBundlePopup") {
            return OpenSeeMoreBundles(Int("layout_id"), Optional("popup_id").value_or(0), Cover());
        }
        if (name == "DetailBundlePopup") {
            OpenBundleDetail(Int("bundle_id"), Cover());
            return;
        }
        if (name == "BGMPopup") {
            OpenMusic(Text("bgm_path"), false, Cover());
            return;
        }
        if (name == "ShopPopup") return OpenShop(ShopTab(), Cover());
        // On the panel this test fails, no later name matches, and Run ends without effect.
        if (name == "ShopSubscribePopup" && !isPanel_) return ShopSubscribe();
        if (name == "CampaignListPopup") {
            CampaignPopup::Show(Int("title_id"), CampaignPopup::DISPLAY_MODE_CURRENT, Cover());
            return;
        }
        if (name == "ChallengePopup") {
            OpenMissions(Cover());
            return;
        }
        if (name == "ClosePopup" && !isPanel_) return CommonPopupManager::ClosePopup();
    }

private:
    std::string Text(const char* key) const { return command_.args.at(key); }
    // The key must be present and numeric, which IsSound has made sure of; nothing is tested here.
    // Before "::" the language does not consider functions, so the member function Text does not
    // hide the Text that owns TryParseInt.
    int Int(const char* key) const { return *Text::TryParseInt(command_.args.at(key)); }
    // Gives nothing for an absent key. A value that is not numeric would look the same here, but
    // the keys read this way are in the rules' number lists, so IsSound has already refused it.
    std::optional<int> Optional(const char* key) const {
        const std::string* value = command_.args.Find(key);
        return value ? Text::TryParseInt(*value) : std::nullopt;
    }

    /// The event panel's page lies over every widget, so it goes while a popup that it opened is open.
    Action Cover() const {
        // The page is hidden at the moment of the call, not when the popup opens, so call this
        // only when the returned action is handed on to something that will run it; until then the
        // page stays hidden. Off the panel the action is empty.
        if (!isPanel_) return {};
        SessionData::Set(NO_POPUP_WEBVIW, 0);
        return [] { SessionData::Set(NO_POPUP_WEBVIW, 1); };
    }

    void StoryPlay(bool isChat) {
        if (!isChat) {
            // The flag is deleted before the log is sent, so a second start does not log the
            // recommendation again unless the flag is set anew.
            if (SessionData::Get(TUTORIAL_TITLE_RECOMMEND)) {
                SessionData::Delete(TUTORIAL_TITLE_RECOMMEND);
                Scene::StartTask(LogCallDao::DoLogCallPostAPI(
                    Format(kTapTitleRecommendWebView, SessionData::Get(TUTORIAL_TITLE_TOKEN_ID)),
                    LogCallDao::LOG_TYPE::TAPLOG, 1.0f));
            }
            // Tested apart from the flag above, so the event can be tracked without the log.
            if (const int token = SessionData::Get(TUTORIAL_TITLE_TOKEN_ID); token != 0) {
                AdjustSettings::TrackEventTutorialPrologue(token);
            }
        }
        // With "StoryPlay&scenario_id=7&gstory_id=3" the session gets scenario 7 and not story 3;
        // the 3 still serves the catalogue lookup below. With none of the three keys, nothing is
        // written here.
        if (const auto id = Optional("scenario_id")) {
            SessionData::Set(STORY_SCENARIO_ID, *id);
        } else if (const auto chapter = Optional("chapter_id")) {
            SessionData::Set(STORY_CHAPTER_ID, *chapter);
        } else if (const auto story = Optional("gstory_id")) {
            SessionData::Set(STORY_GSTORY_ID, *story);
        }
        // Of the story's keys only the first present one is written. Its kind of presentation is taken from the
        // catalogue when the page names the story: a page has no word for a comic or an upright story, which would
        // otherwise be fetched and played as a story of the landscape stage.
        if (const auto story = Optional("gstory_id")) {
            if (const Row<MGstoryDto> master = MasterDao::mGstoryDao.GetDto(*story)) {
                StoryHelper::SetSpecialStorySession(master->storyType, 0);
            }
        }
        // The page's word that the story is a chat one stands over the catalogue's.
        if (isChat) SessionData::Set(CHAT_STORY_FLAG, true);
        // A chat story ignores play_mode, and its rule does not check the key either.
        if (!isChat) {
            if (const auto mode = Optional("play_mode")) SessionData::Set(PLAY_MODE, ScriptEngine::E_PlayMode(*mode));
        }
        // The story rules do not list this key, so an unknown name is no error: SetReturnScene
        // then leaves the session as it was.
        if (const std::string* scene = command_.args.Find("scene_name")) SetReturnScene(*scene);
        CommonPopupManager::ClosePopup();
        // The flags go in before the load is started, so that they are in place for the story
        // scene.
        SessionData::Set(WEBVIEW_STORY_START_FLAG, 1);
        SessionData::Set(WEBVIEW_POPUP_FLAG, 1);
        Scene::StartTask(CommonSceneManager::LoadScene(StoryScene));
    }

    static void SetReturnScene(const std::string& name) {
        static constexpr std::array<std::pair<std::string_view, SceneName>, 5> kReturns{
            {{"HomeScene", HomeScene},
             {"TitleScene", TitleScene},
             {"BookshelfScene", BookshelfScene},
             {"TopScene", TopScene},
             {"TitleListScene", TitleScene}}};
        const auto found = std::ranges::find(kReturns, name, &std::pair<std::string_view, SceneName>::first);
        if (found != kReturns.end()) SessionData::Set(SCENE_NAME, found->second);
    }

    void DetailPopup() {
        if (const auto route = Optional("buy_route")) SessionData::Set(TAPLOG_BUY_ROUTE, *route);
        // Set before the detail opens, so that the route is already in place. The page's address
        // goes in through LoggableUrl, which leaves out the parameters that the app adds.
        EventLogDao::SetStoryDetailRoute(std::string(EventLogDao::ROUTE_WEBVIEW) + "&" + LoggableUrl(host_.webViewUrl));
        OpenStoryDetail(Int("gstory_id"), Cover());
    }

    void SceneMove() {
        // Comes before the early returns, so that a move without a target still closes the page.
        CommonPopupManager::ClosePopup();
        // The search screen on its search tab has no scene of its own.
        if (Text("scene_name") == "SearchScene") {
            SessionData::Set(SEARCHTOP_TAB, SearchTopTab::search);
            return Load(SearchTop);
        }
        const std::optional<SceneName> scene = ParseSceneName(Text("scene_name"));
        if (!scene) return;
        switch (*scene) {
            case HomeScene:
            case TopScene:
            case MyPageScene:
            case MyRoomScene: return Load(*scene);
            case BookshelfScene:
                if (const auto tab = Optional("tab_id")) SessionData::Set(BOOKSHELF_SELECT_TAB_FROM_WEBVIEW, *tab);
                return Load(*scene);
            case TitleScene:
                // Int may be used on this optional key because SceneMoveIsSound refused the
                // command without it.
                SessionData::Set(TITLE_SCENE_TITLE_ID, Int("title_id"));
                // Tab and character are written just when given; otherwise this code leaves what
                // the session held.
                if (const auto tab = Optional("tab_id")) SessionData::Set(TITLE_SCENE_SELECT_TAB_FROM_WEBVIEW, *tab);
                if (const auto chara = Optional("chara_id")) SessionData::Set(TITLE_SCENE_SELECT_CHARA, *chara);
                return Load(*scene);
            case TitleListScene: SessionData::Set(SEARCHTOP_TAB, SearchTopTab::title); return Load(SearchTop);
            case GachaEventTopScene:
                SessionData::Delete(GACHA_EVENT_SCENE_GACHA_ID);
                SessionData::Set(GACHA_EVENT_SCENE_GACHA_ID, Int("gacha_event_id"));
                return Load(*scene);
            case GachaEventListScene:
                SessionData::Set(GACHA_EVENT_LIST_SCENE_DISPLAY_TAB, GachaEventListTab::ACTIVE);
                return Load(*scene);
            case VoteHomeScene:
            case VoteRankingScene:
            case VoteOfficeScene:
                // Cleared before the test below, so that the return without an event leaves no
                // earlier vote's id or name behind.
                SessionData::Delete(VOTE_ID, VOTE_TOP_NAME);
                // Without a current vote event there is nowhere to go; the page is closed all the same.
                if (!HomeDao::mVoteEventDto) return;
                SessionData::Set(VOTE_ID, HomeDao::mVoteEventDto->mVoteId);
                SessionData::Set(VOTE_TOP_NAME, HomeDao::mVoteEventDto->voteName);
                return Load(*scene);
            // Known scenes without a case end here; ClosePopup has been called by then, but
            // nothing loads.
            default: return;
        }
    }

    static void Load(SceneName scene) { Scene::StartTask(CommonSceneManager::LoadScene(scene)); }

    void CouponPopup() const {
        const int type = Int("coupon_type_id");
        // The beginner's tickets show as tickets.
        OpenCouponDetail(Int("get_item_id"), type, Cover());
    }

    void MovieStart() const {
        // Taken now, while the session still names the present scene, with HomeScene as the
        // fallback.
        SessionData::Set(MOVIE_RETURN_SCENE, SessionData::Get(SCENE_NAME, HomeScene));
        SessionData::Set(WEBVIEW_POPUP_FLAG, 1);
        OpenMovie(MasterDao::SetPathUrl(Text("movie_path")), "webview_movie", Cover());
    }

    void SeeMore(int layoutId) const {
        const int layoutType = Int("layout_type"), popupId = Optional("popup_id").value_or(0);
        // Banners already held are shown at once; an empty list, which LayoutBanners also gives
        // while there is no DAO, leads to a fetch.
        if (!LayoutBanners(layoutId).empty()) return ShowSeeMore(layoutType, layoutId, popupId, Cover());
        Json send{{"layout_id", layoutId}, {"layout_type", layoutType}, {"popup_id", popupId}};
        // Cover runs while the task is being made, so on the panel the page is hidden during the
        // fetch and not just under the list. The coroutine takes its arguments by value and can go
        // on after this Runner is gone.
        Scene::StartTask(FetchThenSeeMore(std::move(send), layoutType, layoutId, popupId, Cover()));
    }

    void SeeMoreFeature() const {
        const int groupId = Int("group_id"), layoutId = Int("layout_id"), popupId = Optional("popup_id").value_or(0);
        if (HasFeatures(groupId, layoutId)) return ShowSeeMoreFeature(groupId, layoutId, popupId, Cover());
        Json send{{"layout_id", layoutId}, {"group_id", groupId}, {"popup_id", popupId}};
        Scene::StartTask(FetchThenSeeMoreFeature(std::move(send), groupId, layoutId, popupId, Cover()));
    }

    static Rows<MHomeLayoutBannerDto> LayoutBanners(int layoutId) {
        return HomeDao::mHomeLayoutBannerDao ? HomeDao::mHomeLayoutBannerDao->GetDtoListLayout(layoutId)
                                             : Rows<MHomeLayoutBannerDto>();
    }

    // Reads the banners itself rather than taking them as a parameter, so that after a fetch it
    // works with what is held then.
    static void ShowSeeMore(int layoutType, int layoutId, int popupId, Action close) {
        OpenSeeMore(layoutType, layoutId, LayoutBanners(layoutId), popupId, std::move(close));
    }

    // Whether it succeeded or not, the list opens with what there is then.
    static Task FetchThenSeeMore(Json send, int layoutType, int layoutId, int popupId, Action close) {
        co_await FetchSeeMoreTables(std::move(send));
        ShowSeeMore(layoutType, layoutId, popupId, std::move(close));
    }

    // Either source is enough: with no rows for group 4 but one group under the layout, the result
    // is true and nothing is fetched, and ShowSeeMoreFeature then opens with an empty list of
    // rows.
    static bool HasFeatures(int groupId, int layoutId) {
        const bool hasRows = HomeDao::mFeatureListDao && !HomeDao::mFeatureListDao->GetGroupIdDtoList(groupId).empty();
        return hasRows ||
               (HomeDao::mFeatureGroupDao && !HomeDao::mFeatureGroupDao->GetHomeLayoutDtoList(layoutId).empty());
    }

    static void ShowSeeMoreFeature(int groupId, int layoutId, int popupId, Action close) {
        const Rows<MFeatureListDto> rows =
            HomeDao::mFeatureListDao ? HomeDao::mFeatureListDao->GetGroupIdDtoList(groupId) : Rows<MFeatureListDto>();
        // The label of the last group of that id, over every list of the layout's groups.
        std::string label;
        // A later match replaces an earlier one even when it has no label: "A" followed by a group
        // without one gives an empty label.
        if (HomeDao::mFeatureGroupDao) {
            for (const auto& [key, groups] : HomeDao::mFeatureGroupDao->GetHomeLayoutDtoList(layoutId)) {
                for (const auto& group : groups) {
                    if (group->groupId == groupId) label = group->displayLabel.value_or("");
                }
            }
        }
        OpenSeeMoreFeatures(rows, label, popupId, std::move(close));
    }

    // Like FetchThenSeeMore, it does not look at the fetch's outcome; rows and label are read
    // after it.
    static Task FetchThenSeeMoreFeature(Json send, int groupId, int layoutId, int popupId, Action close) {
        co_await FetchSeeMoreTables(std::move(send));
        ShowSeeMoreFeature(groupId, layoutId, popupId, std::move(close));
    }

    // The rule for ShopPopup does not list "tab", so an unknown value is not refused but falls
    // back to POINT, as a missing one does.
    ShopPopupTab ShopTab() const {
        const std::string* tab = command_.args.Find("tab");
        if (!tab) return ShopPopupTab::POINT;
        if (*tab == "subscribe") return ShopPopupTab::SUBSCRIBE;
        if (*tab == "heart") return ShopPopupTab::HEART;
        if (*tab == "limit_ticket") return ShopPopupTab::UNLIMITED_TICKET;
        return ShopPopupTab::POINT;  // "history" too opens the coin tab
    }

    static void ShopSubscribe() {
        // 0 months leads to the plans, 1 or more to the shop's subscription tab. No Cover is
        // passed, since Run comes here just when the page is not the panel's.
        if (UserDao::newSubscriptionContinuedMonths < 1) {
            return OpenSubscriptionPlans();
        }
        OpenShop(ShopPopupTab::SUBSCRIBE);
    }

    WebPageHost& host_;
    const Command& command_;
    const std::string& message_;
    bool isPanel_;
};

}  // namespace

// "DetailPopup&gstory_id=120&buy_route=3" is cut at each "&": the first piece becomes the name,
// the others give gstory_id "120" and buy_route "3". A later piece without "=" is skipped. An
// empty message yields an empty name, which no rule matches. If the first piece holds "=", it
// becomes the name as a whole and an argument too.
std::optional<Command> Parse(std::string_view message) {
    Command command;
    bool isFirst = true;
    for (std::string_view rest = message;;) {
        const size_t cut = rest.find('&');
        const std::string_view piece = rest.substr(0, cut);
        if (isFirst) command.name = std::string(piece);
        isFirst = false;
        if (const size_t equals = piece.find('='); equals != std::string_view::npos) {
            std::string key(piece.substr(0, equals));
            const std::string_view after = piece.substr(equals + 1);
            // This covers the parts of an unencoded address as well:
            // "ExternalLink&url=A?x=1&y=2&y=3" names y twice and gives nothing.
            if (command.args.contains(key)) return std::nullopt;
            command.args.Set(std::move(key), std::string(after.substr(0, after.find('='))));
        }
        if (cut == std::string_view::npos) break;
        rest.remove_prefix(cut + 1);
    }
    return command;
}

void Run(WebPageHost& host, const std::string& message, bool isPanel) {
    const std::optional<Command> command = Parse(message);
    // There are three ways to end without acting: a repeated key is reported as a failure, an
    // unknown name is passed over in silence, and unsound arguments give a warning in the log.
    if (!command) return ReportFailure("A page's command names a key twice, and is dropped");
    const auto rule = std::ranges::find(Rules(), std::string_view(command->name), &Rule::name);
    if (rule == Rules().end()) return;
    if (!IsSound(*command, *rule, message))
        return Debug::LogWarning("A page's command is incomplete: " + command->name);
    // A named local, so it lives until Run returns and spans the Runner call.
    const NotBuiltTells tells;
    Runner(host, *command, message, isPanel).Run();
}

// With K as one of the fixed keys, "P?a=1&K=2#f" becomes "P?a=1#f", and "P?K=2#f" becomes "P#f",
// the "?" going with the last parameter.
std::string LoggableUrl(const std::string& url) {
    const size_t query = url.find('?');
    if (query == std::string::npos) return url;
    static constexpr std::array<std::string_view, 6> kFixed{
        TXConfig::POST_KEY_UID,           TXConfig::POST_KEY_INSTALL_TOKEN, TXConfig::POST_KEY_PLATFORM_ID,
        TXConfig::POST_KEY_APPLI_VERSION, TXConfig::POST_KEY_INTEGRATE,     EventLogDao::SCREEN};
    std::string kept;
    std::string_view rest = std::string_view(url).substr(query + 1);
    // The fragment is cut off before the split and put back at the end; otherwise it would count
    // as part of the last parameter and vanish with it.
    const size_t fragment = rest.find('#');
    const std::string_view tail = fragment == std::string_view::npos ? "" : rest.substr(fragment);
    rest = rest.substr(0, fragment);
    while (!rest.empty()) {
        const size_t cut = rest.find('&');
        const std::string_view piece = rest.substr(0, cut);
        const std::string_view key = piece.substr(0, piece.find('='));
        // Keys are compared whole and as written. Empty pieces are dropped too, so "a=1&&b=2"
        // comes out as "a=1&b=2".
        if (!piece.empty() && std::ranges::find(kFixed, key) == kFixed.end()) {
            kept += (kept.empty() ? "" : "&") + std::string(piece);
        }
        if (cut == std::string_view::npos) break;
        rest.remove_prefix(cut + 1);
    }
    return url.substr(0, query) + (kept.empty() ? "" : "?" + kept) + std::string(tail);
}

bool IsInsideFolder(std::string_view path) {
    // A colon is refused anywhere in the path, which rules out drive letters and schemes.
    if (path.empty() || path.front() == '/' || path.find_first_of("\\:") != std::string_view::npos) return false;
    for (std::string_view rest = path;;) {
        const size_t cut = rest.find('/');
        const std::string_view part = rest.substr(0, cut);
        // Parts are compared whole, so "a..b" passes while "a/../b" does not. "a//b" and "a/" fail
        // by an empty part, the latter because the last slash leaves an empty rest for one more
        // round.
        if (part.empty() || part == "." || part == "..") return false;
        if (cut == std::string_view::npos) return true;
        rest.remove_prefix(cut + 1);
    }
}

}  // namespace WebPageCommands
