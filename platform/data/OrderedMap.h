// A map that iterates in insertion order. Adding or erasing moves the entries, as in a vector.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

template <class Key, class Value>
class OrderedMap {
    using KeyView = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, Key>;

public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) Set(key, value);
    }

    // Null when the key is missing.
    const Value* Find(KeyView key) const {
        size_t position = PositionOf(key);
        return position < size() ? &entries_[position].second : nullptr;
    }
    Value* Find(KeyView key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    // A key that is already there keeps its place.
    Value& Set(Key key, Value value) {
        if (Value* known = Find(key)) return *known = std::move(value);
        entries_.emplace_back(std::move(key), std::move(value));
        ExtendIndex();
        return entries_.back().second;
    }

    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        for (const auto& entry : entries_) keys.push_back(entry.first);
        return keys;
    }

    // The rest reads like std::map.
    Value& operator[](KeyView key) {
        Value* known = Find(key);
        return known ? *known : Set(Key(key), Value());
    }
    const Value& at(KeyView key) const {
        if (const Value* known = Find(key)) return *known;
        throw std::out_of_range("The key is not in the map");
    }
    Value& at(KeyView key) { return const_cast<Value&>(std::as_const(*this).at(key)); }
    bool contains(KeyView key) const { return Find(key) != nullptr; }
    bool erase(KeyView key) {
        size_t position = PositionOf(key);
        if (position == size()) return false;
        index_.erase(entries_[position].first);
        for (auto& indexed : index_) indexed.second -= indexed.second > position;
        entries_.erase(entries_.begin() + position);
        return true;
    }
    void clear() {
        entries_.clear();
        index_.clear();
    }
    void reserve(size_t count) { entries_.reserve(count); }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    // Up to this size a scan beats hashing, and no index is built.
    static constexpr size_t kScanLimit = 32;

    struct Hash {
        using is_transparent = void;
        size_t operator()(KeyView key) const { return std::hash<KeyView>()(key); }
    };

    size_t PositionOf(KeyView key) const {
        if (!index_.empty()) {
            auto found = index_.find(key);
            return found == index_.end() ? size() : found->second;
        }
        size_t position = 0;
        while (position < size() && entries_[position].first != key) ++position;
        return position;
    }

    void ExtendIndex() {
        if (index_.empty() && size() <= kScanLimit) return;
        for (size_t position = index_.size(); position < size(); ++position) {
            index_.emplace(entries_[position].first, position);
        }
    }

    std::vector<value_type> entries_;
    std::unordered_map<Key, size_t, Hash, std::equal_to<>> index_;
};
