// What each of the reader's coupons can be spent on: stories, a gacha event's plays, or for the beginner's ticket the
// story being read and the titles to begin with.
#include "sample/server/core/Feature.h"
#include "sample/server/features/Access.h"
#include "sample/server/features/Progress.h"
#include "sample/server/features/TitleCopies.h"

namespace {

constexpr int kStoryCoupon = 1, kHeartCoupon = 2;
constexpr int kMainStory = 1, kSideStory = 2;
constexpr const char* kNoDate = "0000-00-00 00:00:00";
constexpr const char* kNoEnd = "9999-12-31 23:59:59";

// A coin coupon covers the stories sold for coins, or with the scope "all" every story; a heart coupon those whose
// choices unlock at once.
bool Covers(int type, View coupon, const Story& story) {
    if (type == kHeartCoupon) return story.row["allChoices"].Exists();
    if (type != kStoryCoupon) return false;
    return coupon["scope"].Text() == "all" || ItemOf(story) != 0;
}

// The copies of titles that a reader may have (`repeatTitles`) are titles of her own, so a coupon names them too, with
// their originals' stories: a coupon for every story can name more titles than a page of logos holds.
Array Stories(const Call& call, int type, View coupon) {
    std::vector<std::pair<int, const Title*>> titles;
    for (const Title& title : call.catalogue.titles) titles.emplace_back(title.id, &title);
    for (const auto& copy : TitleCopies(call)) titles.push_back(copy);
    Array stories;
    for (const auto& [titleId, title] : titles) {
        for (const Story& story : title->stories) {
            if (!Covers(type, coupon, story)) continue;
            stories.push_back(Object{{"name", story.name},
                                     {"m_gstory_id", story.id},
                                     {"m_title_id", titleId},
                                     {"genre_type", story.isMain ? kMainStory : kSideStory},
                                     {"release_date", title->row["releaseDate"].Text()},
                                     {"image_url", "cover.jpg"}});
        }
    }
    return stories;
}

// The story the reader opened last and the chapter after the one reached, if there is one.
Object TicketInfo(const Call& call, int64_t expiresAt) {
    const int64_t left = std::max<int64_t>(expiresAt - call.now, 0);
    Object info{
        {"hours", left / 3600}, {"minutes", left % 3600 / 60}, {"title_list", Each(call.catalogue.titles, &Title::id)}};
    const Story* latest = nullptr;
    for (const Title& title : call.catalogue.titles) {
        for (const Story& story : title.stories) {
            const Progress progress(call, story);
            if (progress.ReadAt() > 0 && (!latest || progress.ReadAt() > Progress(call, *latest).ReadAt())) {
                latest = &story;
            }
        }
    }
    if (!latest) return info;
    info["name"] = latest->name;
    info["m_gstory_id"] = latest->id;
    info["title_id"] = latest->titleId;
    info["image_url"] = "cover.jpg";
    const int position = Progress(call, *latest).Position();
    const int reached = position == 0 ? 0 : Script::Get(call.catalogue, position).chapter.number;
    for (const Chapter& chapter : latest->chapters) {
        if (chapter.number != reached + 1 || reached == 0) continue;
        info["next_story_name"] = chapter.name;
        info["next_scenario_id"] = Script::OpeningOf(chapter);
    }
    return info;
}

Object GetCouponDetail(Call& call) {
    const int id = call.Param("m_get_item_id").Int();
    const View ticket = call.reader["beginnerTicket"];
    if (id != 0 && ticket["held"].Int() == id && !ticket["usedAt"].Exists()) {
        return {{"ticket_info", TicketInfo(call, ticket["expiresAt"].Long())}};
    }
    const View coupon = call.catalogue.File("coupons")[id];
    if (!coupon.Exists() || call.reader["coupons"][id].Int() < 1) throw ApiError("This coupon is no longer valid.");
    const int type = std::max<int>(coupon["type"].Int(), kStoryCoupon);
    if (type == 3) {
        Array series;
        for (View row : coupon["series"].Items()) {
            series.push_back(Object{{"m_gacha_series_id", row["id"].Int()}, {"banner_image", row["banner"].Text()}});
        }
        return {{"applicable_gacha_series_list", series}};
    }
    return {{"applicable_gstory_list", Stories(call, type, coupon)}};
}

const Feature kCoupons([](Routes& routes) { routes.Api("/api/get_coupon_detail_api.php", GetCouponDetail); });

}  // namespace

CouponTerms TermsOf(const Call& call, View coupon) {
    CouponTerms terms{coupon["starts"].Text(kNoDate), coupon["ends"].Text(kNoEnd), coupon["image"].Text()};
    // Both are "yyyy-MM-dd HH:mm:ss", which sort as they read.
    terms.isValid = DateText(call.now) <= terms.end;
    return terms;
}
