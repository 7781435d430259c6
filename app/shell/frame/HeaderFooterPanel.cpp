/*
 * Runs the frame round a scene: it decides at creation whether the scene has a header and footer,
 * keeps the balances current, and turns taps into scene changes, shops or the ticket list. The
 * verdict of `IsFramedScene` is kept in `headerFooterflag_`, which gates the badges, the skin and
 * the work of each frame. The scene manager reaches the live frame through hooks that look it up
 * anew at each call. Texts go up at once, and are written again when their translations arrive.
 */
#include "app/shell/frame/HeaderFooterPanel.h"

#include "app/core/SessionData.h"
#include "app/core/language/LanguageManager.h"
#include "app/core/scene/SetResolution.h"
#include "app/core/widgets/Skin.h"
#include "app/data/FunctionDao.h"
#include "app/data/MTranslateDao.h"
#include "app/data/UserDao.h"
#include "app/economy/EconomyOpeners.h"
#include "app/gacha/GachaOpeners.h"
#include "app/shell/ShellMessage.h"
#include "app/shell/campaign/CampaignPanel.h"
#include "app/shell/frame/FrameBadges.h"
#include "app/shell/frame/TicketCountDown.h"
#include "app/shell/frame/TicketTutorials.h"
#include "app/story/StoryOpeners.h"
#include "platform/layout/Layout.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

REGISTER_COMPONENT(HeaderFooterPanel);

namespace {

using namespace Message;

/// The scene switch and the residents reach the frame of whichever scene is running through these.
const bool kInstalled = [] {
    // Set during static initialization, when no frame exists yet, so the hooks must look the frame
    // up when they are called and cannot hold one. Without a frame, `awake` does nothing.
    CommonSceneManager::SetFrame({.awake =
                                      [](const std::string& title, SelectedFooterButtonType selected) {
                                          if (const auto frame = HeaderFooterPanel::Singleton()) {
                                              frame->SetSceneName(title);
                                              frame->SetSelectedFooterButton(selected);
                                          }
                                      },
                                  .redrawTicket = HeaderFooterPanel::SetUnlimitedTicket});
    return true;
}();

struct GeneralText {
    // An id that has no translation, as while the texts are still loading, falls back to the
    // English.
    std::string Translated() const {
        return LanguageManager::isDefault() ? english : MTranslateDao::GetGeneralTextById(id).value_or(english);
    }

    int id;
    const char* english;
};

// Each English fallback here must also be a key. While translations load, `HomeSceneName` is shown
// as `HomeButtonName`; `Translate` then feeds the label's text back through this table, and only
// the second row lets it be found and translated.
constexpr std::pair<const char*, GeneralText> kTitles[] = {
    {HomeSceneName, {HomeButtonId, HomeButtonName}},
    {HomeButtonName, {HomeButtonId, HomeButtonName}},
    {TitleListSceneName, {TitleButtonId, TitleListSceneName}},
    {VipRoomSceneName, {VipButtonId, VipRoomSceneName}},
    {MissionsButtonName, {MissionButtonId, MissionsButtonName}},
    {BookshelfButtonName, {BookshelfButtonId, BookshelfButtonName}},
    {MyPageSceneName, {ProfileSettingsButtonId, MyPageSceneName}},
};

constexpr std::pair<const char*, GeneralText> kButtonLabels[] = {
    {"MenuPanel/NewsButton", {NewsButtonId, NewsButtonName}},
    {"MenuPanel/FreeButton", {FreeButtonId, FreeButtonName}},
    {"MenuPanel/CampaignButton", {CampaignButtonId, CampaignButtonName}},
    {"MenuPanel/ScheduleButton", {ScheduleButtonId, ScheduleButtonName}},
    {"MenuPanel/SurveysButton", {SurveysButtonId, SurveysButtonName}},
    {"MenuPanel/DiscountSetsButton", {BundleButtonId, BundleButtonName}},
    {"MenuPanel/ChallengeButton", {MissionButtonId, MissionsButtonName}},
    {"Footer/HomeButton", {HomeButtonId, HomeButtonName}},
    {"Footer/BookshelfButton", {BookshelfButtonId, BookshelfButtonName}},
    {"Footer/TitlesButton", {TitleButtonId, TitlesButtonName}},
    {"Footer/VipButton", {VipButtonId, VipButtonName}},
    {"Footer/MypageButton", {ProfileSettingsButtonId, ProfileSettingsButtonName}},
};

constexpr std::pair<const char*, SelectedFooterButtonType> kFooterButtons[] = {
    {"Footer/HomeButton", SelectedFooterButtonType::HOME},
    {"Footer/BookshelfButton", SelectedFooterButtonType::BOOKSHELF},
    {"Footer/TitlesButton", SelectedFooterButtonType::TITLES},
    {"Footer/VipButton", SelectedFooterButtonType::MYROOM},
    {"Footer/MypageButton", SelectedFooterButtonType::MYPAGE},
};

// A scene name that does not parse counts as framed. `TopScene`, `UserRestoreScene` and the two
// kinds of story scene go without.
bool IsFramedScene() {
    const auto scene = ParseSceneName(Scene::Name());
    return !scene || !(scene == SceneName::TopScene || scene == SceneName::UserRestoreScene ||
                       IsUprightStoryScene(*scene) || IsWideStoryScene(*scene));
}

/// Whether a bonus chance that is still open is offered before the reader leaves for that scene.
bool OffersBonusChance(SceneName next) {
    return SessionData::Get(SessionDataKey::GACHA_EVENT_SCENE_GACHA_ID) != 0 &&
           (next == SceneName::HomeScene || next == SceneName::BookshelfScene || next == SceneName::MyPageScene);
}

}  // namespace

void HeaderFooterPanel::Describe(Binder<HeaderFooterPanel>& bind) {
    bind.Field("sceneNameLabel", &HeaderFooterPanel::sceneNameLabel_);
    bind.Field("pointLabel", &HeaderFooterPanel::pointLabel_);
    bind.Field("heartLabel", &HeaderFooterPanel::heartLabel_);
    bind.Handler("OnSceneButton", &HeaderFooterPanel::OnSceneButton);
    bind.Handler("OnPointClick", &HeaderFooterPanel::OnPointClick);
    bind.Handler("OnHeartClick", &HeaderFooterPanel::OnHeartClick);
    bind.Handler("OnUnlimitedTicketClick", &HeaderFooterPanel::OnUnlimitedTicketClick);
}

void HeaderFooterPanel::OnCreate() {
    // Settled before anything else, as the rest of this method, `OnStart` and `OnUpdate` go by it.
    headerFooterflag_ = IsFramedScene();
    Find("Header").SetActive(headerFooterflag_);
    Find("Footer").SetActive(headerFooterflag_);
    Get<FrameBadges>().SetEnabled(headerFooterflag_);
    // Unframed and landscape scenes get no `CampaignPanel`, so code that wants it must allow for
    // its absence, as `MenuEntries::OnGiftButton` does.
    if (!headerFooterflag_ || !SetResolution::IsScreenPortrait()) return;
    GetNode().Add<CampaignPanel>();
    AttachStoryReviewPanel(GetNode());
}

void HeaderFooterPanel::OnStart() {
    StartTask(Translate());
    if (headerFooterflag_ && FunctionDao::Singleton().isEnableSkin()) SetColor();
}

// Reads the balances afresh in each frame, so code that changes them need not tell the header.
void HeaderFooterPanel::OnUpdate() {
    if (!headerFooterflag_) return;
    pointLabel_->SetText(std::to_string(UserDao::TotalPoint()));
    heartLabel_->SetText(std::to_string(UserDao::Heart()));
}

Task HeaderFooterPanel::Translate() {
    if (!LanguageManager::isDefault() && !MTranslateDao::IsGeneralTextListSet()) {
        MenuInit();  // in English meanwhile
        co_await MTranslateDao::Using({{"language_code", LanguageManager::currentLanguage()},
                                       {"translation_type", MTranslateDao::TYPE_GENERAL_TEXT}});
    }
    // After a load this is the second run, which replaces the English labels.
    MenuInit();
    // The text is read after the wait, so a title that a scene has set meanwhile is the one that
    // gets translated. A title that matches no key, such as a story's, passes through unchanged.
    SetSceneName(sceneNameLabel_->Text());
}

void HeaderFooterPanel::MenuInit() {
    for (const auto& [path, text] : kButtonLabels) Find(path).Find<Label>("Label").SetText(text.Translated());
}

std::string HeaderFooterPanel::GetSceneHeaderName(const std::string& title) {
    for (const auto& [known, text] : kTitles) {
        // In the default language a title is shown just as it was passed, so `HomeSceneName` is
        // not replaced by `HomeButtonName` there.
        if (title == known && !LanguageManager::isDefault()) return text.Translated();
    }
    return title;
}

// A name stays on one line while it can be read there; a longer one, such as a title's, takes two.
void HeaderFooterPanel::SetSceneName(const std::string& title) {
    constexpr int kSmallestOnOneLine = 15;
    // An earlier long title may have left the limit at 2, so each title is first tried on one
    // line. Printed at size 15 it stays there; at 14 it is set again with two lines allowed.
    sceneNameLabel_->maxLines = 1;
    sceneNameLabel_->SetText(GetSceneHeaderName(title));
    if (sceneNameLabel_->Printed().fontSize >= kSmallestOnOneLine) return;
    sceneNameLabel_->maxLines = 2;
    sceneNameLabel_->SetText(sceneNameLabel_->Text());
}

void HeaderFooterPanel::SetSelectedFooterButton(SelectedFooterButtonType type) {
    // Goes through the whole table, which also clears the earlier choice: for `HOME`, the home
    // button is disabled and marked, and the other four are enabled and unmarked.
    for (const auto& [path, scene] : kFooterButtons) {
        Find<Button>(path).SetEnabled(scene != type);
        Find(path).Find("Selected").SetActive(scene == type);
    }
}

void HeaderFooterPanel::SetUnlimitedTicket() {
    if (const auto panel = Singleton()) panel->Find<TicketCountDown>("Header").SetUnlimitedTicket();
}

void HeaderFooterPanel::SetColor() {
    Skin::Paint(GetNode());
}

Task HeaderFooterPanel::OnSceneButton(std::string scene) {
    // The string must be the name of a known scene: `value()` has no fallback for one that does
    // not parse.
    const SceneName next = ParseSceneName(scene).value();
    // The offer is made only when an id is set and the target is one of the three scenes, as `&&`
    // stops at the first condition that fails. When it returns true, the scene change is dropped
    // here, and the reader has to tap again to leave.
    if (OffersBonusChance(next) &&
        OfferBonusChanceInstead(SessionData::Get(SessionDataKey::GACHA_EVENT_SCENE_GACHA_ID)))
        co_return;
    co_await CommonSceneManager::LoadScene(next);
}

void HeaderFooterPanel::OnPointClick() {
    OpenShop(ShopPopupTab::POINT);
}

void HeaderFooterPanel::OnHeartClick() {
    OpenShop(ShopPopupTab::HEART);
}

void HeaderFooterPanel::OnUnlimitedTicketClick() {
    // The list has to be opened first: `OnListOpened` searches the scene for its popup to lay the
    // second hint over it.
    OpenUnlimitedTicketTitles();
    Get<TicketTutorials>().OnListOpened();
}
