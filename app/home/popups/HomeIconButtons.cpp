/*
 * Builds the home screen's icon buttons out of the data held in HomeDao and UserDao, and handles
 * their taps. SetIconButton empties the grid and fills it again through AddButton, which starts
 * each icon's fetch and leaves the caller to attach the tap. Taps open a popup or load a scene,
 * passing on their choices through SessionData. Stored values decide what counts as new:
 * SetFooterBadge compares start dates with the dates last checked, and CheckSubscriptionUpdate
 * compares months with those last stored. Both therefore need the HomeDao and UserDao values to be
 * loaded first.
 */
#include "app/home/popups/HomeIconButtons.h"

#include "app/core/Message.h"
#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/config/PrefsDataKey.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/data/MasterDao.h"
#include "app/data/Reply.h"
#include "app/data/UserDao.h"
#include "app/economy/EconomyOpeners.h"
#include "app/home/HomeOpeners.h"
#include "app/home/data/HomeCommonDao.h"
#include "framework/store/TXPermanentData.h"
#include "platform/animation/Tween.h"
#include "platform/core/Scene.h"
#include "platform/data/Format.h"
#include "platform/data/Text.h"
#include "platform/layout/Layout.h"
#include "platform/ui/Arranger.h"
#include "platform/ui/Picture.h"
#include "platform/ui/TapArea.h"

using namespace SessionDataKey;
using namespace Tarnix;

REGISTER_COMPONENT(HomeIconButtons);

namespace {

// The layout must hold the parts looked up below: Icon, Mark, and Fever for the vote.
constexpr char kIconButton[] = "Prefabs/Scene/Home/IconButton";
constexpr char kNextCharaMessage[] = "Meet your next boyfriend?";
constexpr char kVipUpdate[] = "Your Monthly Access Pass has been renewed!\n Pass has been held for {0} month(s)";
// The one exchange_result that opens the story; any other leads to the error message.
constexpr int kExchangeDone = 3;

void Tell(const std::string& text) {
    CommonPopupManager::ShowSmallPopupMessage(text, {}, 20, {}, false, false, "[0e1438]");
}

/// Announces a rise in the months of a pass; a fall is stored in silence.
void CheckMonths(const char* key, int months) {
    // The first count seen is stored without a notice, as there is nothing to compare it with.
    // After that, a stored 3 and a new 4 give the notice "4 month(s)" and store 4, while a stored
    // 4 and a new 1 only store 1.
    const std::string stored = TXPermanentData::GetData(key);
    if (stored.empty()) return TXPermanentData::SetData(key, std::to_string(months));
    // Stored text that is not a number gives an empty optional, which equals no count: no notice
    // is shown and the text is replaced by the current months.
    const std::optional<int> before = Text::TryParseInt(stored);
    if (before == months) return;
    if (before && *before < months) Tell(Format(kVipUpdate, months));
    TXPermanentData::SetData(key, std::to_string(months));
}

/// A stored date that does not read leaves the one before.
void ReadStoredDate(const char* key, std::optional<DateTime>& date) {
    // Without a stored value the date also stays as it was, so a badge compares with the last date
    // that could be read.
    if (!TXPermanentData::HasKeyAndNullOrEmptyCheck(key)) return;
    if (const auto read = DateTime::TryParse(TXPermanentData::GetData(key))) date = read;
}

// True while spins remain and the popup flag was never stored, or when the flag is "0" and the
// stored roulette date lies on an earlier day. A flag with any other value means nothing is
// waiting.
bool IsRouletteWaiting() {
    if (UserDao::rouletteRemainingCount < 1) return false;
    if (!TXPermanentData::HasKeyAndNullOrEmptyCheck(PrefsDataKey::REWARD_ROULETTE_POPUP_FLAG)) return true;
    if (TXPermanentData::GetData(PrefsDataKey::REWARD_ROULETTE_POPUP_FLAG) != "0") return false;
    const auto last = DateTime::TryParse(TXPermanentData::GetData(PrefsDataKey::REWARD_ROULETTE_DATE));
    // Today is the local day of HomeDao::nowTimeStamp. Whole dates are compared, so a stored 23:50
    // counts as earlier from midnight on, not 24 hours later.
    const DateTime today = DateTime::FromUnixSeconds(HomeDao::nowTimeStamp).ToLocal();
    return last && today.Date() > last->Date();
}

// A start on 5 May is newer than a check on 3 May, but not than one on 5 May at the same time. A
// start never checked is newer, and without a start nothing is.
bool IsNewer(const std::optional<DateTime>& start, const std::optional<DateTime>& checked) {
    return start && (!checked || *checked < *start);
}

}  // namespace

void HomeIconButtons::Describe(Binder<HomeIconButtons>& bind) {
    bind.Field("buttonGroupGrid", &HomeIconButtons::buttonGroupGrid_);
}

Ref<HomeIconButtons> HomeIconButtons::Singleton() {
    return Scene::Single<HomeIconButtons>();
}

void HomeIconButtons::SetIconButton() {
    buttonGroupGrid_->DestroyChildren();
    RepositionIconGroup();

    const Row<MVoteEventDto>& vote = HomeDao::mVoteEventDto;
    // All three must hold, as the tap handler later reads the same row without testing it.
    if (vote && vote->activeStatusId != 0 && vote->homeButtonFlag == 1) {
        const std::string url = MasterDao::SetPathUrl(vote->imgUrl, MasterDao::KEY::m_vote,
                                                      MasterDao::SUB_KEY::image_file_name, 0, 0, vote->mVoteId);
        Node& button = AddButton("VoteButton", url, true);
        button.Get<TapArea>().onTap.Set(Bind(&HomeIconButtons::TapVoteHomeButton));
        // The Fever mark appears for any odds but 1, the same test that raises the icon in
        // SetButtonIconImage.
        button.Find("Fever").SetActive(vote->feverOdds != 1);
    }

    // Only the rows up to the first daily free block that has offers count.
    bool hasDailyFree = false, hasRandomFree = false;
    const Row<DailyFreeDto>& offer = HomeDao::mDailyFree;
    if (HomeDao::mHomeLayoutDao) {
        for (const Row<MHomeLayoutDto>& row : HomeDao::mHomeLayoutDao->GetDtoList()) {
            // With the rows random, daily both kinds are found. With daily, random the loop stops
            // before the random row, and no random buttons are added.
            if (hasDailyFree) break;
            if (row->homeLayoutType == E_HomeLayoutType::dailyFreeLayoutType && offer && !offer->Offers().empty())
                hasDailyFree = true;
            if (row->homeLayoutType == E_HomeLayoutType::randomFreeLayoutType && !HomeDao::mRandomFreeList.empty())
                hasRandomFree = true;
        }
    }
    // Apart from the block, the session flag must be set and newDailyFreeInfo present; the flag
    // counts as false when absent. TapNewDailyFreeButton relies on that info being there.
    if (hasDailyFree && SessionData::Get(DAILY_FREE_ICON_FLAG, false) && offer->newDailyFreeInfo) {
        AddButton("DailyFreeButton", HomeDao::DailyfreeButtonImage(), false)
            .Get<TapArea>()
            .onTap.Set(Bind(&HomeIconButtons::TapNewDailyFreeButton));
    }
    if (hasRandomFree) {
        for (const RandomFreeDto& random : HomeDao::mRandomFreeList) {
            // The id in the name tells the buttons of several offers apart, and the same id is
            // bound to the tap.
            AddButton("RandomFreeButton" + std::to_string(random.randomFreeId),
                      MasterDao::SetPathUrl(random.iconFileName), false)
                .Get<TapArea>()
                .onTap.Set(Bind(&HomeIconButtons::TapRandomFreeButton, random.randomFreeId));
        }
    }
    if (!UserDao::timeSaleItem.empty()) {
        AddButton("SaleButton", HomeDao::TimeSaleButtonImage(), false)
            .Get<TapArea>()
            .onTap.Set(Bind(&HomeIconButtons::TapTimeSaleButton));
    }
    // The grid was already arranged once while empty; this pass places the buttons that have been
    // added since.
    RepositionIconGroup();
}

Node& HomeIconButtons::AddButton(const std::string& name, const std::string& imageUrl, bool isEvent) {
    Node& button = Layout::Instantiate(kIconButton, *buttonGroupGrid_);
    button.name = name;
    // The picture may arrive long after this returns, so callers can attach taps and change parts
    // at once.
    SetButtonIconImage(button, imageUrl, isEvent);
    button.SetActive(true);
    return button;
}

void HomeIconButtons::SetButtonIconImage(Node& button, const std::string& imageUrl, bool isEvent) {
    // Without an address the button keeps the look of its layout: no fetch, and Mark is left as it
    // is.
    if (imageUrl.empty()) return;
    // Worked out now and captured by value, so a vote row replaced during the fetch does not
    // change the icon's place.
    const bool isRaised = isEvent && HomeDao::mVoteEventDto && HomeDao::mVoteEventDto->feverOdds != 1;
    // The icon takes the size of its picture, which is fetched whole for that.
    button.Add<LazyLoadTexture>().SetUrl(imageUrl, [button = Ref(button), isRaised](const TexturePtr& texture) {
        auto& icon = button->Find<Picture>("Icon");
        icon.texture = texture;
        const Vec2 own = texture->OwnSize();
        // The casts drop any fraction, so the icon has whole units: 120.5 becomes 120.
        icon.SetSize(static_cast<int>(own.x), static_cast<int>(own.y));
        icon.GetNode().position.y = isRaised ? -8 : 0;
        // Mark stays until the picture is in place, and only then does the alpha tween run.
        button->Find("Mark").SetActive(false);
        button->Get<TweenAlpha>().Restart();
    });
}

void HomeIconButtons::RepositionIconGroup() {
    buttonGroupGrid_->Get<Arranger>().Reposition();
}

void HomeIconButtons::TapVoteHomeButton() {
    SessionData::Delete(VOTE_ID, VOTE_TOP_NAME);
    SessionData::Set(VOTE_ID, HomeDao::mVoteEventDto->mVoteId);
    SessionData::Set(VOTE_TOP_NAME, HomeDao::mVoteEventDto->voteName);
    StartTask(CommonSceneManager::LoadScene(SceneName::VoteHomeScene));
}

void HomeIconButtons::TapNewDailyFreeButton() {
    const NewDailyFreeInfoDto& next = *HomeDao::mDailyFree->newDailyFreeInfo;
    // Without a confirmation the story opens at once. Otherwise the exchange has to succeed on the
    // server first, and the effect flag is set only then.
    if (!next.isConfirmFlag) {
        SessionData::Set(DAILY_FREE_EFFECT_START_FLAG, true);
        return HomeOpeners::ShowPopupDailyFree(next.dailyFreeId);
    }
    // Reset for each new question, since the handler below leaves it true after the first Yes.
    isExchanging_ = false;
    // The id is copied because the answer comes after this method has returned, when the row
    // behind the reference may have been replaced.
    const int id = next.dailyFreeId;
    CommonPopupManager::ShowSmallPopupMessage(kNextCharaMessage, {Message::Yes, Bind([this, id] {
                                                                      // Its buttons act only once.
                                                                      if (!std::exchange(isExchanging_, true))
                                                                          StartTask(UseExchangeHeartInfo(id));
                                                                  }),
                                                                  Message::No, CommonPopupManager::ClosePopup});
}

Task HomeIconButtons::UseExchangeHeartInfo(int mdailyFreeId) {
    const std::optional<Json> reply =
        co_await CommonWebRequest::Api(KestleConfig::API_DAILY_FREE_USE_EXCHANGE, {{"daily_free_id", mdailyFreeId}});
    int result = 0;
    // A call given up leaves the question open, with its buttons spent.
    if (!reply) co_return;
    // The result stays 0 unless the reply sets it, so a reply without the field ends in the error
    // message below.
    ReadReply(reply, [&](const Json& data) { data.Optional("exchange_result", result); });
    if (result == kExchangeDone) {
        // The question is closed before the story's popup opens; otherwise it would still be there
        // beneath it.
        CommonPopupManager::ClosePopup();
        SessionData::Set(DAILY_FREE_EFFECT_START_FLAG, true);
        co_return HomeOpeners::ShowPopupDailyFree(HomeDao::mDailyFree->newDailyFreeInfo->dailyFreeId);
    }
    CommonPopupManager::ShowSmallPopupMessage(
        Message::DataError, [] { Scene::StartTask(CommonSceneManager::LoadScene(SceneName::TopScene)); });
}

void HomeIconButtons::TapRandomFreeButton(int randomFreeId) {
    HomeOpeners::ShowPopupRandomFree(randomFreeId);
}

void HomeIconButtons::TapTimeSaleButton() {
    OpenStoryTimeSale(SaleBought);
}

// Static, so it can be handed over as a plain callback and does not hold on to a component that
// may be gone by the time of the purchase.
void HomeIconButtons::SaleBought() {
    Scene::StartTask(RefreshSaleButton());
}

// After a purchase the home screen asks again, and its sale button goes once no sale is left.
Task HomeIconButtons::RefreshSaleButton() {
    // The home data must be asked for again before the wait, since the test of timeSaleItem is
    // meant for the list after the purchase.
    HomeCommonDao::ReConnect();
    if (!co_await HomeCommonDao::Using() || !UserDao::timeSaleItem.empty()) co_return;
    // Looked up only after the wait, as the reader may have left the home scene meanwhile.
    const Ref<HomeIconButtons> icons = Singleton();
    if (!icons) co_return;
    // The button is hidden rather than destroyed; the next SetIconButton clears it away with the
    // rest.
    if (Node* sale = Scene::TryFind("IconButtonGroup/Grid/SaleButton")) sale->SetActive(false);
    icons->RepositionIconGroup();
}

void HomeIconButtons::SetFooterBadge() {
    // An empty or unreadable start date leaves the member's earlier value, which the comparison
    // below then uses.
    if (!HomeDao::challengeStartDate.empty()) {
        if (const auto start = DateTime::TryParse(HomeDao::challengeStartDate)) challengeStartDate_ = start;
    }
    ReadStoredDate(PrefsDataKey::CHALLENGE_START_DATE, checkedChallengeStartDate_);
    // One badge serves two causes: a waiting roulette or a challenge that started after the last
    // check.
    SessionData::Set(FOOTER_CHALLENGE_BADGE_FLAG,
                     IsRouletteWaiting() || IsNewer(challengeStartDate_, checkedChallengeStartDate_));
    if (HomeDao::challengeClearCount != 0) SessionData::Set(FOOTER_CHALLENGE_CLEAR_COUNT, HomeDao::challengeClearCount);

    if (!HomeDao::freeGachaStartDate.empty()) {
        if (const auto start = DateTime::TryParse(HomeDao::freeGachaStartDate)) freeGachaStartDate_ = start;
    }
    ReadStoredDate(PrefsDataKey::FREE_GACHA_START_DATE, checkedFreeGachaStartDate_);
    SessionData::Set(FOOTER_GACHA_FREE_FLAG, IsNewer(freeGachaStartDate_, checkedFreeGachaStartDate_));
}

void HomeIconButtons::CheckSubscriptionUpdate() {
    // The two kinds of pass are stored under separate keys, so a rise in one does not hide a rise
    // in the other. Counts below 1 are skipped and leave the stored months untouched.
    if (UserDao::subscriptionContinuedMonths > 0) {
        CheckMonths(PrefsDataKey::SUBSCRIPTION_MONTH_CHECK, UserDao::subscriptionContinuedMonths);
    }
    if (UserDao::newSubscriptionContinuedMonths >= 1) {
        CheckMonths(PrefsDataKey::NEW_SUBSCRIPTION_MONTH_CHECK, UserDao::newSubscriptionContinuedMonths);
    }
}
