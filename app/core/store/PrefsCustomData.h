// Lists of ids in the permanent store, oldest first, such as the stories lately opened.
#pragma once

#include <string>
#include <vector>

namespace PrefsCustomData {

/// A damaged list is deleted, and gives the ids before the damage.
std::vector<int> Get(const std::string& prefskey);
/// Makes `id` the newest. A full list drops its oldest; 0 is no limit.
void Set(const std::string& key, int id, int saveMaxcount);
void Remove(const std::string& key, int id);
bool IsCheckData(const std::string& prefskey, int id);
void SavePrefsCsvFormat(const std::string& key, const std::vector<std::string>& list);

}  // namespace PrefsCustomData
