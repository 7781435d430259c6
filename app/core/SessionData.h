// What one scene hands to the next. It lives in memory only, and the start scene empties it.
// A key knows its value's type, so a read or a write with another type does not compile through it.
//
//     SessionData::Set(SessionDataKey::TITLE_SCENE_TITLE_ID, titleId);
//     int gstoryId = SessionData::Get(SessionDataKey::GSTORY_ID);
#pragma once

#include <any>
#include <map>
#include <memory>
#include <type_traits>

#include "app/core/SessionDataKey.h"

class SessionData {
public:
    /// Keeps a value of its own: a later change of the writer's variable is not seen.
    template <class T>
    static void Set(SessionKey<T> key, std::type_identity_t<T> data) {
        dataMap_[key.name] = std::make_shared<T>(std::move(data));
    }

    /// Keeps `data` itself, shared with its writer: a list or map that the writer changes afterwards is read as it
    /// stands then. A null one reads as absent.
    template <class T>
    static void Set(SessionKey<T> key, std::shared_ptr<std::type_identity_t<T>> data) {
        dataMap_[key.name] = std::move(data);
    }

    /// A value of another type than asked for, as one key named twice with two types would leave, reads as absent,
    /// and is reported.
    template <class T>
    static T Get(SessionKey<T> key, std::type_identity_t<T> defaultValue = {}) {
        const auto entry = dataMap_.find(key.name);
        if (entry == dataMap_.end()) return defaultValue;
        if (const auto* value = std::any_cast<std::shared_ptr<T>>(&entry->second)) {
            return *value ? **value : defaultValue;
        }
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
        auto& held =
            std::any_cast<std::shared_ptr<T>&>(dataMap_.try_emplace(key.name, std::shared_ptr<T>()).first->second);
        if (!held) held = std::make_shared<T>();
        return *held;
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
