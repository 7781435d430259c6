// The pictures fetched last, by address, up to a budget of bytes. A list that scrolls back finds them here, and what
// it scrolled past long ago goes first.
#pragma once

#include <list>
#include <unordered_map>

#include "platform/draw/Texture.h"

class TextureCache {
public:
    explicit TextureCache(std::size_t mostBytes) : mostBytes_(mostBytes) {}

    /// Null when it is not kept. A hit becomes the latest used.
    TexturePtr Find(const std::string& key);
    /// Keeps it as the latest used, and drops the longest unused beyond the budget. One over the budget is not kept.
    void Keep(const std::string& key, TexturePtr texture);
    void Clear();

    std::size_t Bytes() const { return bytes_; }
    template <class Visit>
    void ForEach(Visit visit) const {
        for (const Entry& entry : entries_) visit(entry.texture);
    }
    std::size_t Count() const { return index_.size(); }
    static std::size_t BytesOf(const Texture& texture);

private:
    struct Entry {
        std::string key;
        TexturePtr texture;
    };

    void Drop(std::list<Entry>::iterator entry);

    std::size_t mostBytes_;
    std::size_t bytes_ = 0;
    /// The latest used comes first.
    std::list<Entry> entries_;
    std::unordered_map<std::string, std::list<Entry>::iterator> index_;
};
