// A lookup in a map that may be missing, with a value for what it lacks.
#pragma once

namespace DictionaryExtensions {

template <class Map, class Key, class Value>
Value TryGetValueEx(const Map* source, const Key& key, Value defaultValue) {
    if (!source) return defaultValue;
    const auto found = source->find(key);
    return found == source->end() ? defaultValue : Value(found->second);
}

}  // namespace DictionaryExtensions
