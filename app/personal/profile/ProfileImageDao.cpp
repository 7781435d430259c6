#include "app/personal/profile/ProfileImageDao.h"

#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/data/MasterDao.h"
#include "app/data/Row.h"
#include "app/personal/PersonalPaths.h"
#include "framework/Debug.h"

namespace {

// A record read from anything but an object keeps its defaults.
template <class Dto>
void ReadList(const Json& data, std::string_view key, std::vector<Dto>& list) {
    const Json& rows = data[key];
    if (!rows.IsArray()) return;
    for (const Json& row : rows.Items()) {
        if (!row.IsObject()) throw JsonError("not an object");
        Dto dto;
        dto.Read(row);
        list.push_back(std::move(dto));
    }
}

}  // namespace

void AcquiedListDto::Read(const Json& row) {
    for (const char* key :
         {"m_profile_image_id", "m_get_item_id", "title_id", "name", "caption", "image_url", "new_flag"}) {
        (void)row.At(key);  // a missing key stops the list
    }
    mProfileImageId = row.Get<int>("m_profile_image_id", 0);
    mGetItemId = row.Get<int>("m_get_item_id", 0);
    titleId = row.Get<int>("title_id", 0);
    RequiredText(row, "name", name);
    RequiredText(row, "caption", caption);
    RequiredText(row, "image_url", imageUrl);
    newFlag = row.Get<int>("new_flag", 0);
}

std::string AcquiedListDto::ImageUrl() const {
    return MasterDao::SetPathUrl(imageUrl.value_or(""));
}

void UnAcquiedListDto::Read(const Json& row) {
    for (const char* key :
         {"m_get_item_id", "m_exchange_get_item_id", "title_id", "name", "caption", "image_url", "point", "new_flag"}) {
        (void)row.At(key);
    }
    mGetItemId = row.Get<int>("m_get_item_id", 0);
    mExchangeGetItemId = row.Get<int>("m_exchange_get_item_id", 0);
    titleId = row.Get<int>("title_id", 0);
    RequiredText(row, "name", name);
    RequiredText(row, "caption", caption);
    RequiredText(row, "image_url", imageUrl);
    point = row.Get<int>("point", 0);
    newFlag = row.Get<int>("new_flag", 0);
}

std::string UnAcquiedListDto::ImageUrl() const {
    return MasterDao::SetPathUrl(imageUrl.value_or(""));
}

Task ProfileImageDao::Using(Json sendDic, Action callback) {
    if (isDone) co_return;
    acquiredList.clear();
    unacquiredList.clear();
    const std::optional<Json> reply =
        co_await CommonWebRequest::Api(KestleConfig::API_PROFILE_IMAGE_LIST, std::move(sendDic), true, callback);
    if (!reply) co_return;
    if (reply->IsObject()) {
        try {
            ReadList(*reply, "acquired_list", acquiredList);
            ReadList(*reply, "unacquired_list", unacquiredList);
        } catch (const JsonError& error) {
            Debug::LogError("データ取得失敗（インターフェースが異なる）");
            Debug::LogException(error);
        }
    }
    isDone = true;
}
