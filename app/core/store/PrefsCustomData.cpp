/*
 * Each list is stored as one comma-separated text under its key. `Set` and `Remove` read the
 * pieces, change them as text and write the whole list back, while `Get` turns them into numbers.
 * A missing list counts as empty throughout.
 */
#include "app/core/store/PrefsCustomData.h"

#include <algorithm>

#include "app/core/utility/StringUtility.h"
#include "framework/store/TXPermanentData.h"
#include "platform/data/Text.h"

using namespace Tarnix;

namespace {

// Compares text, so it finds ids in the plain form that `Set` writes.
bool EraseFirst(std::vector<std::string>& list, int id) {
    const auto found = std::ranges::find(list, std::to_string(id));
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

}  // namespace

std::vector<int> PrefsCustomData::Get(const std::string& prefskey) {
    std::vector<int> ids;
    for (const std::string& piece : TXPermanentData::GetDataArray(prefskey).value_or(std::vector<std::string>())) {
        const auto id = Text::TryParseInt(piece);
        if (!id) {
            // The stored list goes as a whole, though the ids read before the bad piece are still
            // returned.
            TXPermanentData::Delete(prefskey);
            break;
        }
        ids.push_back(*id);
    }
    return ids;
}

void PrefsCustomData::Set(const std::string& key, int id, int saveMaxcount) {
    std::vector<std::string> list = TXPermanentData::GetDataArray(key).value_or(std::vector<std::string>());
    // Erased before the size is checked, so that renewing an id costs no other its place. With a
    // limit of 3, setting 5 in "5,8,9" gives "8,9,5", and then setting 4 gives "9,5,4".
    EraseFirst(list, id);
    if (saveMaxcount > 0 && std::ssize(list) >= saveMaxcount) list.erase(list.begin());
    list.push_back(std::to_string(id));
    SavePrefsCsvFormat(key, list);
}

void PrefsCustomData::Remove(const std::string& key, int id) {
    std::vector<std::string> list = TXPermanentData::GetDataArray(key).value_or(std::vector<std::string>());
    // Nothing is written when the id was not in the list.
    if (EraseFirst(list, id)) SavePrefsCsvFormat(key, list);
}

bool PrefsCustomData::IsCheckData(const std::string& prefskey, int id) {
    // Reads through `Get`, so even this check deletes a damaged list.
    return std::ranges::count(Get(prefskey), id) > 0;
}

void PrefsCustomData::SavePrefsCsvFormat(const std::string& key, const std::vector<std::string>& list) {
    TXPermanentData::SetData(key, StringUtility::AddParamEndOfStringWithDelimiter({}, list, ","));
}
