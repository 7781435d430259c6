#include "platform/backend/ImageCache.h"

#include <gtest/gtest.h>

namespace {

QImage Made(int side) {
    return QImage(side, side, QImage::Format_ARGB32);
}

TEST(ImageCacheTest, AnImageGoesWithThePictureItWasMadeFromAndTheRestKeepToTheBudget) {
    ImageCache cache;
    auto kept = std::make_shared<int>(1);
    auto gone = std::make_shared<int>(2);
    int makes = 0;
    const auto get = [&](std::uint64_t key, const std::shared_ptr<int>& source) {
        const ImageCache::MadeFrom from(cache, source);
        return cache.Get(key, [&] { return ++makes, Made(8); });
    };
    get(1, kept);
    get(2, gone);
    cache.Get(3, [&] { return ++makes, Made(8); });
    // Room for many, so that none counts as a large one that served a single paint.
    const qsizetype budget = 1000 * Made(8).sizeInBytes();
    cache.Trim(budget);
    EXPECT_EQ(cache.Count(), 3u);

    // Within the budget, only the one whose picture has gone is dropped; the others are found again.
    gone.reset();
    cache.Trim(budget);
    EXPECT_EQ(cache.Count(), 2u);
    get(1, kept);
    cache.Get(3, [&] { return ++makes, Made(8); });
    EXPECT_EQ(makes, 3);
}

TEST(ImageCacheTest, WhatWasNotUsedSinceARoundCanBeLetGoWithinTheBudget) {
    ImageCache cache;
    const qsizetype budget = 1000 * Made(8).sizeInBytes();
    cache.Get(1, [] { return Made(8); });
    cache.Get(2, [] { return Made(8); });
    cache.Trim(budget);
    const int since = cache.Round();
    cache.Get(2, [] { return Made(8); });
    cache.Get(3, [] { return Made(8); });
    cache.Trim(budget);
    EXPECT_TRUE(cache.LetGoUnusedSince(since));
    EXPECT_FALSE(cache.Has(1));
    EXPECT_TRUE(cache.Has(2));
    EXPECT_TRUE(cache.Has(3));
    EXPECT_EQ(cache.Bytes(), 2 * Made(8).sizeInBytes());
    EXPECT_FALSE(cache.LetGoUnusedSince(since));
}

}  // namespace
