// Copies of the sample's stories under new ids, for rankings long enough to measure. A copy shares its original's
// title, cover and numbers, scaled a little so that copies and originals mix in every order. Only the ranking lists
// them; their pictures are the originals'.
#include <algorithm>
#include <charconv>

#include "sample/server/core/Feature.h"
#include "sample/server/features/Content.h"
#include "sample/server/features/HomeBlocks.h"
#include "sample/server/features/RankedCopies.h"
#include "sample/server/features/Titles.h"

namespace {

// Stretches the sample's stories into as many numbered copies as the reader's `repeatStories` asks
// for. Copy n stands for entry n, modulo the list's length, of what Originals builds, and has the
// id 50001 + n. The master block, the ranking rows, StoryCopies and the picture route each work
// this out afresh, so they agree on a copy's original as long as they keep the same list order and
// first id.
constexpr int kFirstCopy = 50'001, kMostCopies = 500;
constexpr int kRangeWeek = 1, kRangeMonth = 2, kSummaryStory = 3;

// A negative setting gives no copies and one above 500 gives 500, so the ids stay within 50001 to
// 50500, the range that ServeTitleFile maps back.
int CopiesOf(const Call& call) {
    return std::clamp(call.reader["repeatStories"].Int(), 0, kMostCopies);
}

std::vector<const Story*> Originals(const Call& call) {
    // These point into the catalogue, title by title, so they must not outlive it.
    std::vector<const Story*> stories;
    for (const Title& title : call.catalogue.titles) {
        for (const Story& story : title.stories) stories.push_back(&story);
    }
    return stories;
}

// Between a third and all of the original's reviews, differing from copy to copy.
double ScaleOf(int copy) {
    // As 7 and 10 share no factor, ten copies in a row get ten different scales from 0.30 to 0.93:
    // copy 0 has 0.30, copy 1 has 0.79, copy 2 has 0.58.
    return 0.3 + 0.07 * ((copy * 7) % 10);
}

void AddToMaster(Call& call, Field master) {
    const std::vector<const Story*> originals = Originals(call);
    for (int copy = 0; copy < CopiesOf(call); ++copy) {
        const Story& story = *originals[copy % originals.size()];
        Object row = StoryRow(story);
        row["gsid"] = kFirstCopy + copy;
        // The original counts as the first telling: with 12 originals, copies 0 to 11 end in "2"
        // and copy 12 ends in "3".
        row["name"] = story.name + " " + std::to_string(copy / originals.size() + 2);
        row["nflag"] = 0;
        master["m_gstory"][kFirstCopy + copy] = std::move(row);
    }
}

// A copy's picture is its original's: "titles/<domain>/stories/<copy>/..." is served from the original's folder.
Response ServeTitleFile(Call& call) {
    std::string path = call.path;
    const std::string marker = "/stories/";
    if (const auto at = path.find(marker); at != std::string::npos) {
        const auto from = at + marker.size(), to = path.find('/', from);
        int id = 0;
        // Without a further slash `to` is npos, so the end is held to the path's length.
        const auto [end, error] = std::from_chars(path.data() + from, path.data() + std::min(to, path.size()), id);
        const std::vector<const Story*> originals = Originals(call);
        // The range goes up to the most copies there can be, whatever the reader's setting. With
        // 12 originals, 50015 is copy 14 and gets entry 2. Other ids, originals among them, keep
        // their path.
        if (error == std::errc() && id >= kFirstCopy && id < kFirstCopy + kMostCopies && !originals.empty()) {
            const int original = originals[(id - kFirstCopy) % originals.size()]->id;
            path.replace(from, end - (path.data() + from), std::to_string(original));
        }
    }
    return ServeContent(call, path);
}

const Feature kRankedCopies([](Routes& routes) {
    routes.MasterBlock(AddToMaster);
    routes.Plain("/titles/*", ServeTitleFile, {.anyone = true});
});

}  // namespace

void AddRankedCopies(const Call& call, Array& rows, Array& captions) {
    const std::vector<const Story*> originals = Originals(call);
    for (int copy = 0; copy < CopiesOf(call); ++copy) {
        const Story& story = *originals[copy % originals.size()];
        // With 1000 ratings, copy 0 counts 300: 150 for the week and 300 for the month.
        const int id = kFirstCopy + copy, count = static_cast<int>(story.row["ratingCount"].Int() * ScaleOf(copy));
        // Copies lose 0 to 0.6 of the rating, but stay at 1 or above.
        const double average = std::max(1.0, story.row["rating"].Number() - 0.1 * (copy % 7));
        rows.push_back(Object{{"id", id},
                              {"rt", kRangeWeek},
                              {"st", kSummaryStory},
                              {"rc", count / (2 + copy % 5)},
                              {"ra", average},
                              {"dc", count * 3}});
        rows.push_back(Object{{"id", id},
                              {"rt", kRangeMonth},
                              {"st", kSummaryStory},
                              {"rc", count},
                              {"ra", average},
                              {"dc", count * 12}});
        captions.push_back(Object{{"gsid", id}, {"cptn", CaptionOf(call, story)}});
    }
}

std::vector<std::pair<int, const Story*>> StoryCopies(const Call& call) {
    const std::vector<const Story*> originals = Originals(call);
    std::vector<std::pair<int, const Story*>> copies;
    for (int copy = 0; copy < CopiesOf(call); ++copy) {
        copies.emplace_back(kFirstCopy + copy, originals[copy % originals.size()]);
    }
    return copies;
}
