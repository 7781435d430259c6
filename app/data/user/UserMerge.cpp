// How a reply's "common_user_data" changes `UserDao`: one rule for each key.
#include "app/core/SessionData.h"
#include "app/core/links/BeginnerReminders.h"
#include "app/core/services/AdjustSettings.h"
#include "app/core/services/LocalPushHelper.h"
#include "app/data/CampaignTitleListDao.h"
#include "app/data/UserDao.h"
#include "framework/store/TXPermanentData.h"

namespace {

using U = UserDao;

// One key and what it does to the store. Several rules may share a key, and each of them then runs
// on the same value.
struct Rule {
    const char* key;
    std::function<void(const Json& value)> merge;
    std::function<void()> forget;  // puts back what the field held before any reply
};

// `merge(field, value)` for a key that is kept in `field`.
template <class T, class Merge>
Rule Keep(const char* key, T& field, Merge merge) {
    // The field is captured by reference and the rules live as long as the program, so it must be
    // a static one, never a local. `forget` assigns `T()`, that is 0, false or empty; a field that
    // starts otherwise needs a rule written out by hand, as "player_type" with its 1.
    return {key, [&field, merge](const Json& value) { merge(field, value); }, [&field] { field = T(); }};
}

Rule Act(const char* key, std::function<void(const Json&)> action) {
    // Has nothing to put back itself. Where the action patches a list, as for "u_tutorial_update",
    // the rule that replaces the whole list also forgets it.
    return {key, std::move(action), [] {}};
}

Rule UnlessNull(Rule rule) {
    // The old merge is copied into the lambda before the assignment overwrites it. Calling
    // `rule.merge` from inside instead would reach for a parameter that is gone once this returns.
    rule.merge = [merge = rule.merge](const Json& value) {
        if (!value.IsNull()) merge(value);
    };
    return rule;
}

template <class T>
std::vector<T> ListOf(const Json& value) {
    // Null is refused too. The exception leaves `CheckCommonUserData`, so the rules before this
    // one have applied and those after it have not.
    if (!value.IsArray()) throw JsonError("A list was expected");
    return value.To<std::vector<T>>();
}

// Overload choice decides how strict a key is. Lists take the vector form, which is more
// specialised than the general one and throws on anything but an array; a null text becomes the
// empty text.
struct Assign {
    void operator()(bool& field, const Json& value) const { field = value.AsBool(); }
    void operator()(std::string& field, const Json& value) const { field = value.IsNull() ? "" : value.AsString(); }
    template <class T>
    void operator()(std::vector<T>& field, const Json& value) const {
        field = ListOf<T>(value);
    }
    template <class T>
    void operator()(T& field, const Json& value) const {
        field = value.To<T>();
    }
};

template <class T>
Rule Replace(const char* key, T& field) {
    return Keep(key, field, Assign());
}

// Entries that the object does not name stay.
template <class Map>
Rule MergeMap(const char* key, Map& field) {
    // The whole value is converted before the first `Set`, so an entry that cannot be read leaves
    // the map untouched. With 1:5 and 2:7 held, a reply of 2:9 gives 1:5 and 2:9.
    return Keep(key, field, [](Map& map, const Json& value) {
        for (auto& [id, entry] : value.To<Map>()) map.Set(id, entry);
    });
}

// Keeps the order held and drops repeats, also those within `ids`: 3, 5 held and 5, 8, 8 sent
// gives 3, 5, 8. Nothing is ever taken out here.
void AddNew(std::vector<int>& held, const std::vector<int>& ids) {
    std::unordered_set<int> known(held.begin(), held.end());
    std::ranges::copy_if(ids, std::back_inserter(held), [&](int id) { return known.insert(id).second; });
}

// Replaces every record of the same title and kind, or else appends.
template <class T, class Kind>
void Patch(std::vector<T>& records, const Json& row, Kind T::*kind) {
    // A match gives way as a whole record, not field by field. After an append the replacement
    // below merely writes the new record over itself.
    T patch = row.To<T>();
    auto isSame = [&](const T& held) { return held.titleId == patch.titleId && held.*kind == patch.*kind; };
    if (std::ranges::none_of(records, isSame)) records.push_back(patch);
    std::ranges::replace_if(records, isSame, patch);
}

std::vector<Json> ItemsIfList(const Json& value) {
    // The lenient counterpart of `ListOf`: anything but an array counts as no rows, so such a
    // value does not stop the rules that follow.
    return value.IsArray() ? value.Items() : std::vector<Json>();
}

// Without a new record, a running ticket stays.
void MergeUnlimitedTicket(Row<UnlimitedTicketInfoDto>& ticket, const Json& value) {
    if (value.IsObject()) {
        ticket.Read(value);
    } else if (!IsInUse(ticket)) {
        // Reached when the key was sent with something other than an object. A reply without the
        // key does not call the merge at all, and the ticket stays whatever its state.
        ticket = nullptr;
    }
}

// Without a new record, only an ended ticket goes.
void MergeUsedBeginnerTicket(Row<UsedBeginnerTicketDataDto>& ticket, const Json& value) {
    if (value.IsObject()) {
        ticket.Read(value);
    } else if (HasEnded(ticket)) {
        // The test is the other way round from the unlimited ticket's: there a ticket goes unless
        // `IsInUse` confirms it, here it stays unless `HasEnded` does.
        ticket = nullptr;
    }
}

void MergeSecretChapterRelease(bool& isReleased, const Json& value) {
    // An empty text says nothing either way, so both the field and the session's copy keep their
    // value. Any other value sets the two together, also when it is 0.
    if (value.ToString().empty()) return;
    isReleased = value.ToInt() != 0;
    SessionData::Set(SessionDataKey::DISPLAY_SECRET_CHAPTER_POPUP_AFTER_CLEAR_FLAG, isReleased);
}

Rule ToSession(const char* key, SessionKey<std::string> sessionKey) {
    return UnlessNull(Act(key, [sessionKey](const Json& value) { SessionData::Set(sessionKey, value.ToString()); }));
}

// In the order in which they apply.
const std::vector<Rule>& Rules() {
    // Built once, on the first call. The order carries meaning: "purchase_title_list" first
    // replaces `purchaseTitleDic`, whose keys the next rule then adds to `purchaseTitleList`. With
    // titles 10 and 11 known, a reply naming 12 leaves 12 alone in the first and 10, 11, 12 in the
    // second. The full lists likewise stand before their "_update" keys; the other way round, the
    // full list would wipe out the patch.
    static const std::vector<Rule> rules = {
        Replace("last_name", U::lastName),
        Replace("first_name", U::firstName),
        Replace("nickname", U::nickName),
        Replace("birthday", U::birthDay),
        Replace("free_point", U::freePoint),
        Replace("charge_point", U::chargePoint),
        Replace("sale_flag", U::saleFlag),
        Replace("heart", U::freeHeart),
        Replace("charge_heart", U::chargeHeart),
        Replace("u_tutorial", U::tutorialList),
        Act("u_tutorial_update", [](const Json& row) { Patch(U::tutorialList, row, &UTutorialDto::tutorialId); }),
        Keep("show_tutorial_title_list", U::showTutorialTitleList,
             [](U::IdMap& dates, const Json& value) { dates = value.IsObject() ? value.To<U::IdMap>() : U::IdMap(); }),
        Replace("purchase_title_list", U::purchaseTitleDic),
        Keep("purchase_title_list", U::purchaseTitleList,
             [](std::vector<int>& ids, const Json&) { AddNew(ids, U::purchaseTitleDic.Keys()); }),
        Keep("purchase_gstory_list", U::purchaseGstoryList,
             [](std::vector<int>& ids, const Json& value) { AddNew(ids, ListOf<int>(value)); }),
        Replace("time_sale_list", U::timeSaleItem),
        Replace("enable_subscription", U::enableSubscription),
        Replace("subscription_continued_months", U::subscriptionContinuedMonths),
        Replace("new_subscription_continued_months", U::newSubscriptionContinuedMonths),
        Replace("member_story_ticket", U::memberStoryTicket),
        Replace("idfv_difference_flag", U::idfvDifferenceFlag),
        MergeMap("title_continue", U::titleContinueScenarioList),
        MergeMap("title_continue_gstory", U::titleContinueGstoryList),
        MergeMap("gstory_continue", U::gstoryContinueScenarioList),
        MergeMap("title_continue_name", U::titleContinueScenarioNameList),
        MergeMap("title_favorite_list", U::titleFavoriteList),
        MergeMap("title_continue_story_type", U::titleContinueStoryTypeList),
        MergeMap("title_continue_chapter_story_type", U::titleContinueChapterStoryTypeList),
        MergeMap("gstory_continue_chapter_story_type", U::gstoryContinueChapterStoryTypeList),
        Replace("resume_story_type", U::resumeStoryType),
        Replace("resume_chapter_story_type", U::resumeChapterStoryType),
        Replace("now_datetime", U::nowDateTime),
        Replace("user_install_type", U::userInstallType),
        Replace("free_point_invalid_date", U::freePointInvalidDate),
        Replace("free_point_invalid_count", U::freePointInvalidCount),
        Replace("free_heart_invalid_date", U::freeHeartInvalidDate),
        Replace("free_heart_invalid_count", U::freeHeartInvalidCount),
        Keep("unlimited_ticket_info", U::unlimitedTicketInfo, MergeUnlimitedTicket),
        Keep("beginner_ticket_data", U::beginnerTicketData,
             [](Row<BeginnerTicketDataDto>& ticket, const Json& value) {
                 // Any other value is passed over, so within this table the ticket is emptied by
                 // `forget` alone.
                 if (value.IsObject()) ticket.Read(value);
             }),
        Keep("used_beginner_ticket_data", U::usedBeginnerTicketData, MergeUsedBeginnerTicket),
        Replace("beginner_ticket_valid_flag", U::beginnerTicketValidFlag),
        Replace("present_latest_date", U::presentLatestDate),
        Replace("coupon_latest_date", U::couponLatestDate),
        Act("cancel_limited_id",
            [](const Json& id) { LocalPushHelper::CancelLocalPush(id.ToLong() + BeginnerReminders::kOfferTagBase); }),
        Act("story_exchange_token", [](const Json& token) { AdjustSettings::AdjustSend(token.ToString(), true); }),
        Keep("u_vote_tutorial", U::voteTutorialList,
             [](std::vector<UVoteTutorialDto>& list, const Json& value) {
                 for (const Json& row : ItemsIfList(value)) list.push_back(row.To<UVoteTutorialDto>());
             }),
        Keep("u_push_notice_list", U::pushNoticeList,
             [](std::vector<UPushNoticeDto>& list, const Json& value) {
                 // Unlike "u_tutorial", a value that is no list is ignored here rather than thrown
                 // on, and the notices held stay.
                 if (value.IsArray()) list = ListOf<UPushNoticeDto>(value);
             }),
        Act("u_push_notice_list_update",
            [](const Json& value) {
                // Patched row by row, so a row that cannot be read leaves the ones before it
                // applied.
                for (const Json& row : ItemsIfList(value))
                    Patch(U::pushNoticeList, row, &UPushNoticeDto::pushNoticeType);
            }),
        Replace("roulette_remaining_count", U::rouletteRemainingCount),
        Replace("password_regist_flag", U::passwordRegistFlag),
        {"player_type", [](const Json& value) { U::playerType = value.ToInt(); }, [] { U::playerType = 1; }},
        Replace("bonus_play_gacha_series_id", U::bonusPlayGachaSeriesId),
        ToSession("apple_user_id", SessionDataKey::APPLE_USER_ID),
        ToSession("apple_user_email", SessionDataKey::APPLE_EMAIL),
        Keep("is_secret_chapter_release", U::isSecretChapterRelease, MergeSecretChapterRelease),
        MergeMap("secret_chapter_first_scenario", U::secretChapterInfo),
        UnlessNull(Replace("enquate_date", U::mEnquateDate)),
        UnlessNull(Replace("news_topics_date", U::mNewsTopicsDate)),
        UnlessNull(Replace("enquate_count", U::mEnquateCount)),
        {"campaign_list", CampaignTitleListDao::ReadIfUnknown, [] { CampaignTitleListDao::campaignDataDic.reset(); }},
        UnlessNull(Replace("xsolla_payment_notice", U::xsollaPaymentNotice)),
    };
    return rules;
}

// Much of the store only grows, so another account would inherit this one's purchases and favourites.
void ForgetFormerAccount() {
    // Read from the permanent store, so a change of account must be written there before its first
    // reply is merged.
    std::string userId = Tarnix::TXPermanentData::GetData(Tarnix::TXPermanentData::KEY::UID);
    static std::string owner = userId;
    // `owner` starts as the current user, so the first call always returns here. For the users A,
    // A, B the third call goes on, and by then `owner` is already B, so the fields are cleared
    // once per change.
    if (std::exchange(owner, userId) == userId) return;
    for (const Rule& rule : Rules()) rule.forget();
    // The coupons come from outside the block and have no rule, so they are cleared separately.
    U::ResetGetCouponInfoList();
}

}  // namespace

void UserDao::CheckCommonUserData(const Json& data) {
    // Must precede the merge: afterwards it would throw away what this reply has just brought for
    // the new account.
    ForgetFormerAccount();
    const Json& block = data["common_user_data"];
    // A reply without the block goes on, since it may still carry coupons. A block of another
    // kind, such as null or a list, ends the call before the coupons are looked at.
    if (!block.IsAbsent() && !block.IsObject()) return;
    // Walks the table and not the block, so the order of keys in the reply does not matter. A key
    // without a rule is ignored, and a field whose key is not sent keeps its value.
    for (const Rule& rule : Rules()) {
        if (block.Has(rule.key)) rule.merge(block[rule.key]);
    }
    // Stands beside the block, not in it. The list is replaced as a whole, and a value that is no
    // list throws after all the rules have applied.
    if (data.Has("get_coupon_data")) mGetCouponInfoList = ListOf<GetCouponInfoDto>(data["get_coupon_data"]);
}
