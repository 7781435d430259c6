// The stories whose detail the reader opened last, oldest first. The home screen's recommendations go by them.
#pragma once

#include "app/core/config/PrefsDataKey.h"
#include "app/core/store/PrefsCustomData.h"

namespace ReccomendData {

inline constexpr int kMostStories = 25;

inline std::vector<int> Get() {
    return PrefsCustomData::Get(PrefsDataKey::RECCOMEND_DATA);
}

inline void Set(int gstoryId) {
    PrefsCustomData::Set(PrefsDataKey::RECCOMEND_DATA, gstoryId, kMostStories);
}

inline void Remove(int gstoryId) {
    PrefsCustomData::Remove(PrefsDataKey::RECCOMEND_DATA, gstoryId);
}

}  // namespace ReccomendData
