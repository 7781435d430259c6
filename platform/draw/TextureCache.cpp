/*
 * Keeps a list in order of use and an index into it by key, which change together with the byte
 * count.
 */
#include "platform/draw/TextureCache.h"

std::size_t TextureCache::BytesOf(const Texture& texture) {
    return std::size_t(texture.Width()) * std::size_t(texture.Height()) * 4;
}

TexturePtr TextureCache::Find(const std::string& key) {
    const auto found = index_.find(key);
    if (found == index_.end()) return nullptr;
    // Splicing moves the entry without invalidating its iterator, so the index stays right.
    entries_.splice(entries_.begin(), entries_, found->second);
    return found->second->texture;
}

void TextureCache::Keep(const std::string& key, TexturePtr texture) {
    // The old entry goes even when the new texture is null or too large to keep.
    if (const auto found = index_.find(key); found != index_.end()) Drop(found->second);
    if (!texture || BytesOf(*texture) > mostBytes_) return;
    bytes_ += BytesOf(*texture);
    entries_.push_front({key, std::move(texture)});
    index_[key] = entries_.begin();
    while (bytes_ > mostBytes_) Drop(std::prev(entries_.end()));
}

void TextureCache::Clear() {
    entries_.clear();
    index_.clear();
    bytes_ = 0;
}

void TextureCache::Drop(std::list<Entry>::iterator entry) {
    bytes_ -= BytesOf(*entry->texture);
    // The key belongs to the entry, so the index is cleared before the entry is freed.
    index_.erase(entry->key);
    entries_.erase(entry);
}
