// What one scene hands to the next. It lives in memory only, and the start scene empties it.
// A key knows its value's type, so a read or a write with another type does not compile through it.
//
//     SessionData::Set(SessionDataKey::TITLE_SCENE_TITLE_ID, titleId);
//     int gstoryId = SessionData::Get(SessionDataKey::GSTORY_ID);
#pragma once

#include <any>
#include <map>
#include <type_traits>

#include "app/core/SessionDataKey.h"

class SessionData {
public:
    template <class T>
    static void Set(SessionKey<T> key, std::type_identity_t<T> data) {
        dataMap_[key.name] = std::move(data);
    }

    /// A value of another type than asked for, as one key named twice with two types would leave, reads as absent,
    /// and is reported.
    template <class T>
    static T Get(SessionKey<T> key, std::type_identity_t<T> defaultValue = {}) {
        const auto entry = dataMap_.find(key.name);
        if (entry == dataMap_.end()) return defaultValue;
        if (const T* value = std::any_cast<T>(&entry->second)) return *value;
        ReportOtherType(key.name);
        return defaultValue;
    }

    /// Reads a mark that acts once, and forgets it.
    template <class T>
    static T Take(SessionKey<T> key) {
        T value = Get(key);
        Delete(key);
        return value;
    }

    /// The stored list or map itself, made if need be. Do not keep the reference.
    template <class T>
    static T& Edit(SessionKey<T> key) {
        return std::any_cast<T&>(dataMap_.try_emplace(key.name, T{}).first->second);
    }

    template <class T>
    static bool Has(SessionKey<T> key) {
        return dataMap_.contains(key.name);
    }

    template <class... T>
    static void Delete(SessionKey<T>... keys) {
        (dataMap_.erase(keys.name), ...);
    }

    static void DeleteAll() { dataMap_.clear(); }
    /// Forgets the script last played, before the keys of the next are stored.
    static void ScenarioSessionDataClear();

private:
    static void ReportOtherType(std::string_view name);

    static inline std::map<std::string_view, std::any> dataMap_;
};
