/*
 * Fills the records of the reader's data from JSON rows, one key to one field. A key fetched with
 * Required has to be in the row, while one fetched with Optional may be missing. The two kinds of
 * used ticket share the reading of their common fields through TimedTicketDto::Read and then add
 * their own id.
 */
#include "app/data/user/UserRecords.h"

void UTutorialDto::Read(const Json& row) {
    row.Required("display_flag", displayFlag);
    row.Required("title_id", titleId);
    row.Required("tutorial_id", tutorialId);
}

void UVoteTutorialDto::Read(const Json& row) {
    // The key tutorial_type goes into tutorialId, which here holds a VoteTutorialType and not the
    // TutorialType of UTutorialDto.
    row.Required("m_vote_id", voteId);
    row.Required("tutorial_type", tutorialId);
}

void UPushNoticeDto::Read(const Json& row) {
    // A null row is accepted and leaves the three fields at 0; without this return the required
    // keys would be looked up in it.
    if (row.IsNull()) return;
    row.Required("m_push_notice_type_id", pushNoticeType);
    row.Required("title_id", titleId);
    row.Required("ignore_push_flag", ignorePushFlag);
}

void UTimeSaleDto::Read(const Json& row) {
    row.Required("gstory_id", gstoryId);
    row.Required("sale_epn", salePoint);
}

void TimedTicketDto::Read(const Json& row) {
    // IsInUse and HasEnded compare this with 1 and 2, so the default 0 counts as neither.
    row.Required("ticket_use_status", ticketUseStatus);
    row.Required("limit_time", limitTime);
    row.Required("now_time", nowTime);
    row.Required("limit_time_interval", limitTimeInterval);
    row.Required("ticket_name", ticketName);
}

void UnlimitedTicketInfoDto::Read(const Json& row) {
    // Read is not virtual and hides the base's, so the common ticket fields are filled only
    // through this explicit call.
    TimedTicketDto::Read(row);
    row.Required("m_unlimited_ticket_id", unlimitedTicketId);
}

void UsedBeginnerTicketDataDto::Read(const Json& row) {
    TimedTicketDto::Read(row);
    row.Required("m_get_item_id", mGetItemId);
}

void BeginnerTicketDataDto::Read(const Json& row) {
    row.Optional("m_get_item_id", mGetItemId);
    row.Optional("hours", limitHours);
    row.Optional("minutes", limitMinutes);
}

void GetCouponInfoDto::Read(const Json& row) {
    row.Required("m_get_item_id", mGetItemId);
    row.Required("coupon_type", couponType);
    row.Required("condition_type", conditionType);
    row.Required("coupon_name", couponName);
    row.Required("count", count);
}

void BirthdayCouponListDto::Read(const Json& row) {
    row.Required("m_get_item_id", mGetItemId);
    row.Required("coupon_type", couponType);
    row.Required("condition_type", conditionType);
    row.Required("coupon_name", couponName);
    row.Required("count", count);
}
