// The settings backup, the file "Data/rsp": the reader's identity and the keys of `PrefsDataKey::SavePrefsKeyList`.
// When the stored settings are lost and the files are not, the start scene brings the account back from it.
// Scrambling hides nothing, so only the file's owner may read it. A write that fails is dropped.
#pragma once

#include <optional>
#include <string_view>

#include "platform/data/Json.h"
#include "platform/io/Files.h"

namespace PrefsSaveJsonData {

/// "Data/`fileName`" in the persistent folder, or "Data/`saveDirectry`/`fileName`"; the folder is made.
Files::Path GetFilePath(std::string_view fileName = "rsp", std::string_view saveDirectry = {});
/// Nothing when the file is missing or damaged.
std::optional<Json> Load();
/// Whether there is a file that cannot be read.
bool IsDamaged();
/// The permanent store's backup hook. Keys that are not on the list are ignored. An absent value, which the store
/// refuses, leaves the key's member as it was.
void Save(const std::string& key, const std::optional<std::string>& value);
/// Writes the first backup of an account that has none.
void SaveFirst();
/// Puts all that the backup holds back into the permanent store.
void DeleteUidSave(const Json& backup);
/// Writes the backup anew, without the keys that are not on the list.
void RemakeJsonFIle(const Json& backup);
/// Deletes its folder, so that the next start restores nothing.
void Delete();

}  // namespace PrefsSaveJsonData
