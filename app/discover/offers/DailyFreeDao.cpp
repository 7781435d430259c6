/*
 * Loads one daily free offer and keeps its records in static members that the popups read. Using
 * clears the story and the chapters, waits for the API and stores the parts of the reply one after
 * another; isDone tells whether the last reply was read. There is a single set of records for the
 * whole program, so a later call replaces what an earlier one loaded.
 */
#include "app/discover/offers/DailyFreeDao.h"

#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/data/MasterDao.h"
#include "app/data/Reply.h"
#include "app/discover/DiscoverPaths.h"
#include "framework/Debug.h"

void DailyFreeInfoDto::Read(const Json& row) {
    // A value that is not an object leaves the fields at their defaults: no texts, and ids of 0.
    if (!row.IsObject()) return;
    row.Required("chara_image", charaImg);
    row.Required("chara_detail", charaDetail);
    row.Required("chara_comment", charaComment);
    row.Required("next_release_time", nextReleaseTime);
    row.Required("now_time", nowTime);
    row.Required("main_part_gstory_id", mainPartGstoryId);
    row.Required("m_daily_free_chara_id", dailyFreeCharaId);
    row.Required("m_chara_id", charaId);
}

std::string DailyFreeInfoDto::CharaImg() const {
    using Key = MasterDao::KEY;
    return MasterDao::SetPathUrl(charaImg.value_or(""), Key::m_daily_free_chara, MasterDao::SUB_KEY::image_file_name);
}

void DailyFreeGStoryInfoDto::Read(const Json& row) {
    if (!row.IsObject()) {
        // Here the mode becomes the enum's zero value instead of the `normal` that the member
        // starts with.
        playMode = ScriptEngine::E_PlayMode{};
        return;
    }
    row.Required("gstory_id", gstoryId);
    row.Required("title_id", titleId);
    row.Required("title_name", titleName);
    row.Required("gstory_name", gstoryName);
    row.Required("caption", caption);
    row.Optional("play_mode", playMode);
}

const std::vector<OfferChapterDto>& DailyFreeDao::ChapterInfoList() {
    // Reading too early is only logged; the list is still returned, empty if Using has just
    // cleared it. The reference is to the static list itself, so its contents change with the next
    // Using.
    if (!isDone) Debug::LogError("MasterDaoへのアクセスはUsing後!!");
    return chapterInfoList;
}

TaskOf<bool> DailyFreeDao::Using(Json sendDic) {
    // Lowered before the wait, so that a read of the chapters while the call is under way is
    // logged.
    isDone = false;
    gStoryinfo.reset();
    chapterInfoList.clear();
    const auto reply = co_await CommonWebRequest::Api(KestleConfig::API_GET_DAILY_FREE_DETAIL, std::move(sendDic));
    // Each key is stored as it is read: a reply that breaks off midway leaves what came before the break.
    isDone = co_await ReadReplyOrRestart(reply, [](const Json& data) {
        if (!data.IsObject()) return;
        if (data["daily_free_info"].HasValue()) dailyFreeInfo = data.Get<DailyFreeInfoDto>("daily_free_info");
        if (data["gstory_info"].HasValue()) gStoryinfo = data.Get<DailyFreeGStoryInfoDto>("gstory_info");
        if (const Json& list = data["chapter_info"]; list.HasValue()) {
            // The chapters are gathered in a local list and moved over once the last row is read.
            // If a row fails, chapterInfoList stays empty instead of holding half of them.
            std::vector<OfferChapterDto> chapters;
            chapters.reserve(list.Members().size());  // throws for anything but an object
            for (const auto& [sortNo, row] : list.Members()) {
                OfferChapterDto& chapter = chapters.emplace_back(row.To<OfferChapterDto>());
                // The sort number is the row's key in the JSON object, kept as text; the popup
                // parses it when it makes the chapter's button.
                chapter.sortNo = sortNo;
            }
            chapterInfoList = std::move(chapters);
        }
        data.Optional("check_result", checkResult);
    });
    co_return isDone;
}
