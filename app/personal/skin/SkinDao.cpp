#include "app/personal/skin/SkinDao.h"

#include <algorithm>
#include <memory>
#include <string>

#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/data/MasterDao.h"
#include "app/data/Reply.h"
#include "app/personal/PersonalPaths.h"
#include "framework/Debug.h"

namespace {

// The name, the picture and the colour are texts: anything else, null too, is a damaged record.
std::string TextAt(const Json& row, std::string_view key) {
    if (!row.At(key).IsString()) throw JsonError(std::string(key) + " is not a text");
    return row.At(key).AsString();
}

}  // namespace

void SkinDto::Read(const Json& row) {
    row.Required("m_skin_id", skinId);
    name = TextAt(row, "name");
    imgFileName = TextAt(row, "image_file_name");
    menuColor = TextAt(row, "menu_color");
    row.Required("sort_number", sortNo);
}

// The content host and the path as it came, with no check of the path.
std::string SkinDto::ImgFileName() const {
    return MasterDao::mSrcDomain + imgFileName;
}

const std::vector<SkinDto>& SkinDao::SkinList() {
    if (!isDone) Debug::LogError("SkinDaoへのアクセスはUsing後!!");
    return skinList;
}

TaskOf<bool> SkinDao::Using() {
    isDone = false;
    skinList.clear();
    const std::optional<Json> reply = co_await CommonWebRequest::Api(KestleConfig::API_SKIN, Json::Object());
    if (!reply) co_return false;
    // An empty reply ends the fetch here: nothing to show, and the list is not taken as fetched.
    if (reply->IsString() && reply->AsString().empty()) co_return false;
    // A reply that cannot be read, one that is no object too, leads back to the start.
    auto list = std::make_shared<std::vector<SkinDto>>();
    if (!co_await ReadReplyOrRestart(reply, [list](const Json& data) {
            if (!data.IsObject()) throw JsonError("The skins' reply is not an object");
            const Json& skins = data["skin"];
            if (!skins.IsObject()) return;
            for (const auto& [key, record] : skins.Members()) list->emplace_back().Read(record);
        })) {
        co_return false;
    }
    skinList = std::move(*list);
    co_return isDone = true;
}
