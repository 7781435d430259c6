// Keeps the images that were made for the screen, dropping the longest unused beyond a budget.
#pragma once

#include <QImage>
#include <list>
#include <memory>
#include <unordered_map>

class ImageCache {
public:
    /// While it lasts, the images made are made from this picture, and go once it has gone: no later paint can ask
    /// for them, since a picture's content is named by its version.
    class MadeFrom {
    public:
        MadeFrom(ImageCache& cache, std::weak_ptr<const void> source) : cache_(cache) {
            cache_.source_ = std::move(source);
        }
        ~MadeFrom() { cache_.source_.reset(); }
        MadeFrom(const MadeFrom&) = delete;
        MadeFrom& operator=(const MadeFrom&) = delete;

    private:
        ImageCache& cache_;
    };

    /// A cache whose images this one takes rather than making them again, where it has them: they are shared, not
    /// copied.
    explicit ImageCache(const ImageCache* lender = nullptr) : lender_(lender) {}

    template <class Make>
    QImage Get(std::uint64_t key, Make make) {
        auto found = index_.find(key);
        if (found == index_.end()) {
            QImage image = lender_ ? lender_->Peek(key) : QImage();
            if (image.isNull()) image = make();
            bytes_ += image.sizeInBytes();
            entries_.push_front({key, std::move(image), round_, round_, source_, !IsUnset(source_)});
            found = index_.emplace(key, entries_.begin()).first;
        }
        entries_.splice(entries_.begin(), entries_, found->second);
        entries_.front().round = round_;
        return entries_.front().image;
    }

    /// What was used since the last trim stays, whatever the budget. A large image that served only one paint goes at
    /// once: it was a frame of a movie or of an effect, and would push out what lasts.
    void Trim(qsizetype mostBytes) {
        for (auto entry = entries_.end(); entry != entries_.begin() && (--entry)->round != round_;) {
            const qsizetype size = entry->image.sizeInBytes();
            const bool wasFleeting = entry->round == entry->firstRound && size > mostBytes / kLargeShare;
            const bool isOrphan = entry->hasSource && entry->source.expired();
            if (!wasFleeting && !isOrphan && bytes_ <= mostBytes && entries_.size() <= kMostEntries) continue;
            bytes_ -= size;
            index_.erase(entry->key);
            entry = entries_.erase(entry);
        }
        ++round_;
    }

    /// The round that the images used until the next trim are in.
    int Round() const { return round_; }
    /// Drops what has not been used since that round. Gives whether anything went.
    bool LetGoUnusedSince(int round) {
        const std::size_t count = entries_.size();
        for (auto entry = entries_.begin(); entry != entries_.end();) {
            if (entry->round >= round) {
                ++entry;
                continue;
            }
            bytes_ -= entry->image.sizeInBytes();
            index_.erase(entry->key);
            entry = entries_.erase(entry);
        }
        return entries_.size() != count;
    }

    bool Has(std::uint64_t key) const { return index_.contains(key); }

    /// The image kept under the key, if any, leaving the order of use as it is.
    QImage Peek(std::uint64_t key) const {
        const auto found = index_.find(key);
        return found == index_.end() ? QImage() : found->second->image;
    }

    qsizetype Bytes() const { return bytes_; }
    std::size_t Count() const { return entries_.size(); }

private:
    static constexpr int kLargeShare = 30;
    static constexpr std::size_t kMostEntries = 2000;

    struct Entry {
        std::uint64_t key;
        QImage image;
        /// When it was made, and when last used.
        int firstRound;
        int round = 0;
        std::weak_ptr<const void> source;
        bool hasSource = false;
    };

    static bool IsUnset(const std::weak_ptr<const void>& source) {
        return !source.owner_before(std::weak_ptr<const void>()) && !std::weak_ptr<const void>().owner_before(source);
    }

    /// The latest used comes first.
    std::list<Entry> entries_;
    std::unordered_map<std::uint64_t, std::list<Entry>::iterator> index_;
    qsizetype bytes_ = 0;
    int round_ = 0;
    std::weak_ptr<const void> source_;
    const ImageCache* lender_ = nullptr;
};
