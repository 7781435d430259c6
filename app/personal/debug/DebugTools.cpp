#include "app/personal/debug/DebugTools.h"

#include <string_view>

#include "app/core/Message.h"
#include "app/core/SessionData.h"
#include "app/core/links/ShortCutStoryHelper.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/services/LocalPushHelper.h"
#include "app/core/utility/DeviceInfo.h"
#include "app/core/utility/EncryptUtility.h"
#include "app/core/utility/FileUtility.h"
#include "app/data/UserDao.h"
#include "app/data/home/HomeDao.h"
#include "app/personal/PersonalKeys.h"
#include "app/personal/debug/DebugMessage.h"
#include "engine/player/debug/PackageManager.h"
#include "framework/account/Identity.h"
#include "framework/device/TXPlugin.h"
#include "framework/store/TXPermanentData.h"
#include "platform/core/Runtime.h"
#include "platform/data/Format.h"
#include "platform/io/Files.h"
#include "platform/io/Prefs.h"

using namespace SessionDataKey;
namespace Permanent = Tarnix::TXPermanentData;

namespace DebugTools {

namespace {

constexpr const char* kShopTabNames[] = {"SUBSCRIBE",         "POINT",   "HEART",         "UNLIMITED_TICKET",
                                         "SUBSCRIBE_HISTORY", "HISTORY", "HEART_HISTORY", "UNLIMITED_HISTORY"};
constexpr int kPushIds[] = {99, 98, 97, 96, 95};

std::string Flag(bool flag) {
    return flag ? "True" : "False";
}

}  // namespace

std::string Uid() {
    return EncryptUtility::Decode(Permanent::GetData(Permanent::KEY::UID)).value_or("");
}

std::string MaskedUid(const std::string& uid) {
    const size_t shown = std::min<size_t>(4, uid.size());
    return std::string(uid.size() - shown, '*') + uid.substr(uid.size() - shown);
}

TaskOf<bool> IsDebugReader() {
    auto reply = std::make_shared<std::optional<Json>>();
    auto isDone = std::make_shared<bool>(false);
    CommonWebRequest::AsynchronousAPI(kDebugApi, {{"debug_type", 0}}, {},
                                      [reply, isDone](const std::optional<Json>& data) {
                                          *reply = data;
                                          *isDone = true;
                                      });
    while (!*isDone) co_await NextFrame();
    const bool isDebug = *reply && (**reply)["is_debug"].IsBool() && (**reply)["is_debug"].AsBool();
    TellDebugReader(isDebug);
    co_return isDebug;
}

void TellDebugReader(bool isDebug) {
    ScriptEngine::PackageManager::Allow(isDebug);
}

void DeleteStore() {
    Prefs::DeleteAll();
    // The identity's own copy is part of the stored settings: kept, it would bring the old reader back.
    Tarnix::Identity::Forget();
}

void DeleteFiles() {
    FileUtility::AllDeleteDirectory();
}

void DeleteBackup() {
    FileUtility::DeleteDirectory(Files::Path(Tarnix::TXPlugin::GetPersistentDataPath()) / "Data");
}

void ResetThenQuit(const std::function<void()>& reset) {
    reset();
    Runtime::RequestQuit();
}

void ReservePush(int seconds) {
    switch (seconds) {
        case 10:
            // Two gestures and a sparkle, as they are: the text as first written had each gesture broken into a
            // letter and a digit ("Ὁ6 Ὁ5"), a corrupted text that the reader would see as such.
            LocalPushHelper::ReserveLocalPush(
                UserDao::firstName + "さんへ　10秒ご：ローカルPUSHテスト\U0001F646\U0001F645 ✨", 10, 99);
            break;
        case 60: LocalPushHelper::ReserveLocalPush(Message::LocalPushFiveDaysLeft, 60, 96); break;
        case 180: LocalPushHelper::ReserveLocalPush(Message::LocalPushNineDaysLeft, 180, 97); break;
        default:
            LocalPushHelper::ReserveLocalPush(Message::LocalPushFifteenDaysLeft, 300, 98);
            LocalPushHelper::ReserveLocalPush(Message::LocalPushTwentyDaysLeft, 300, 95);
    }
}

void CancelPushes() {
    for (const int id : kPushIds) LocalPushHelper::CancelLocalPush(id);
}

std::string Page(int type, bool isShort) {
    std::string text;
    const auto line = [&text](const std::string& label, const std::string& value) {
        text += label + " : " + value + "\n\n";
    };
    switch (type) {
        case DEVIVEINFO: {
            using namespace Tarnix::TXPlugin;
            const Files::Path data(GetPersistentDataPath());
            line("UID", MaskedUid(Uid()));
            line("F-name", UserDao::firstName);
            line("L-name", UserDao::lastName);
            line("Point", std::to_string(UserDao::TotalPoint()));
            line("AppliVer.", GetAppliVersion());
            line("Model", GetModel());
            line("OSVersion", GetOSVersion());
            line("Carrier", GetNetworkCarrier());
            line("PlatformID", std::to_string(GetPlatformID()));
            line("SaveFileSize", DeviceInfo::GetDeviceSaveMaterialSize(data));
            line("Time", DeviceInfo::DeviceTime());
            line("ConnectType", std::to_string(DeviceInfo::ConnectType()));
            line("DataPath", data.string());
            line("PushToken", Flag(!GetPushToken().empty()));
            line("TimeZone", GetTimeZone());
            line("Country", DeviceInfo::Country());
            line("Language", DeviceInfo::Language());
            line("Push", Flag(DeviceInfo::PushNotificationSettings()));
            line("QdaqQID", GetQdaqQID());
            line("OldQID", GetOldQID());
            break;
        }
        case SESSION:
            line("TITLE_ID", std::to_string(SessionData::Get(TITLE_ID)));
            line("SCRIPT_ID", SessionData::Get(SCRIPT_ID));
            line("SCORE", std::to_string(SessionData::Get(SCORE)));
            line("BRANCH_SCORE", std::to_string(SessionData::Get(BRANCH_SCORE)));
            line("TOTAL_MAX_SCORE", std::to_string(SessionData::Get(TOTAL_MAX_SCORE)));
            line("GSTORY_ID", std::to_string(SessionData::Get(GSTORY_ID)));
            line("CHAPTER_ID", std::to_string(SessionData::Get(CHAPTER_ID)));
            line("TITLE_SCENE_TITLE_ID", std::to_string(SessionData::Get(TITLE_SCENE_TITLE_ID)));
            line("SHOP_POPUP_TAB",
                 kShopTabNames[static_cast<int>(SessionData::Get(SHOP_POPUP_TAB, ShopPopupTab::POINT))]);
            line("RECOMMEND_POPUP_FLAG", std::to_string(SessionData::Get(RECOMMEND_POPUP_FLAG)));
            line("REVIEW_POPUP_FLAG", std::to_string(SessionData::Get(REVIEW_POPUP_FLAG)));
            line("RECOMMEND_POPUP_FLAG", std::to_string(SessionData::Get(RECOMMEND_POPUP_FLAG)));
            line("NEXT_POPUP_FLAG", std::to_string(SessionData::Get(NEXT_POPUP_FLAG)));
            line("GSTORY_POPUP_FLAG", std::to_string(SessionData::Get(GSTORY_POPUP_FLAG)));
            line("RETURN_SCENE_NAME", ToString(SessionData::Get(SCENE_NAME, SceneName::TopScene)));
            line("NEXT_SCENE_NAME", ToString(SessionData::Get(NEXT_SCENE_NAME, SceneName::TopScene)));
            line("MOVIE_URL", SessionData::Get(MOVIE_URL));
            line("MOVIE_RETURN_SCENE", ToString(SessionData::Get(MOVIE_RETURN_SCENE, SceneName::TopScene)));
            if (isShort) break;
            line("FOOTER_CHALLENGE_BADGE_FLAG", Flag(SessionData::Get(FOOTER_CHALLENGE_BADGE_FLAG)));
            line("FOOTER_CHALLENGE_CLEAR_COUNT", std::to_string(SessionData::Get(FOOTER_CHALLENGE_CLEAR_COUNT)));
            line("FOOTER_GACHA_FREE_FLAG", Flag(SessionData::Get(FOOTER_GACHA_FREE_FLAG)));
            line("APPLE_USER_ID", SessionData::Get(APPLE_USER_ID));
            line("APPLE_EMAIL", SessionData::Get(APPLE_EMAIL));
            line("APPLE_FULLNAME", SessionData::Get(APPLE_FULLNAME));
            line("APPLE_IDENTITY_TOKEN", Flag(!SessionData::Get(APPLE_IDENTITY_TOKEN).empty()));
            break;
        case PREFS: {
            line("UID", MaskedUid(Uid()));
            // The secrets are there or not; their values are never shown.
            line("INSTALL_TOKEN", Flag(!Permanent::GetData(Permanent::KEY::INSTALL_TOKEN).empty()));
            line("PRIVATE_CODE", Flag(!Permanent::GetData(Permanent::KEY::PRIVATE_CODE).empty()));
            line("AES_KEY", Flag(!Permanent::GetData(Permanent::KEY::AES_KEY).empty()));
            for (const char* key :
                 {"BOOKSHELF_SELECT_TAB", "POLICY_VERSION", "BIRTHDAY_CAUTION_POPUP_FLAG", "RECCOMEND_DATA",
                  "RECCOMEND_NOT_BUY_DATA", "TITLE_SEARCH_WORD", "STORY_CLEAR_COUNT", "NEW_DISPLAY_NEWS",
                  "NEW_DISPLAY_ENQUETE", "BULK_DOWNLOAD_DATA", "SUBSCRIPTION_MONTH_CHECK",
                  "NEW_SUBSCRIPTION_MONTH_CHECK", "FIRST_PURCHASED_FLAG", "FIRST_PURCHASED_SUBSCRIBE_FLAG",
                  "FIRST_PURCHASED_NEW_SUBSCRIBE_FLAG", "BOOKSHELF_SELECT_TAB"}) {
                if (isShort && std::string_view(key) == "FIRST_PURCHASED_NEW_SUBSCRIBE_FLAG") continue;
                line(key, Permanent::GetData(key));
            }
            if (HomeDao::mStartupPopupDao) {
                for (const auto& entry : HomeDao::mStartupPopupDao->GetDtoList()) {
                    const std::string key = Format("STARTUP_POPUP_DATA_{0}", entry->startupPopupId);
                    line(key, Permanent::GetData(key));
                }
            }
            if (!isShort) {
                line("CHALLENGE_START_DATE", Permanent::GetData("CHALLENGE_START_DATE"));
                line("FREE_GACHA_START_DATE", Permanent::GetData("FREE_GACHA_START_DATE"));
            }
            line("PREFS_SAVE_JSON_FILE_REMAKE_FLAG", Permanent::GetData("PREFS_SAVE_JSON_FILE_REMAKE_FLAG"));
            break;
        }
        case GACHARESULT: text = SessionData::Get(DEBUG_GCHA_RESULT) + "\n"; break;
        default: break;
    }
    return text;
}

}  // namespace DebugTools
