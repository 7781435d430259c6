/*
 * Fetches the random free offer and keeps the latest reply in static fields, which the offer popup
 * and its spending popups read directly. Using clears the story and the chapter, makes the call
 * and stores the records one by one through their Read methods. As the fields are shared, a new
 * call changes what an open popup sees, so callers await Using before they read.
 */
#include "app/discover/offers/RandomFreeDao.h"

#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/data/MasterDao.h"
#include "app/data/Reply.h"
#include "app/discover/DiscoverPaths.h"
#include "framework/Debug.h"

void RandomFreeInfoDto::Read(const Json& row) {
    if (!row.IsObject()) return;
    row.Required("m_random_free_story_id", mRandomFreeStoryId);
    row.Required("re_lottery_heart", reLotteryHeart);
    row.Required("free_chapter_number", freeChapterNumber);
    row.Required("unlock_heart", unlockHeart);
    row.Required("discount_percentage", discountPercentage);
    row.Required("discount_time", discountTime);
    row.Required("effect_flag", effectFlag);
    row.Required("read_flag", readFlag);
    row.Required("exchange_story_flag", exchangeStoryFlag);
    row.Required("have_reading_story_flag", haveReadingStoryFlag);
    row.Required("unlock_time", unlockTime);
    row.Required("sale_limit_time", saleLimitTime);
    row.Required("now_time", nowTime);
}

void RandomFreeGStoryInfoDto::Read(const Json& row) {
    if (!row.IsObject()) {
        // A row that is no object sets the enum's zero value outright instead of leaving the
        // member's default, E_PlayMode::normal. The other fields stay as they were.
        playMode = ScriptEngine::E_PlayMode{};
        return;
    }
    row.Required("gstory_id", gstoryId);
    row.Required("get_item_id", getItemId);
    row.Required("title_id", titleId);
    row.Required("chara_id", charaId);
    row.Required("chara_image", charaImg);
    row.Required("chara_comment", charaComment);
    row.Required("gstory_name", gstoryName);
    row.Required("caption", caption);
    row.Optional("play_mode", playMode);
}

std::string RandomFreeGStoryInfoDto::CharaImg() const {
    using Key = MasterDao::KEY;
    // The record keeps the bare file name and the address is built at each call; a null name goes
    // in as empty text.
    return MasterDao::SetPathUrl(charaImg.value_or(""), Key::m_random_free_chara, MasterDao::SUB_KEY::image_file_name);
}

void RandomFreeDiscountGstoryInfoDto::Read(const Json& row) {
    if (!row.IsObject()) return;
    row.Required("m_exchange_get_item_id", exchangeGetItemId);
    row.Required("m_get_item_id", getItemId);
    row.Required("item_type", itemType);
    row.Required("need_points", needPoints);
}

const std::optional<OfferChapterDto>& RandomFreeDao::ChapterInfo() {
    // This only logs. The optional is returned either way and may be empty, so callers still have
    // to test it.
    if (!isDone) Debug::LogError("MasterDaoへのアクセスはUsing後!!");
    return chapterInfo;
}

TaskOf<bool> RandomFreeDao::Using(Json sendDic) {
    // Cleared before the call is awaited, so nobody takes the previous story or chapter for the
    // new one while it runs. The draw's info, the discount and checkResult are not cleared here
    // and hold their values until a reply replaces them.
    isDone = false;
    gStoryinfo.reset();
    chapterInfo.reset();
    const auto reply = co_await CommonWebRequest::Api(KestleConfig::API_GET_RANDOM_FREE_DETAIL, std::move(sendDic));
    // Each record is stored as it is read: a reply that breaks off keeps those before the break, and leads back to
    // the start.
    isDone = co_await ReadReplyOrRestart(reply, [](const Json& data) {
        if (!data.IsObject()) return;
        // A record without a value is skipped and its field left alone, so after a good reply a
        // popup still has to check that each record is there, as IsDrawComplete does.
        if (data["random_free_info"].HasValue()) randomFreeInfo = data.Get<RandomFreeInfoDto>("random_free_info");
        if (data["gstory_info"].HasValue()) gStoryinfo = data.Get<RandomFreeGStoryInfoDto>("gstory_info");
        if (data["chapter_info"].HasValue()) chapterInfo = data.Get<OfferChapterDto>("chapter_info");
        if (data["discount_gstory_info"].HasValue()) {
            discountGstoryinfo = data.Get<RandomFreeDiscountGstoryInfoDto>("discount_gstory_info");
        }
        data.Optional("check_result", checkResult);
    });
    co_return isDone;
}
