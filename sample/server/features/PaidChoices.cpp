// Choices that cost hearts. The prices are the story sources', and an option is paid for once.
#include "sample/server/core/Feature.h"
#include "sample/server/features/Access.h"
#include "sample/server/features/Progress.h"
#include "sample/server/features/Reading.h"
#include "sample/server/features/Wallet.h"

namespace {

// The exchange results sent to the app. kPaid also answers a choice that needs no payment, and
// kRefused stands for an unusable coupon, a story without an offer for all choices, or one whose
// choices are all open already.
constexpr int kTooFewHearts = 0, kPaid = 1, kRefused = 9;
constexpr int kChoiceTutorial = 13;
constexpr int kHeartCoupon = 2;

// The tutorial makes the reader take the script's first paid option, and gives the hearts for it.
struct Gift {
    int sheet, number, hearts;
};

// Walks the menus in script order and stops at the first option whose heart price is not 0. Any
// one of the three marks in the reader ends the gift. The hearts given are the listed price,
// before a sale takes its percentage off.
std::optional<Gift> FindGift(const Call& call, const View& menus) {
    const Reader& reader = call.reader;
    if (reader["choiceGiftTaken"].Flag() || reader["tutorialsDone"].Flag() ||
        reader["tutorials"][0][kChoiceTutorial].Flag()) {
        return std::nullopt;
    }
    for (const View& menu : menus.Items()) {
        for (const View& option : menu["options"].Items()) {
            if (int hearts = option["hearts"].Int()) return Gift{menu["sheet"].Int(), option["number"].Int(), hearts};
        }
    }
    return std::nullopt;
}

bool HasAllChoices(const Call& call, const Story& story) {
    return call.reader["allChoices"][story.id].Flag();
}

// A story on a heart sale takes its percentage off every paid choice, rounded in the reader's favour.
std::optional<int> SalePrice(const Story& story, int hearts) {
    // No value means that there is no sale or the option is free, so callers fall back on the
    // listed price or leave the sale price out.
    const View rate = story.row["heartSale"];
    if (!rate.Exists() || hearts == 0) return std::nullopt;
    // The clamp keeps the result between 0 and the listed price. The integer division drops the
    // fraction: 15 hearts at 30 percent off give 15 * 70 / 100 = 10, not 10.5.
    return hearts * (100 - std::clamp(rate.Int(), 0, 100)) / 100;
}

int PointsMissing(const Story& story, int score) {
    // A score above the best ending's gives 0: with 100 needed, 80 points leave 20 missing, and
    // 120 leave none.
    return std::max(0, BestEnding(story)["score"].Int() - score);
}

// Settles what the option costs and takes the payment. The sale comes off first and the coupon
// second, so 20 hearts at 50 percent off with a coupon of 3 cost 7, not 8.
int Pay(Call& call, const Script& script, int sheet, int number, const View& menus) {
    const Progress progress(call, script.story);
    int price = FindOption(menus, sheet, number)["hearts"].Int();
    price = SalePrice(script.story, price).value_or(price);
    // These cases end before the coupon and the hearts are touched, so sending a bought choice
    // again costs nothing and uses up no coupon.
    if (price == 0 || HasAllChoices(call, script.story) || progress.HasBought(script.id, sheet, number)) return kPaid;
    // A heart coupon that the reader holds takes its discount off this one choice, and is used up with it.
    const int couponId = call.params["coupon_m_get_item_id"].Int();
    if (couponId != 0) {
        // A coupon of the wrong kind, out of its terms or not held refuses the whole payment. The
        // reader is not charged the full price instead.
        const View coupon = call.catalogue.File("coupons")[couponId];
        if (coupon["type"].Int() != kHeartCoupon || !TermsOf(call, coupon).isValid ||
            call.reader["coupons"][couponId].Int() < 1) {
            return kRefused;
        }
        price = std::max(price - coupon["discount"].Int(), 0);
    }

    std::optional<Gift> gift = FindGift(call, menus);
    // The gift needs the very option that FindGift names and the tutorial's id in the call. This
    // branch takes neither hearts nor a coupon, even if the call names one.
    if (gift && gift->sheet == sheet && gift->number == number && call.params["tutorial_id"].Int() == kChoiceTutorial) {
        // From here on FindGift returns nothing for this reader, so the gift is given once over
        // all stories.
        call.reader["choiceGiftTaken"] = true;
    } else if (!Spend(call, kHearts, price)) {
        return kTooFewHearts;
    } else if (couponId != 0) {
        // The coupon is counted down only after Spend has succeeded, so a reader with too few
        // hearts keeps it.
        call.reader["coupons"][couponId] -= 1;
    }
    // The gift is recorded as bought too, because Progress::Answer keeps an option with a heart
    // price only if it finds it there.
    progress.Buy(script.id, sheet, number);
    return kPaid;
}

Object AnswerChoice(Call& call) {
    const Script script = RequestedScript(call);
    int sheet = call.Param("sheet_id").Int(), number = call.Param("choice_answer").Int();
    const Json menus = script.Menus(call.site);
    View option = FindOption(menus, sheet, number);
    if (!option.Exists()) throw ApiError("There is no such choice.");

    int result = Pay(call, script, sheet, number, menus);
    const Progress progress(call, script.story);
    if (result == kPaid) progress.Answer(script, sheet, number);
    // The heart number is the price after a sale but before a coupon or the gift, so it can be
    // more than was spent. Before leaves out the script it is given, so asking for the next id
    // counts the answer just kept: for script 12, Before(13) includes script 12.
    return {{"exchange_result", result},
            {"exchange_heart", SalePrice(script.story, option["hearts"].Int()).value_or(option["hearts"].Int())},
            {"score", PointsMissing(script.story, progress.Before(script.id + 1).score)},
            {"beginner_set_heart_status_flag", false}};
}

// The price is the catalogue's, whatever the app sends; each coupon used takes its discount off, up to one coupon a
// paid choice. Having them already is refused, as buying them a second time is.
Object ExchangeAllChoices(Call& call) {
    const Story& story = call.catalogue.GetStory(call.Param("m_gstory_id").Int());
    const View offer = story.row["allChoices"];
    if (!offer.Exists()) return {{"exchange_result", kRefused}};
    if (HasAllChoices(call, story)) return {{"exchange_result", kRefused}};

    int price = offer["hearts"].Int(), used = 0;
    const int couponId = call.params["coupon_m_get_item_id"].Int();
    if (couponId != 0) {
        const View coupon = call.catalogue.File("coupons")[couponId];
        if (coupon["type"].Int() != kHeartCoupon || !TermsOf(call, coupon).isValid)
            return {{"exchange_result", kRefused}};
        // A missing or negative count becomes 0, and the full price is then asked.
        const int wanted = std::max<int>(call.params["consume_coupon_count"].Int(), 0);
        // The smallest of three limits wins: with 5 coupons wanted, 3 held and 4 paid choices, 3
        // are used. At 50 hearts and a discount of 10 each, the price is 20.
        used = std::min({wanted, static_cast<int>(call.reader["coupons"][couponId].Int()), offer["choices"].Int()});
        price = std::max(price - used * coupon["discount"].Int(), 0);
    }
    if (!Spend(call, kHearts, price, "All choices of a story")) return {{"exchange_result", kTooFewHearts}};
    // Coupons and the mark are changed only after the payment, so a failed one leaves the reader
    // as she was.
    if (used > 0) call.reader["coupons"][couponId] -= used;
    call.reader["allChoices"][story.id] = true;
    return {{"exchange_result", kPaid}};
}

const Feature kPaidChoices([](Routes& routes) {
    routes.Api("/api/story_choice_answer_api.php", AnswerChoice);
    routes.Api("/api/post_exchange_all_choice_api.php", ExchangeAllChoices);
});

}  // namespace

// Builds the choice keys for a script's reply, with prices, the tutorial's gift and the points
// still missing. It changes nothing and charges nothing. A script without a paid option gives an
// empty object.
Object PaidChoices(const Call& call, const Script& script) {
    const Progress progress(call, script.story);
    const Json menus = script.Menus(call.site);
    Array priced;
    for (const View& menu : View(menus).Items()) {
        int sheet = menu["sheet"].Int();
        std::vector<View> options = menu["options"].Items();
        // A menu is left out only if none of its options costs hearts. In a listed menu the free
        // options appear too, with 0 hearts.
        if (std::ranges::none_of(options, [](View option) { return option["hearts"].Flag(); })) continue;
        Array prices = Each(options, [&](View option) {
            int number = option["number"].Int();
            const bool isOpen = HasAllChoices(call, script.story) || progress.HasBought(script.id, sheet, number);
            Object price{
                {"choice_answer", number}, {"heart_number", option["hearts"].Int()}, {"is_exchange", isOpen ? 1 : 0}};
            if (const auto sale = SalePrice(script.story, option["hearts"].Int()))
                price["after_sale_heart_number"] = *sale;
            return price;
        });
        priced.push_back(Object{{"sheet_id", sheet}, {"choice_list", prices}});
    }
    if (priced.empty()) return {};

    Object keys{{"scenario_choice_list", priced}, {"scenario_choice_story_flag", 1}};
    // Coupons are of no use once all choices of the story are open, so they are not listed then.
    if (Object coupons = StoryCoupons(call, kHeartCoupon); !coupons.empty() && !HasAllChoices(call, script.story)) {
        keys["hw_coupon_list"] = coupons;
    }
    if (std::optional<Gift> gift = FindGift(call, menus)) {
        keys["scenario_choice_tutorial"] = Object{
            {"sheet_id", gift->sheet}, {"force_choice_answer", gift->number}, {"add_heart_number", gift->hearts}};
    }
    if (View best = BestEnding(script.story); best["score"].Exists()) {
        keys["scenario_choice_score_flag"] = 1;
        keys["scenario_choice_story_end_name"] = best["name"].Text();
        // This script's own answers are not counted here, unlike in the reply to an answer, so
        // reading it again starts from the points held before it.
        keys["scenario_choice_score"] = PointsMissing(script.story, progress.Before(script.id).score);
    }
    return keys;
}
