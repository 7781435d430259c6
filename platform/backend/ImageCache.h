// Keeps the images that were made for the screen, dropping the longest unused beyond a budget.
#pragma once

#include <QImage>
#include <list>
#include <unordered_map>

class ImageCache {
public:
    template <class Make>
    QImage Get(std::uint64_t key, Make make) {
        auto found = index_.find(key);
        if (found == index_.end()) {
            QImage image = make();
            bytes_ += image.sizeInBytes();
            entries_.push_front({key, std::move(image)});
            found = index_.emplace(key, entries_.begin()).first;
        }
        entries_.splice(entries_.begin(), entries_, found->second);
        entries_.front().round = round_;
        return entries_.front().image;
    }

    /// What was used since the last trim stays, whatever the budget.
    void Trim(qsizetype mostBytes) {
        while (!entries_.empty() && entries_.back().round != round_ &&
               (bytes_ > mostBytes || entries_.size() > kMostEntries)) {
            bytes_ -= entries_.back().image.sizeInBytes();
            index_.erase(entries_.back().key);
            entries_.pop_back();
        }
        ++round_;
    }

private:
    static constexpr std::size_t kMostEntries = 2000;

    struct Entry {
        std::uint64_t key;
        QImage image;
        int round = 0;
    };

    /// The latest used comes first.
    std::list<Entry> entries_;
    std::unordered_map<std::uint64_t, std::list<Entry>::iterator> index_;
    qsizetype bytes_ = 0;
    int round_ = 0;
};
