#include "framework/store/TXPermanentData.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include "framework/Crypt.h"
#include "framework/Debug.h"
#include "framework/TXAppConfig.h"
#include "framework/account/Identity.h"
#include "platform/data/Crypto.h"
#include "platform/data/Json.h"
#include "platform/data/Text.h"
#include "platform/io/Prefs.h"

namespace Tarnix {
namespace {

constexpr char CONTENT_DATA_PREFIX[] = "TXPD";
/// The stored keys of all free keys, as a JSON array that is not enciphered.
constexpr char CONTENT_MANAGED_KEY[] = "TXPDCMK";
constexpr std::array kFixedKeys{"UID", "INSTALL_TOKEN", "PRIVATE_CODE", "AES_KEY", "POLICY_VERSION"};

/// The values read or written, for as long as the stored settings they came from are the ones open.
std::unordered_map<std::string, std::string>& Cache() {
    static std::unordered_map<std::string, std::string> values;
    static int generation = Prefs::Generation();
    if (const int now = Prefs::Generation(); now != generation) {
        values.clear();
        generation = now;
    }
    return values;
}

TXPermanentData::BackupHook backupHook;

std::string StoredKey(const std::string& key) {
    return CONTENT_DATA_PREFIX + key;
}

std::string StoredKey(TXPermanentData::KEY key) {
    return kFixedKeys.at(static_cast<size_t>(key));
}

bool Has(const std::string& storedKey) {
    return Cache().contains(storedKey) || Prefs::HasKey(storedKey);
}

/// A damaged value reads as empty.
std::string Read(const std::string& storedKey) {
    auto& cache = Cache();
    if (auto cached = cache.find(storedKey); cached != cache.end()) return cached->second;
    if (!Prefs::HasKey(storedKey)) return "";
    try {
        return cache[storedKey] =
                   Crypt::DecryptBase64AES(Prefs::GetString(storedKey), TXAppConfig::PERMANENT_DATA_DEFAULT_IV());
    } catch (const CryptoError&) {
        return "";
    }
}

void Write(const std::string& storedKey, const std::string& value) {
    Prefs::SetString(storedKey, Crypt::EncryptAESBase64(value, TXAppConfig::PERMANENT_DATA_DEFAULT_IV()));
    Cache()[storedKey] = value;
}

std::vector<std::string> ReadKeyList() {
    try {
        return Json::Parse(Prefs::GetString(CONTENT_MANAGED_KEY, "[]")).To<std::vector<std::string>>();
    } catch (const JsonError&) {
        return {};
    }
}

/// False, with the log line, for an absent value.
bool IsPresent(const std::string& storedKey, const std::optional<std::string>& value) {
    if (!value) Debug::Log("TXPermanentDataにnullは登録できません!!!! KEY=" + storedKey);
    return value.has_value();
}

void WriteKeyList(const std::vector<std::string>& storedKeys) {
    Prefs::SetString(CONTENT_MANAGED_KEY, Json(storedKeys).Dump());
}

}  // namespace

void TXPermanentDataCore::SetData(TXPermanentData::KEY key, const std::optional<std::string>& value) {
    if (IsPresent(StoredKey(key), value) && *value != Read(StoredKey(key))) Write(StoredKey(key), *value);
}

namespace TXPermanentData {

std::string GetData(const std::string& key) {
    return Read(StoredKey(key));
}

std::string GetData(KEY key) {
    return Read(StoredKey(key));
}

void SetData(const std::string& key, const std::optional<std::string>& value) {
    if (backupHook) backupHook(key, value);
    const std::string storedKey = StoredKey(key);
    if (!IsPresent(storedKey, value) || *value == Read(storedKey)) return;
    if (!Has(storedKey)) {
        std::vector<std::string> storedKeys = ReadKeyList();
        storedKeys.push_back(storedKey);
        WriteKeyList(storedKeys);
    }
    Write(storedKey, *value);
}

std::optional<std::vector<std::string>> GetDataArray(const std::string& key) {
    const std::string joined = GetData(key);
    if (joined.empty()) return std::nullopt;
    return Text::Split(joined, ',');
}

void SetDataArray(const std::string& key, const std::vector<std::string>& array) {
    SetData(key, Text::Join(array, ","));
}

bool HasKey(const std::string& key) {
    return Has(StoredKey(key));
}

bool HasKey(KEY key) {
    return Has(StoredKey(key));
}

bool HasKeyAndNullOrEmptyCheck(const std::string& key) {
    return !GetData(key).empty();
}

bool HasKeyAndNullOrEmptyCheck(KEY key) {
    return !GetData(key).empty();
}

void Delete(const std::string& key) {
    const std::string storedKey = StoredKey(key);
    Prefs::DeleteKey(storedKey);
    Cache().erase(storedKey);
    std::vector<std::string> storedKeys = ReadKeyList();
    if (std::erase(storedKeys, storedKey) > 0) WriteKeyList(storedKeys);
}

void DeleteAll() {
    for (const char* storedKey : kFixedKeys) Prefs::DeleteKey(storedKey);
    for (const std::string& storedKey : ReadKeyList()) Prefs::DeleteKey(storedKey);
    Prefs::DeleteKey(CONTENT_MANAGED_KEY);
    Cache().clear();
    Identity::Forget();
}

bool HasAcceptedTerms() {
    return HasKeyAndNullOrEmptyCheck("POLICY_VERSION");
}

void SetBackupHook(BackupHook hook) {
    backupHook = std::move(hook);
}

}  // namespace TXPermanentData
}  // namespace Tarnix
