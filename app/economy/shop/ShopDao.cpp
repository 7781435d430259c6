/*
 * Fetches the shop's contents from the server and keeps them in static members open to the rest of
 * the program. Using empties the members with Reset, posts the request and hands the reply to
 * Read, which copies it key by key through the small typed readers below. A key that is missing or
 * null leaves its member as it was, so the reset beforehand is what stops values of an earlier
 * fetch from showing through. isDone turns true only at the end of that path.
 */
#include "app/economy/shop/ShopDao.h"

#include <charconv>

#include "app/core/config/KestleConfig.h"
#include "app/core/config/PrefsDataKey.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/data/MasterDao.h"
#include "app/data/Reply.h"
#include "app/economy/EconomyPaths.h"
#include "framework/store/TXPermanentData.h"

namespace {

// Each reader takes a value that is there and not null; a value of the wrong kind throws, which ends the reading.
void List(const Json& data, std::string_view key, std::vector<Json>& list) {
    // Unlike the readers below, this one does not throw on the wrong kind: anything but an array
    // leaves the list alone, which after Reset means empty.
    const Json& value = data[key];
    if (value.IsArray()) list = value.Items();
}

void Text(const Json& data, std::string_view key, std::string& field) {
    if (data[key].HasValue()) field = data[key].AsString();
}

bool IsWholeNumber(const std::string& text) {
    int64_t number = 0;
    const char* end = text.data() + text.size();
    // from_chars stops at the first character it cannot use, so the text counts only when the stop
    // is the very end: "120" passes, "12a" stops early, and " 5", "+5" or a number beyond 64 bits
    // fail.
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return !text.empty() && error == std::errc() && stop == end;
}

// A number, or a text of a whole number. A flag, a list or a text of anything else is not one.
void Int(const Json& data, std::string_view key, int& field) {
    const Json& value = data[key];
    if (!value.HasValue()) return;
    if (!value.IsNumber() && !(value.IsString() && IsWholeNumber(value.AsString()))) {
        throw JsonError('"' + std::string(key) + "\" is not a number");
    }
    field = value.ToInt();
}

void Flag(const Json& data, std::string_view key, bool& field) {
    if (data[key].HasValue()) field = data[key].AsBool();
}

void Url(const Json& data, std::string_view key, std::string& field) {
    std::string path;
    // Text does the type check first, so a wrong kind throws before the field changes.
    Text(data, key, path);
    if (data[key].HasValue()) field = MasterDao::SetPathUrl(path);
}

}  // namespace

std::string ShopDao::ProductId(const Json& item) {
    const Json& value = item["product_id"];
    return value.IsString() ? value.AsString() : std::string();
}

void ShopDao::Reset() {
    // The members are emptied in place, so a reference taken from a list accessor stays valid, but
    // the records it led to are gone. A new member filled in Read needs a place here too, or it
    // keeps its old value whenever a reply lacks its key.
    for (auto* list : {&mPointItemList, &mSubscribeItemList, &mHeartItemList, &mUnlimitedTicketItemList,
                       &mNewSubscriptionSelectInfo}) {
        list->clear();
    }
    for (auto* text : {&MUnlimitedTicketNoItemName,
                       &MBeginerHelpUrl,
                       &MSubscribeHelpUrl,
                       &MTorihikiHouUrl,
                       &MKessaiHouUrl,
                       &MPointHelpUrl,
                       &MHeartHelpUrl,
                       &MHowToSubscribeUrl,
                       &MWhatSubscribeUrl,
                       &MOldSubscribeGuideUrl,
                       &MNewSubscribeNoticeUrl,
                       &NewSubscribeAnnounceImage,
                       &MBonusItemUrl,
                       &MUnlimitedTicketHelpUrl,
                       &MSubscriptionStartDate,
                       &MSubscriptionEndDate,
                       &ShopPlanInfoImgUrl,
                       &MNewSubscriptionStartDate,
                       &MNewSubscriptionEndDate,
                       &SaleLabel,
                       &HpUrl,
                       &HpUrlLabel,
                       &SaleImage,
                       &NowDatetime}) {
        text->clear();
    }
    MMonthTotalPayment = InvalidMemberStoryTicketNum = MSubscribeSelect = ContinuedBonus = 0;
    AppliContinueFlag = BuyPriceFlag = false;
    isDone = false;
}

void ShopDao::Read(const Json& data) {
    // A reply that is not an object changes nothing here. Inside an object the keys are taken in
    // this order, so a throw at one key leaves the members above it filled and those below it as
    // they were.
    if (!data.IsObject()) return;
    List(data, "point_item", mPointItemList);
    List(data, "subscribe_item", mSubscribeItemList);
    List(data, "heart_item", mHeartItemList);
    List(data, "unlimited_ticket_item", mUnlimitedTicketItemList);
    Text(data, "unlimited_ticket_no_item", MUnlimitedTicketNoItemName);
    Text(data, "beginner_help_url", MBeginerHelpUrl);
    Text(data, "subscribe_help_url", MSubscribeHelpUrl);
    Text(data, "laws_torihiki_url", MTorihikiHouUrl);
    Text(data, "laws_kessai_url", MKessaiHouUrl);
    Text(data, "point_help_url", MPointHelpUrl);
    Text(data, "heart_help_url", MHeartHelpUrl);
    Text(data, "how_to_subscribe_url", MHowToSubscribeUrl);
    Text(data, "what_subscribe_url", MWhatSubscribeUrl);
    Text(data, "old_subscribe_guide_url", MOldSubscribeGuideUrl);
    Text(data, "new_subscribe_notice_url", MNewSubscribeNoticeUrl);
    // This key and plan_info_img go through SetPathUrl; the other image and page addresses are
    // stored just as received.
    Url(data, "new_subscribe_announce_image", NewSubscribeAnnounceImage);
    Text(data, "bonus_item_url", MBonusItemUrl);
    Text(data, "unlimited_ticket_help", MUnlimitedTicketHelpUrl);
    Int(data, "month_total_payment", MMonthTotalPayment);
    Text(data, "subscription_start_date", MSubscriptionStartDate);
    Text(data, "subscription_end_date", MSubscriptionEndDate);
    Int(data, "invalid_member_ticket", InvalidMemberStoryTicketNum);
    Url(data, "plan_info_img", ShopPlanInfoImgUrl);
    List(data, "new_subscription_select_info", mNewSubscriptionSelectInfo);
    Text(data, "new_subscription_start_date", MNewSubscriptionStartDate);
    Text(data, "new_subscription_end_date", MNewSubscriptionEndDate);
    Int(data, "subscribe_select", MSubscribeSelect);
    Int(data, "continued_bonus", ContinuedBonus);
    Text(data, "sale_label", SaleLabel);
    Text(data, "hp_url", HpUrl);
    Text(data, "hp_url_label", HpUrlLabel);
    Text(data, "sale_image", SaleImage);
    Flag(data, "appli_continue_flag", AppliContinueFlag);
    Flag(data, "buy_price_flag", BuyPriceFlag);
    Text(data, "now_datetime", NowDatetime);
}

Task ShopDao::Using() {
    Reset();
    Json post{{"bonus_set_appli_flag", 1},
              {"popup_display_date", Tarnix::TXPermanentData::GetData(PrefsDataKey::APPEAL_POPUP_DATE)},
              {"push_hp_button_flag", Tarnix::TXPermanentData::GetData(PrefsDataKey::PUSH_HP_LINK_BUTTON_FLAG)}};
    const auto reply = co_await CommonWebRequest::Api(KestleConfig::API_GET_SHOP, post);
    // Without a reply the members stay reset and isDone stays false, so a caller can tell this
    // from a shop that has nothing on sale.
    if (!reply) co_return;
    co_await ReadReplyOrRestart(reply, &ShopDao::Read);
    isDone = true;
}
