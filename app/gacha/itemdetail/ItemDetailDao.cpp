#include "app/gacha/itemdetail/ItemDetailDao.h"

#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/data/MasterDao.h"
#include "app/data/Reply.h"
#include "app/gacha/GachaDao.h"
#include "app/gacha/GachaPaths.h"

TaskOf<bool> ItemDetailDao::Using(int mGetItemId) {
    isDone = false;
    // Each item starts blank: a field that its reply leaves out would otherwise show the item opened before, its name,
    // its picture or its file, as this one's.
    itemName.clear();
    itemImage.clear();
    itemDetails.clear();
    downloadFileName.clear();
    itemType = mGstoryId = 0;
    const std::optional<Json> reply =
        co_await CommonWebRequest::Api(KestleConfig::API_GET_ITEM_DETAIL, {{"m_get_item_id", mGetItemId}});
    isDone = ReadReply(reply, MismatchLogged([](const Json& data) {
                           data.Optional("item_name", itemName);
                           data.Optional("item_image", itemImage);
                           data.Optional("item_details", itemDetails);
                           data.Optional("download_file_name", downloadFileName);
                           data.Optional("item_type", itemType);
                           data.Optional("m_gstory_id", mGstoryId);
                           // A story item that names no story is damaged: reading it would ask for story 0.
                           if (itemType == GET_ITEM_TYPE_STORY && !data["m_gstory_id"].HasValue()) {
                               throw JsonError("a story item without m_gstory_id");
                           }
                       }));
    co_return isDone;
}

std::string ItemDetailDao::GetItemImageUrl() {
    if (itemType == GET_ITEM_TYPE_STORY) {
        const auto story = MasterDao::mGstoryDao.GetDto(mGstoryId);
        return story ? story->ImgUrl() : std::string();
    }
    return MasterDao::SetPathUrl(itemImage);
}

std::string ItemDetailDao::GetDownloadFileUrl() {
    return itemType == GET_ITEM_TYPE_BGM ? downloadFileName : MasterDao::SetPathUrl(downloadFileName);
}
