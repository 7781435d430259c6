// Readers' reviews of stories: a list by page in two orders, likes, reports, and the check that every review and
// report passes before it is kept. Seeded readers have written most of them; a reader's own review is kept with the
// shared data. What others have hidden or what was taken down is not sent to anyone but its writer.
#include <algorithm>
#include <array>
#include <cctype>

#include "sample/server/core/Feature.h"
#include "sample/server/core/Fields.h"
#include "sample/server/features/ProfileIcons.h"
#include "sample/server/features/Progress.h"
#include "sample/server/features/Reviews.h"

namespace {

// Builds a story's reviews afresh on each call from three sources: the reader's own seeded kinds,
// the seeded writers' and the written ones in the shared data. All have the same keys, so one set
// of helpers filters them with IsShown, sorts them and turns them into reply rows with Listed or
// PageEntry. A review's id tells its source, which is how FindReview gets back to it for likes and
// reports. Likes are a base number in the review plus a shared counter. Check and Register judge a
// text by the same function.
constexpr int kPageSize = 4;
constexpr int kPosted = 1, kUnderInvestigation = 2, kTakenDown = 3;
constexpr int kNewest = 0;
constexpr int kAllRight = 1, kEmpty = 2, kBannedWord = 3, kPersonal = 4;
constexpr int kReviewCheck = 1, kProfileCheck = 3, kProfilePolicy = 4, kReportCheck = 5;
// Ids are split by range: written reviews from 900000, the reader's own seeded kinds from 800000,
// and below that a seeded writer's review as story id times 100 plus its place. Story ids must
// therefore stay below 8000, or their seeded ids would run into the next range.
constexpr int kFirstWrittenId = 900000;
// As the editor and the report form take them, in the app's characters (UTF-16 units).
constexpr size_t kLongestTitle = 30, kLongestComment = 1000, kLongestReport = 1000;
// Dividing a time by this and multiplying again rounds it down to a whole day, which keeps seeded
// dates steady within a day.
constexpr int64_t kDay = 24 * 3600;

// A seeded writer's number is negative: place 0 in the table is writer -1, place 6 is writer -7.
// UserPage turns the number back into a place.
struct Writer {
    const char* nickname;
    int isPrivate;
    const char* introduction;
};

constexpr std::array<Writer, 7> kWriters{
    {{"Marigold", 0, "Reading on the train every morning.\nRomance and mysteries."},
     {"Tea&Tales", 0, "Tea first, then a chapter or two."},
     {"quietfox", 1, ""},
     {"Juniper Reads", 0, "I write a line about every story I finish."},
     {"Rowan", 0, "Slow reader,\r\nfast crier."},
     {"Night Owl", 1, ""},
     {"Clementine", 0, "Happy endings only, please."}}};

constexpr std::array<const char*, 6> kTitles{
    "Could not put it down", "The ending!", "Slow start, worth it", "Swooning", "Not what I expected", "Read it twice"};

// CheckText lowers the text before it looks for these, so a word with a capital here would not
// match. They are found inside longer words as well.
constexpr std::array<const char*, 4> kBannedWords{"idiot", "stupid", "trash", "moron"};

const char kLongComment[] =
    "I started this on a rainy evening and did not look up until the last line.\n"
    "The first chapter sets the scene slowly, but every small thing comes back later.\n"
    "The letters in the second chapter are the best part: you read them twice.\n"
    "The harbour at night is written so well that I could hear it.\n"
    "I did not expect the turn at the bridge at all.\n"
    "The side characters each get a moment of their own.\n"
    "The choices matter, and I went back to try the other one.\n"
    "My only wish is that the middle were a little shorter.\n"
    "The music box scene made me cry on the bus.\n"
    "The last chapter ties it all up without hurrying.\n"
    "I have already told three friends to read it.\n"
    "I will read the next story in this title tonight.\n"
    "Thank you to whoever wrote this.\n"
    "Five stars, and a sixth if I could.";

// The seeded reviews of a story: the first story of each title has several pages of them, or, for measuring long
// lists, as many as `seededReviews` says, up to 99 (a seeded review's id is its story's and its place). A story retold
// with another's scripts has none yet.
constexpr int kSeededOfAFirstStory = 23, kMostSeeded = 99;
int SeededCount(const Call& call, const Story& story) {
    // This comes before the setting, so `seededReviews` gives a retold story none either.
    if (story.row["scriptsOf"].Exists()) return 0;
    const View wanted = call.reader["seededReviews"];
    const int first = wanted.Exists() ? std::clamp(wanted.Int(), 0, kMostSeeded) : kSeededOfAFirstStory;
    // The setting changes the first story of a title alone. Another story has 0 to 3 reviews by
    // its id: story 102 has 2, story 104 has none.
    return story.number == 1 ? first : story.id % 4;
}

// Nothing of a seeded review is stored. It follows from the story, the index and the day, so
// FindReview can build the same one again from its id. Changing a formula here changes reviews
// that readers have already liked or reported.
Object Seeded(const Call& call, const Story& story, int index) {
    const Writer& writer = kWriters[index % kWriters.size()];
    // Story 12 with index 3 gives id 1203, writer -4 (Juniper Reads), 2 stars, the title
    // "Swooning" and 111 likes, dated four days before the start of today. A higher index is a day
    // older, so newest first is the order of the index.
    return {{"u_review_id", story.id * 100 + index},
            {"m_gstory_id", story.id},
            {"writer", -(index % static_cast<int>(kWriters.size())) - 1},
            {"nickname", writer.nickname},
            {"image_id", 0},
            {"profile_private_flag", writer.isPrivate},
            {"rating_number", index % 5 == 4 ? 1 : 5 - index % 4},
            {"review_title", kTitles[index % kTitles.size()]},
            {"comment", index % 5 == 1 ? kLongComment : "Short and sweet, and the art is lovely."},
            {"spoil_flag", index % 6 == 2 ? 1 : 0},
            {"private_flag", index == 4 ? 1 : 0},
            {"report_status", index == 7    ? kUnderInvestigation
                              : index == 11 ? kTakenDown
                                            : kPosted},
            {"pickup_flag", index == 0 ? 1 : 0},
            {"likes", index * 37 % 120},
            {"at", call.now / kDay * kDay - (index + 1) * kDay}};
}

// With `ownReviewKinds`, the reader has written a review of each kind that her own page shows apart, each of
// another story in the catalogue's order: plain, long, a spoiler, under investigation, both, private, private and
// both, and taken down.
constexpr int kFirstOwnSeededId = 800000;
// The flags are ints because they go into the reply as they are.
struct OwnKind {
    bool isLong;
    int spoil, isPrivate, status;
};
// A row's place is also the place of the story it goes to and the offset of the review's id from
// 800000, so reordering the rows gives existing ids another content.
constexpr std::array<OwnKind, 8> kOwnKinds{{{false, 0, 0, kPosted},
                                            {true, 0, 0, kPosted},
                                            {false, 1, 0, kPosted},
                                            {true, 0, 0, kUnderInvestigation},
                                            {false, 1, 0, kUnderInvestigation},
                                            {false, 0, 1, kPosted},
                                            {true, 1, 1, kUnderInvestigation},
                                            {false, 0, 0, kTakenDown}}};

// The place of the story in the catalogue's order, or -1 past the kinds.
int OwnKindOf(const Call& call, const Story& story) {
    // Without the setting no story has a kind, and FindReview then finds no review in the 800000
    // range.
    if (!call.reader["ownReviewKinds"].Flag()) return -1;
    int place = 0;
    for (const Title& title : call.catalogue.titles) {
        for (const Story& each : title.stories) {
            // The first eight stories of the catalogue get one kind each; the walk ends there.
            if (place >= static_cast<int>(kOwnKinds.size())) return -1;
            if (each.id == story.id) return place;
            ++place;
        }
    }
    return -1;
}

// The writer is the reader, so IsOwn holds and even the private and the taken down ones are shown
// to her. They are dated 0 to 7 hours before the start of today, which puts them ahead of the
// seeded writers' newest, a whole day before it.
Object OwnSeeded(const Call& call, const Story& story, int kind) {
    const OwnKind& own = kOwnKinds[kind];
    return {{"u_review_id", kFirstOwnSeededId + kind},
            {"m_gstory_id", story.id},
            {"writer", call.reader.id},
            {"nickname", call.reader["nickname"].Text()},
            {"image_id", ChosenIcon(call).first},
            {"profile_private_flag", call.reader["profilePrivate"].Int()},
            {"rating_number", 5 - kind % 5},
            {"review_title", kTitles[kind % kTitles.size()]},
            {"comment", own.isLong ? kLongComment : "Short and sweet, and the art is lovely."},
            {"spoil_flag", own.spoil},
            {"private_flag", own.isPrivate},
            {"report_status", own.status},
            {"pickup_flag", 0},
            {"likes", kind * 3},
            {"at", call.now / kDay * kDay - kind * 3600}};
}

// Every review of the story, seeded and written, as kept.
std::vector<Object> AllReviews(const Call& call, const Story& story) {
    std::vector<Object> reviews;
    // The order here, own kind, seeded, then written, decides between equals later, since the
    // lists are sorted with stable sorts.
    if (const int kind = OwnKindOf(call, story); kind >= 0) reviews.push_back(OwnSeeded(call, story, kind));
    for (int index = 0; index < SeededCount(call, story); ++index) reviews.push_back(Seeded(call, story, index));
    // The shared reviews are not grouped by story, so each call goes through all of them.
    for (const auto& [id, review] : call.store.Shared()["reviews"].Members()) {
        if (review["m_gstory_id"].Int() == story.id) reviews.push_back(review.Copy().as_object());
    }
    return reviews;
}

// A seeded review or a written one; a bad id fails the call.
Object FindReview(Call& call, int id) {
    // The ranges are tried from the highest down, as each test has a lower bound alone. A branch
    // that finds nothing falls through to the error at the end.
    if (id >= kFirstWrittenId) {
        if (View review = call.store.Shared()["reviews"][id]; review.Exists()) return review.Copy().as_object();
    } else if (id >= kFirstOwnSeededId) {
        // The id holds the kind but not the story, so the story is found by asking each for its
        // kind.
        for (const Title& title : call.catalogue.titles) {
            for (const Story& story : title.stories) {
                if (OwnKindOf(call, story) == id - kFirstOwnSeededId)
                    return OwnSeeded(call, story, id - kFirstOwnSeededId);
            }
        }
    } else if (id > 0) {
        const Story& story = call.catalogue.GetStory(id / 100);
        // Id 1203 is story 12, index 3. The index is held against the present count, because a
        // lower `seededReviews` takes away reviews whose ids the app may still have.
        if (id % 100 < SeededCount(call, story)) return Seeded(call, story, id % 100);
    }
    throw ApiError("That comment is no longer there.");
}

int Likes(const Call& call, const Object& review) {
    // The review's own number is its base, 0 for a written one. The shared counter under its id
    // holds what LikeReview added: a base of 111 and one like make 112.
    return static_cast<int>(review.at("likes").as_int64()) +
           call.store.Shared()["reviewLikes"][static_cast<int>(review.at("u_review_id").as_int64())].Int();
}

bool IsOwn(const Call& call, const Object& review) {
    return review.at("writer").as_int64() == call.reader.id;
}

// What others may see of a review; nothing of one that its writer hid or that was taken down.
bool IsShown(const Call& call, const Object& review) {
    // This must come first: the writer goes on seeing a review that is hidden or taken down for
    // others.
    if (IsOwn(call, review)) return true;
    // A review under investigation passes here; Listed and PageEntry blank its text for others.
    return review.at("private_flag").as_int64() == 0 && review.at("report_status").as_int64() != kTakenDown;
}

Object Listed(const Call& call, const Object& review) {
    const int id = static_cast<int>(review.at("u_review_id").as_int64());
    const bool isJudged = review.at("report_status").as_int64() == kUnderInvestigation && !IsOwn(call, review);
    // The keys are erased from a copy, because the total, the date and the ownership are still
    // worked out from `review`. The app gets neither the writer's number nor the time as stored.
    Object row = review;
    row.erase("writer");
    row.erase("likes");
    row.erase("at");
    row.erase("private_flag");
    row["total_like_count"] = Likes(call, review);
    row["like_flag"] = call.reader["reviewLikes"][id].Int();
    // A report counts by being there, while a like is a stored 0 or 1.
    row["report_flag"] = call.reader["reviewReports"][id].Exists() ? 1 : 0;
    row["edit_date"] = ShownDateText(review.at("at").as_int64());
    if (isJudged) row["review_title"] = "", row["comment"] = "";  // it cannot be revealed, so it is not sent
    return row;
}

Object OwnReview(const Call& call, const Story& story) {
    // A reader without a review gets this blank form, with status 0, which is none of the three
    // real ones.
    Object own{{"nickname", call.reader["nickname"].Text()},
               {"image_id", ChosenIcon(call).first},
               {"introduction", call.reader["introduction"].Text()},
               {"profile_private_flag", call.reader["profilePrivate"].Int()},
               {"rating_number", 0},
               {"review_title", ""},
               {"comment", ""},
               {"spoil_flag", 0},
               {"private_flag", 0},
               {"report_status", 0},
               {"story_clear_flag", Progress(call, story).IsFinished() ? 1 : 0}};
    // The id comes from `myReviews`, which Register fills, so the seeded own kinds do not show up
    // in the form. An id of 0 finds nothing, as written ids start at 900000.
    if (View mine = call.store.Shared()["reviews"][call.reader["myReviews"][story.id].Int()]; mine.Exists()) {
        for (const char* key :
             {"rating_number", "review_title", "comment", "spoil_flag", "private_flag", "report_status"}) {
            own[key] = mine[key].Copy();
        }
    }
    return own;
}

Object ListReviews(Call& call) {
    const Story& story = call.catalogue.GetStory(call.Param("m_gstory_id").Int());
    std::vector<Object> reviews = AllReviews(call, story);
    // Hidden reviews go before the pages are counted, so that no page comes out short or empty on
    // their account.
    std::erase_if(reviews, [&](const Object& review) { return !IsShown(call, review); });
    if (call.Param("sort_type").Int() == kNewest) {
        std::ranges::stable_sort(reviews, std::greater(), [](const Object& r) { return r.at("at").as_int64(); });
    } else {
        std::ranges::stable_sort(reviews, std::greater(), [&](const Object& r) {
            // The pair is compared by its first part, then by its second: a picked-up review with
            // 3 likes stands before another with 90.
            return std::pair(r.at("pickup_flag").as_int64(), Likes(call, r));
        });
    }
    // Rounds up: 10 reviews make (10 + 3) / 4 = 3 pages, and none make 0.
    const int maxPage = (static_cast<int>(reviews.size()) + kPageSize - 1) / kPageSize;
    // The upper bound is at least 1 because std::clamp needs its bounds in order, and without
    // reviews maxPage is 0. A page past the end gives the last one.
    const int page = std::clamp(call.Param("page").Int(), 1, std::max(maxPage, 1));
    Array rows;
    for (int at = (page - 1) * kPageSize; at < std::min<int>(page * kPageSize, reviews.size()); ++at) {
        rows.push_back(Listed(call, reviews[at]));
    }
    return {{"review_list", rows}, {"max_page", maxPage}, {"my_review", OwnReview(call, story)}};
}

// The reader's like, on or off; the app sends no state, so it toggles.
Object LikeReview(Call& call) {
    const Object review = FindReview(call, call.Param("u_story_review_id").Int());
    // The same words as for an id that does not exist, so the reply does not tell that a hidden
    // review is there.
    if (!IsShown(call, review)) throw ApiError("That comment is no longer there.");
    const int id = static_cast<int>(review.at("u_review_id").as_int64());
    const bool wasLiked = call.reader["reviewLikes"][id].Flag();
    // The reader's mark and the shared counter must change together: the mark decides whether the
    // next call adds or takes away one. The total in the reply is read after both.
    call.reader["reviewLikes"][id] = wasLiked ? 0 : 1;
    call.store.Shared()["reviewLikes"][id] += wasLiked ? -1 : 1;
    return {{"like_flag", wasLiked ? 0 : 1}, {"total_like_count", Likes(call, review)}};
}

std::string Lower(std::string text) {
    // The unsigned char matters: std::tolower is undefined for negative values, which bytes beyond
    // ASCII can be where char is signed.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// An address, or seven digits in a row, as in a telephone number.
bool HasPersonalData(const std::string& text) {
    if (text.find('@') != std::string::npos) return true;
    int digits = 0;
    for (const char c : text) {
        // A hyphen or a space keeps the count and any other character sets it back to 0, so
        // "555-01 23" reaches seven, while "555 and 0123" does not.
        digits = std::isdigit(static_cast<unsigned char>(c)) ? digits + 1 : c == '-' || c == ' ' ? digits : 0;
        if (digits >= 7) return true;
    }
    return false;
}

int CheckText(const std::vector<std::string>& texts) {
    // One empty text is enough for this result. The first rule that applies wins, over all texts:
    // a telephone number in the title and a banned word in the comment give kBannedWord.
    if (std::ranges::any_of(texts, [](const std::string& text) { return text.empty(); })) return kEmpty;
    for (const std::string& text : texts) {
        const std::string lower = Lower(text);
        if (std::ranges::any_of(kBannedWords, [&](const char* word) { return lower.find(word) != std::string::npos; }))
            return kBannedWord;
    }
    if (std::ranges::any_of(texts, HasPersonalData)) return kPersonal;
    return kAllRight;
}

// A text longer than its form takes is refused outright, as no form sends one: the lists that every reader gets hold
// it, so what one reader writes must not fill them.
void CheckLength(const Call& call, const char* param, size_t most, const std::string& what) {
    const std::optional<size_t> letters = Utf16Length(call.params[param].Text());
    if (!letters) throw ApiError(what + " could not be read.");
    // Exactly `most` characters pass: a title of 30 is taken and one of 31 is refused. This throws
    // instead of giving a result code, so the call ends here.
    if (*letters > most) throw ApiError(what + " may have at most " + std::to_string(most) + " characters.");
}

int CheckReviewText(const Call& call) {
    // The lengths come first, so a text that is too long fails the call even when the rating is
    // missing too.
    CheckLength(call, "review_title", kLongestTitle, "A title");
    CheckLength(call, "review_comment", kLongestComment, "A comment");
    // A rating below 1 means that no star was chosen, and is told as an empty field.
    if (call.Param("rating_number").Int() < 1) return kEmpty;
    return CheckText({call.Param("review_title").Text(), call.Param("review_comment").Text()});
}

const char kReviewRules[] =
    "Comments are for sharing what you thought of a story.\n\n"
    "- Be kind to the writers and to other readers.\n"
    "- Mark a comment that gives away the story with \"Spoilers\".\n"
    "- Write nothing that could tell who you or anyone else is: no names, addresses or numbers.\n"
    "- Comments that break these rules are taken down.";
const char kProfileRules[] =
    "Your profile is seen by other readers unless you make it private.\n\n"
    "- Choose a nickname that is kind to others.\n"
    "- Write nothing that could tell who you are: no names, addresses or numbers.";

Object Check(Call& call) {
    const int type = call.Param("check_type").Int();
    // A type without a test of its own, such as kProfilePolicy, keeps this result and just fetches
    // the rules.
    int result = kAllRight;
    if (type == kReviewCheck) result = CheckReviewText(call);
    if (type == kProfileCheck) result = CheckText({call.Param("nickname").Text(), call.Param("introduction").Text()});
    if (type == kReportCheck) {
        // Called for its error alone: a report on a review that is gone fails here.
        FindReview(call, call.Param("u_story_review_id").Int());
        const int reason = call.Param("report_type").Int();
        CheckLength(call, "report_comment", kLongestReport, "The details");
        // Reasons run from 1 to 4, the same range that Report insists on; anything else is told as
        // an empty field.
        result = reason >= 1 && reason <= 4 ? kAllRight : kEmpty;
    }
    const bool isProfile = type == kProfileCheck || type == kProfilePolicy;
    return {{"result_code", result}, {"review_policy", isProfile ? kProfileRules : kReviewRules}};
}

// The same checks as the app was shown, since a request can be sent without them.
Object Register(Call& call) {
    const Story& story = call.catalogue.GetStory(call.Param("m_gstory_id").Int());
    if (!Progress(call, story).IsFinished()) throw ApiError("You can post a comment after finishing a story.");
    if (CheckReviewText(call) != kAllRight) throw ApiError("This comment cannot be posted.");
    // `mine` stands for the place in the reader's data, so setting it further down stores the new
    // id there.
    Field mine = call.reader["myReviews"][story.id];
    int id = mine.Int();
    Field reviews = call.store.Shared()["reviews"];
    // An investigated review must stay as it was reported, so it cannot be written over. A first
    // review has id 0 and skips this.
    if (id && reviews[id]["report_status"].Int() == kUnderInvestigation) {
        throw ApiError("This comment is under investigation.");
    }
    if (!id) {
        // The first review gets 900000, since the counter has not got that far, and later ones
        // count up from the last. The counter is shared, so two readers do not get the same id.
        id = std::max(kFirstWrittenId, call.store.Shared()["lastReviewId"].Int() + 1);
        call.store.Shared()["lastReviewId"] = id;
        mine = id;
    }
    // A reader has one review for each story, and posting again replaces the whole row under the
    // same id. Its likes live under that id elsewhere and survive; its time becomes now, so it
    // moves to the front of the newest. The nickname and icon are those of the moment of posting.
    reviews[id] = Object{{"u_review_id", id},
                         {"m_gstory_id", story.id},
                         {"writer", call.reader.id},
                         {"nickname", call.reader["nickname"].Text()},
                         {"image_id", ChosenIcon(call).first},
                         {"profile_private_flag", call.reader["profilePrivate"].Int()},
                         {"rating_number", std::clamp(call.Param("rating_number").Int(), 1, 5)},
                         {"review_title", call.Param("review_title").Text()},
                         {"comment", call.Param("review_comment").Text()},
                         {"spoil_flag", call.Param("spoil_flag").Flag() ? 1 : 0},
                         {"private_flag", call.Param("private_flag").Flag() ? 1 : 0},
                         {"report_status", kPosted},
                         {"pickup_flag", 0},
                         {"likes", 0},
                         {"at", call.now}};
    return {{"u_story_review_id", id}};
}

Object Report(Call& call) {
    const Object review = FindReview(call, call.Param("u_story_review_id").Int());
    if (IsOwn(call, review)) throw ApiError("You cannot report your own comment.");
    const int reason = call.Param("report_type").Int();
    if (reason < 1 || reason > 4) throw ApiError("Please select your reason for reporting.");
    CheckLength(call, "report_comment", kLongestReport, "The details");
    const int id = static_cast<int>(review.at("u_review_id").as_int64());
    // A second report by the same reader replaces the first. It is kept with the reader and sets
    // `report_flag` in her lists; the review's own status is not changed here.
    call.reader["reviewReports"][id] =
        Object{{"report_type", reason}, {"report_comment", call.Param("report_comment").Text()}, {"at", call.now}};
    return {};
}

}  // namespace

// Counts with the filter that ListReviews uses, so the number agrees with what the reader can page
// through.
int ReviewTotal(const Call& call, const Story& story) {
    return static_cast<int>(
        std::ranges::count_if(AllReviews(call, story), [&](const Object& review) { return IsShown(call, review); }));
}

Array StoryPageReviews(const Call& call, const Story& story) {
    std::vector<Object> reviews = AllReviews(call, story);
    std::erase_if(reviews, [&](const Object& review) { return !IsShown(call, review); });
    std::ranges::stable_sort(reviews, std::greater(), [](const Object& r) { return r.at("at").as_int64(); });
    Array rows;
    // A count of 0 or less gives an empty list, and one above the number of reviews gives them
    // all.
    const int count = call.reader["storyPageReviews"].Int();
    for (int at = 0; at < std::min<int>(count, reviews.size()); ++at) rows.push_back(Listed(call, reviews[at]));
    return rows;
}

// The reviews come unsorted and still carry inner keys such as `at` and `writer`, by which a
// caller can sort; they are not yet rows for the app.
std::vector<Object> ShownReviews(const Call& call, const Story& story) {
    std::vector<Object> reviews = AllReviews(call, story);
    std::erase_if(reviews, [&](const Object& review) { return !IsShown(call, review); });
    // From here `likes` is the full total. Passing such a review to Likes again would count the
    // shared part twice.
    for (Object& review : reviews) review["likes"] = Likes(call, review);
    return reviews;
}

namespace {

// A reader's page: a seeded writer's, another reader's, or one's own.
constexpr int kOthersPage = 1, kOwnPage = 2;
// A sort number that is none of these gives the newest first.
constexpr int kOldest = 1, kMostLiked = 2, kPrivateFirst = 3;
constexpr int kReviewTab = 0, kLikeTab = 2;
constexpr int kUserPageSize = 4;

// Four to a page, or as many as `reviewPageSize` says, for measuring a long page.
int UserPageSize(const Call& call) {
    const int size = call.reader["reviewPageSize"].Int();
    return size > 0 ? size : kUserPageSize;
}

// Reviews are not indexed by writer, so this builds those of each story in turn and keeps the
// matching ones, in the catalogue's order. The cost grows with stories times written reviews.
std::vector<Object> ReviewsBy(const Call& call, int writer) {
    std::vector<Object> reviews;
    for (const Title& title : call.catalogue.titles) {
        for (const Story& story : title.stories) {
            for (Object& review : AllReviews(call, story)) {
                if (review.at("writer").as_int64() == writer) reviews.push_back(std::move(review));
            }
        }
    }
    return reviews;
}

Object PageEntry(const Call& call, const Object& review, bool isWriter) {
    const int status = static_cast<int>(review.at("report_status").as_int64());
    // Others get the row with its numbers but without its text, whether the review is under
    // investigation or taken down; the writer gets it whole.
    const bool isWithheld = !isWriter && status != kPosted;
    return {{"u_story_review_id", review.at("u_review_id").as_int64()},
            {"m_gstory_id", review.at("m_gstory_id").as_int64()},
            {"rating_number", review.at("rating_number").as_int64()},
            {"like_count", Likes(call, review)},
            {"review_title", isWithheld ? "" : review.at("review_title").as_string().c_str()},
            {"comment", isWithheld ? "" : review.at("comment").as_string().c_str()},
            {"edit_date", ShownDateText(review.at("at").as_int64())},
            {"like_flag", call.reader["reviewLikes"][static_cast<int>(review.at("u_review_id").as_int64())].Int()},
            {"spoil_flag", review.at("spoil_flag").as_int64()},
            {"private_flag", review.at("private_flag").as_int64()},
            {"report_status", status},
            {"nickname", review.at("nickname").as_string()}};
}

Array OnePage(const Call& call, std::vector<Object> reviews, int page, bool isWriter, int& maxPage) {
    const int size = UserPageSize(call);
    // The caller gets the page count through `maxPage`. With 9 reviews and a size of 4 it is 3,
    // and a request for page 7 is held to page 3, which starts at index 8.
    maxPage = (static_cast<int>(reviews.size()) + size - 1) / size;
    Array rows;
    const int from = (std::clamp(page, 1, std::max(maxPage, 1)) - 1) * size;
    for (int at = from; at < std::min<int>(from + size, reviews.size()); ++at) {
        rows.push_back(PageEntry(call, reviews[at], isWriter));
    }
    return rows;
}

void SortReviews(const Call& call, std::vector<Object>& reviews, int sort) {
    const auto at = [](const Object& r) { return r.at("at").as_int64(); };
    if (sort == kOldest)
        std::ranges::stable_sort(reviews, std::less(), at);
    else if (sort == kMostLiked)
        std::ranges::stable_sort(reviews, std::greater(), [&](const Object& r) { return Likes(call, r); });
    else
        std::ranges::stable_sort(reviews, std::greater(), at);
    // The list is already newest first, and a stable sort by the flag keeps that order within the
    // private and within the public ones.
    if (sort == kPrivateFirst) {
        std::ranges::stable_sort(reviews, std::greater(),
                                 [](const Object& r) { return r.at("private_flag").as_int64(); });
    }
}

Object UserPage(Call& call) {
    const int reviewId = call.Param("u_story_review_id").Int();
    // Id 0 asks for the reader's own page. Another page is reached through one of its writer's
    // reviews, and the id of one's own review leads to one's own page as well.
    const int writer =
        reviewId == 0 ? call.reader.id : static_cast<int>(FindReview(call, reviewId).at("writer").as_int64());
    const bool isOwn = writer == call.reader.id;
    std::vector<Object> reviews = ReviewsBy(call, writer);
    // This comes before the likes and the reviews are counted, so the totals do not tell of
    // private reviews.
    if (!isOwn) std::erase_if(reviews, [](const Object& r) { return r.at("private_flag").as_int64() == 1; });
    int likes = 0;
    for (const Object& review : reviews) likes += Likes(call, review);

    Object page{{"page_type", isOwn ? kOwnPage : kOthersPage},
                {"m_profile_image_id", 0},
                {"image_file_name", "UNKNOWN"},
                {"total_like_count", likes},
                {"review_count", static_cast<int>(reviews.size())},
                {"review_list_sort_type", call.Param("sort_type").Int()},
                {"like_list_sort_type", call.Param("like_sort_type").Int()}};
    if (isOwn) {
        page["nickname"] = call.reader["nickname"].Text();
        page["private_flag"] = call.reader["profilePrivate"].Int();
        const auto [iconId, iconPicture] = ChosenIcon(call);
        page["m_profile_image_id"] = iconId;
        page["image_file_name"] = iconPicture;
        page["introduction"] = call.reader["introduction"].Text();
        page["name"] = call.reader["firstName"].Text();
        page["birthday"] = call.reader["birthday"].Int();
        // Counts the stories for which the reader's data has an entry.
        page["read_story_count"] = static_cast<int>(call.reader["stories"].Members().size());
        page["read_title_count"] = 0;
    } else {
        // Writer -3 gives place 2. For another reader's positive number the cast wraps round and
        // the remainder still stays inside the table; the entry is then not used.
        const Writer& seeded = kWriters[static_cast<std::size_t>(-writer - 1) % kWriters.size()];
        // For another reader the name comes from one of the reviews, and is empty when none is
        // left after the private ones were removed.
        page["nickname"] = writer < 0        ? seeded.nickname
                           : reviews.empty() ? ""
                                             : reviews[0].at("nickname").as_string().c_str();
        page["private_flag"] = writer < 0 ? seeded.isPrivate : 0;
        page["introduction"] = writer < 0 ? seeded.introduction : "";
        // These numbers are made up from the review count: 5 reviews give 135 stories and 19
        // titles.
        page["read_story_count"] = 120 + static_cast<int>(reviews.size()) * 3;
        page["read_title_count"] = 14 + static_cast<int>(reviews.size());
    }
    if (page["private_flag"].as_int64() == 1 && !isOwn) {
        return {{"page_type", kOthersPage}, {"private_flag", 1}};  // nothing more of a private profile
    }

    const int tab = call.Param("tab_id").Int();
    const bool isFirst = call.Param("first_display_flag").Flag();
    // The first display fills the lists of both tabs; later calls fetch the open tab alone.
    if (isFirst || tab == kReviewTab) {
        SortReviews(call, reviews, call.Param("sort_type").Int());
        int maxPage = 0;
        // `page` belongs to the open tab. When the first display opens on another, this list
        // starts at page 1.
        page["review_list"] = OnePage(call, reviews, tab == kReviewTab ? call.Param("page").Int() : 1, isOwn, maxPage);
        page["review_list_max_page"] = maxPage;
    }
    if (isFirst) {
        Array best;
        // Takes up to two reviews from the front of the list as just sorted, so the asked sort
        // order decides the ranks.
        for (int rank = 1; rank <= std::min<int>(2, reviews.size()); ++rank) {
            const Object& review = reviews[rank - 1];
            best.push_back(Object{{"m_gstory_id", review.at("m_gstory_id").as_int64()},
                                  {"rank", rank},
                                  {"review_title", review.at("review_title").as_string()},
                                  {"comment", review.at("comment").as_string()},
                                  {"spoil_flag", review.at("spoil_flag").as_int64()},
                                  {"private_flag", review.at("private_flag").as_int64()},
                                  {"report_status", review.at("report_status").as_int64()}});
        }
        // One's own page still gets the key, with an empty list.
        if (!isOwn)
            page["best_story_list"] = best;
        else
            page["best_story_list"] = Array();
    }
    if (isOwn && (isFirst || tab == kLikeTab)) {
        std::vector<Object> liked;
        for (const auto& [id, flag] : call.reader["reviewLikes"].Members()) {
            // Taking back a like leaves a 0 under the id, so being in the list is not enough.
            if (!flag.Flag()) continue;
            Object review = FindReview(call, std::stoi(id));
            // A review that its writer hid after it was liked drops out here.
            if (IsShown(call, review)) liked.push_back(std::move(review));
        }
        if (call.Param("like_sort_type").Int() == kOldest) std::ranges::reverse(liked);
        int maxPage = 0;
        // False for each row, so a liked review that is not plainly posted loses its text here,
        // even if the reader wrote it.
        page["like_list"] = OnePage(call, liked, tab == kLikeTab ? call.Param("page").Int() : 1, false, maxPage);
        page["like_list_max_page"] = maxPage;
    }
    return page;
}

const Feature kReviews([](Routes& routes) {
    routes.Api("/api/review_user_page_api.php", UserPage);
    routes.Api("/api/review_list_api.php", ListReviews);
    routes.Api("/api/review_like_api.php", LikeReview);
    routes.Api("/api/review_check_api.php", Check);
    routes.Api("/api/review_regist_api.php", Register);
    routes.Api("/api/review_report_api.php", Report);
});

}  // namespace
