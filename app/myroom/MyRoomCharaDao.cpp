#include "app/myroom/MyRoomCharaDao.h"

#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/data/MasterDao.h"
#include "app/myroom/MyRoomPaths.h"
#include "app/myroom/MyRoomRecordFields.h"
#include "framework/Debug.h"

using MyRoomRecordFields::NullableText;
using MyRoomRecordFields::Number;

void MyRoomCharaDto::Read(const Json& row) {
    if (row.IsNull()) return;
    titleId = Number(row, "m_title_id");
    charaId = Number(row, "m_chara_id");
    getItemId = Number(row, "m_get_item_id");
    exchangeGetItemId = Number(row, "m_exchange_get_item_id");
    exchangeFlag = Number(row, "exchange_flag");
    point = Number(row, "point");
    imageFilePath = NullableText(row, "img");
    releaseFlag = Number(row, "release_flag");
    activeFlag = Number(row, "active_flag");
    compelMessageFlag = Number(row, "compel_message_flag");
    getDate = NullableText(row, "get_date");
    sortNumber = Number(row, "sort_number");
    isStoryFlag = Number(row, "is_story_flag");
    level = Number(row, "level");
    totalScore = Number(row, "total_score");
    liteFlag = Number(row, "lite_flag");
}

std::string MyRoomCharaDto::ImageFilePath() const {
    if (!imageFilePath || imageFilePath->find("UNKNOWN") != std::string::npos) return "";
    return MasterDao::SetPathUrl(*imageFilePath);
}

Task MyRoomCharaListDao::Using() {
    if (isDone) co_return;
    const std::optional<Json> reply = co_await CommonWebRequest::Api(KestleConfig::API_MYROOM_CHARA_LIST);
    if (!reply) co_return;
    isDone = true;
    if (!reply->IsObject()) co_return;
    try {
        const Json& list = (*reply)["chara_list"];
        if (list.IsArray()) {
            charaList.clear();
            for (const Json& row : list.Items()) charaList.push_back(row.To<MyRoomCharaDto>());
        }
        (*reply).Optional("myroom_key_count", myroomKeyCount);
    } catch (const JsonError& error) {
        Debug::LogError("データ取得失敗（インターフェースが異なる）");
        Debug::LogException(error);
    }
}

const std::vector<MyRoomCharaDto>& MyRoomCharaListDao::CharaList() {
    if (!isDone) Debug::LogError("DaoへのアクセスはUsing後!!");
    return charaList;
}

Task MyRoomCharaReleaseDao::Using(Json sendDic) {
    if (isDone) co_return;
    // Kept from an earlier release, a 1 would let a call that failed pass for a key used: a failure reported as
    // success. So a failed call reads as no use.
    useResult = 0;
    const std::optional<Json> reply =
        co_await CommonWebRequest::Api(KestleConfig::API_MYROOM_CHARA_RELEASE, std::move(sendDic));
    if (!reply) co_return;
    isDone = true;
    if (!reply->IsObject()) co_return;
    try {
        reply->Optional("use_result", useResult);
        reply->Optional("myroom_key_count", myroomKeyCount);
    } catch (const JsonError& error) {
        Debug::LogException(error);
    }
}

TaskOf<bool> MyRoomSettingDao::Using(std::string url, Json sendDic) {
    // As with the key: a 1 kept from the last setting would let a call that failed pass for a setting stored (the
    // closet would close and reload as if it were), a failure reported as success.
    settingResult = 0;
    const std::optional<Json> reply = co_await CommonWebRequest::Api(url, std::move(sendDic));
    if (!reply) co_return false;
    isDone = true;
    if (reply->IsObject()) {
        try {
            reply->Optional("setting_result", settingResult);
        } catch (const JsonError& error) {
            Debug::LogException(error);
        }
    }
    co_return settingResult == 1;
}

int MyRoomSettingDao::SettingResult() {
    if (!isDone) Debug::LogError("MasterDaoへのアクセスはUsing後!!");
    return settingResult;
}
