// Looking a key up in any map.
#pragma once

namespace DictionaryExtensions {

/// `defaultValue` when there is no map, or no such key in it.
template <class Map, class Key, class Value>
Value TryGetValueEx(const Map* source, const Key& key, Value defaultValue) {
    return source && source->contains(key) ? source->at(key) : defaultValue;
}

}  // namespace DictionaryExtensions
