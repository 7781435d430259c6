/*
 * Reads the vote event and the free story offers out of their parts of the home reply.
 * DailyFreeDto holds the offer rows, and HomeDao walks them through Offers() to build its
 * first-time flags.
 */
#include "app/data/home/HomeOffers.h"

#include "app/data/MasterDao.h"

void MVoteEventDto::Read(const Json& row) {
    // Leaving here keeps the defaults, so the ids are 0 and the name is "Election"; test
    // activeStatusId or mVoteId, not the name.
    if (!row.IsObject()) return;
    row.Required("active_status", activeStatusId);
    row.Required("m_vote_id", mVoteId);
    row.Required("vote_name", voteName);
    row.Required("image_file_name", imgUrl);
    row.Optional("home_button_flag", homeButtonFlag);
    const Json& fever = row.At("fever_info");
    fever.Optional("fever_odds", feverOdds);
    fever.Optional("fever_image_file_name", feverImgUrl);
}

void NewDailyFreeInfoDto::Read(const Json& row) {
    row.Required("m_daily_free_id", dailyFreeId);
    row.Required("is_confirm_flag", isConfirmFlag);
}

void DailyFreeListDto::Read(const Json& row) {
    row.Required("m_daily_free_id", dailyFreeId);
    row.Required("name", name);
    row.Required("image_file_name", imgUrl);
    row.Required("is_first_flag", isFirstFlag);
    row.Required("is_chara_update_flag", isCharaUpdateFlag);
}

std::string DailyFreeListDto::ImgUrl() const {
    return MasterDao::SetPathUrl(imgUrl.value_or(""), MasterDao::KEY::m_daily_free,
                                 MasterDao::SUB_KEY::image_file_name);
}

void DailyFreeDto::Read(const Json& row) {
    row.Required("new_daily_free_info", newDailyFreeInfo);
    row.Required("daily_free_list", dailyFreeList);
}

// The fallback is static so that the returned reference stays valid after the call. Callers can
// loop without a test, but cannot tell a null list from an empty one here.
const Rows<DailyFreeListDto>& DailyFreeDto::Offers() const {
    static const Rows<DailyFreeListDto> none;
    return dailyFreeList ? *dailyFreeList : none;
}

void RandomFreeDto::Read(const Json& row) {
    row.Optional("m_random_free_id", randomFreeId);
    row.Optional("icon_file_name", iconFileName);
}
