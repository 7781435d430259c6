// The values that survive a restart, each enciphered in the stored settings: the reader's identity under fixed keys,
// and whatever the screens keep under free keys. An absent key reads as the empty text. Main thread only.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Tarnix::TXPermanentData {

/// `POLICY_VERSION` is not the free key of that name, which holds the accepted terms version.
enum class KEY { UID, INSTALL_TOKEN, PRIVATE_CODE, AES_KEY, POLICY_VERSION };

std::string GetData(const std::string& key);
std::string GetData(KEY key);
/// An absent value is refused, with a log line, and stores nothing; the backup still hears of it.
void SetData(const std::string& key, const std::optional<std::string>& value);

// Items are joined with commas, unescaped. An empty or absent value reads as none, so a list of one empty item
// cannot be told from no list.
std::optional<std::vector<std::string>> GetDataArray(const std::string& key);
void SetDataArray(const std::string& key, const std::vector<std::string>& array);

bool HasKey(const std::string& key);
bool HasKey(KEY key);
/// Whether the key is there and its value is not empty.
bool HasKeyAndNullOrEmptyCheck(const std::string& key);
bool HasKeyAndNullOrEmptyCheck(KEY key);

void Delete(const std::string& key);
/// The identity's own copy goes too. Stored settings that are kept outside this store stay.
void DeleteAll();

/// Until then no id of the device may be sent anywhere.
bool HasAcceptedTerms();

/// The app's settings backup. It is told of every `SetData` before the store changes, also of an unchanged or an
/// absent value.
using BackupHook = std::function<void(const std::string& key, const std::optional<std::string>& value)>;
void SetBackupHook(BackupHook hook);

}  // namespace Tarnix::TXPermanentData

namespace Tarnix::TXPermanentDataCore {

/// For registration, account transfer and the restore from the backup. The backup hook is not told. An absent value
/// is refused as for free keys.
void SetData(TXPermanentData::KEY key, const std::optional<std::string>& value);

}  // namespace Tarnix::TXPermanentDataCore
