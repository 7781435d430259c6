#include "app/core/store/PrefsSaveJsonData.h"

#include <algorithm>

#include "app/core/config/PrefsDataKey.h"
#include "app/core/utility/EncryptUtility.h"
#include "app/core/utility/FileUtility.h"
#include "framework/Debug.h"
#include "framework/device/TXPlugin.h"
#include "framework/store/TXPermanentData.h"
#include "platform/io/Prefs.h"

using namespace Tarnix;

namespace PrefsSaveJsonData {
namespace {

using TXPermanentData::KEY;

constexpr int64_t kMostFileBytes = 4 << 20;

constexpr std::pair<const char*, KEY> kAccountKeys[] = {{"UID", KEY::UID},
                                                        {"AES_KEY", KEY::AES_KEY},
                                                        {"INSTALL_TOKEN", KEY::INSTALL_TOKEN},
                                                        {"PRIVATE_CODE", KEY::PRIVATE_CODE}};

bool IsListed(std::string_view key) {
    return std::ranges::count(PrefsDataKey::SavePrefsKeyList, key) > 0;
}

void WriteWithAccount(Json backup) {
    for (const auto& [name, key] : kAccountKeys) backup.Set(name, TXPermanentData::GetData(key));
    try {
        Files::Write(GetFilePath(), EncryptUtility::Encode(backup.Dump()), Files::Access::Private);
    } catch (const FileError& error) {
        Debug::LogException(error);
    }
}

}  // namespace

// The folder is made whenever the path is asked for, for a read as well.
Files::Path GetFilePath(std::string_view fileName, std::string_view saveDirectry) {
    Files::Path folder = Files::Path(TXPlugin::GetPersistentDataPath()) / "Data";
    if (!saveDirectry.empty()) folder /= saveDirectry;
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder / fileName;
}

std::optional<Json> Load() {
    const auto scrambled = Files::TryRead(GetFilePath(), kMostFileBytes);
    const auto text = scrambled ? EncryptUtility::Decode(*scrambled) : std::nullopt;
    const auto backup = text ? Json::TryParse(*text) : std::nullopt;
    return backup && backup->IsObject() ? backup : std::nullopt;
}

bool IsDamaged() {
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(GetFilePath(), ignored)) && !Load();
}

void Save(const std::string& key, const std::optional<std::string>& value) {
    if (!IsListed(key)) return;
    Json backup = Load().value_or(Json());
    // Not set to null for an absent value: the store keeps what it held, and a restore skips a null member, so the
    // value would be lost with the stored settings.
    if (value) backup.Set(key, *value);
    WriteWithAccount(std::move(backup));
}

void SaveFirst() {
    using namespace PrefsDataKey;
    Json backup = Load().value_or(Json());
    for (const char* key :
         {POLICY_VERSION, SUBSCRIPTION_MONTH_CHECK, NEW_SUBSCRIPTION_MONTH_CHECK, BULK_DOWNLOAD_DATA}) {
        if (TXPermanentData::HasKeyAndNullOrEmptyCheck(key)) backup.Set(key, TXPermanentData::GetData(key));
    }
    WriteWithAccount(std::move(backup));
}

void DeleteUidSave(const Json& backup) {
    // All or nothing: the start that finds the account key restores no more, so a kill must not leave half of it.
    const Prefs::Batch together;
    Json others = backup;
    for (const auto& [name, key] : kAccountKeys) {
        if (backup[name].HasValue()) TXPermanentDataCore::SetData(key, backup[name].ToString());
        others.Remove(name);
    }
    for (const auto& [key, value] : others.Members()) {
        if (value.HasValue()) TXPermanentData::SetData(key, value.ToString());
    }
}

void RemakeJsonFIle(const Json& backup) {
    Json kept;
    for (const auto& [key, value] : backup.Members()) {
        if (IsListed(key)) kept.Set(key, value.ToString());
    }
    WriteWithAccount(std::move(kept));
}

void Delete() {
    FileUtility::DeleteDirectory(GetFilePath().parent_path());
}

}  // namespace PrefsSaveJsonData
