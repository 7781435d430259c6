/*
 * Fetches one bundle and leaves the reply in static members, from which BundleDetailPopup builds
 * its page. Using empties the members, awaits the call and lets ReadReply run the lambda that
 * fills them through the Read methods. The members are shared by the whole program, so another
 * call to Using replaces what an open popup would still read.
 */
#include "app/story/bundle/BundleDetailDao.h"

#include "app/core/net/CommonWebRequest.h"
#include "app/data/MasterDao.h"
#include "app/data/Reply.h"

void BundleClosetItemDto::Read(const Json& row) {
    // A null row leaves the item at its defaults, zeros and empty texts.
    if (row.IsNull()) return;
    row.Required("m_get_item_id", getItemId);
    row.Required("m_exchange_get_item_id", exchangeGetItemId);
    row.Required("exchange_flag", exchangeFlag);
    row.Required("name", name);
    row.Required("point", point);
    row.Required("score", score);
    row.Required("img", imageFilePath);
    row.Required("info_flag", infoFlag);
    row.Required("release_flag", releaseFlag);
    row.Required("voice_pack_flag", voicePackFlag);
}

// The popup loads no picture when this comes back empty.
std::string BundleClosetItemDto::ImageFilePath() const {
    return MasterDao::SetPathUrl(imageFilePath);
}

// Takes no null row, unlike the other two Read methods: Using calls it only when "bundle_info" is
// an object.
void BundleItemInfoDto::Read(const Json& row) {
    row.Required("bundle_exchange_item_id", bundleExchangeItemId);
    row.Required("bundle_exchange_type", bundleExchangeType);
    row.Required("result_status", resultStatus);
    row.Required("default_before_point", defaultBeforePoint);
    row.Required("default_after_point", defaultAfterPoint);
    // The reply's need_user prices, which are this reader's own, become the bundle fields here;
    // the default prices above keep their name.
    row.Required("need_user_before_point", bundleBeforePoint);
    row.Required("need_user_after_point", bundleAfterPoint);
    row.Required("diff_point", bundleDiffPoint);
}

void BundleItemDto::Read(const Json& row) {
    if (row.IsNull()) return;
    row.Required("bgiid", bundleGetItemId);
    row.Required("bid", bundleId);
    row.Required("giid", getItemId);
    row.Required("gict", getItemCategoryType);
    row.Required("sort", sort);
}

// A reply answers for its own bundle only: what it leaves out is empty, not the bundle before, whose price and items
// the popup would otherwise offer as this set's.
TaskOf<bool> BundleDetailDao::Using(Json sendDic) {
    bundleItemInfo.reset();
    bundleItemList.clear();
    getItemGstoryDic.clear();
    for (auto* items : {&dressDic, &commentPackDic, &bgImageDic, &bgmDic}) items->clear();
    const auto reply = co_await CommonWebRequest::Api("/api/bundle_detail_api.php", sendDic);
    co_return ReadReply(reply, [](const Json& data) {
        // Anything but an object leaves the info empty, which the popup treats like a bundle no
        // longer offered.
        if (data["bundle_info"].IsObject()) bundleItemInfo = data.Get<BundleItemInfoDto>("bundle_info");
        if (data["bundle_item_list"].IsArray()) data.Required("bundle_item_list", bundleItemList);
        // The keys of a JSON object are text, so the item's id is turned into a number: "31": 204
        // files story 204 under item 31.
        for (const auto& [item, story] : data["gstory_list"].Members()) {
            getItemGstoryDic[Json(item).ToInt()] = story.ToInt();
        }
        // Each kind has its own map, so equal ids in two lists do not collide; within one list a
        // later row replaces an earlier one.
        for (const auto& [key, items] : {std::pair{"dress_list", &dressDic},
                                         {"comment_pack_list", &commentPackDic},
                                         {"bg_image_list", &bgImageDic},
                                         {"bgm_list", &bgmDic}}) {
            for (const Json& row : data[key].Items()) {
                const auto item = row.To<BundleClosetItemDto>();
                (*items)[item.getItemId] = item;
            }
        }
    });
}
