#include "app/home/popups/HomeIconButtons.h"

#include "app/core/SessionData.h"
#include "app/core/config/PrefsDataKey.h"
#include "app/data/UserDao.h"
#include "app/data/home/HomeDao.h"
#include "app/data/home/HomeLayoutTables.h"
#include "framework/store/TXPermanentData.h"
#include "platform/ui/Label.h"
#include "tests/app/home/HomeTest.h"

using namespace SessionDataKey;
using testing::ElementsAre;
using namespace Tarnix;

namespace {

class HomeIconButtonsTest : public HomeTest {
protected:
    static HomeIconButtons& Buttons() { return *Scene::FindComponent<HomeIconButtons>(); }

    static bool ScreenHas(const std::string& text) {
        const auto labels = Scene::Root().AllBelow<Label>();
        return std::ranges::any_of(labels,
                                   [&](Label* label) { return label->PlainText().find(text) != std::string::npos; });
    }
};

TEST_F(HomeIconButtonsTest, TheChallengeBadgeLightsForAPeriodNotOpenedYetOrARoulettePlayOfAnotherDay) {
    OpenHome();
    struct Case {
        const char* start;
        const char* opened;
        int plays;
        const char* lastPlay;
        bool badge;
    };
    // In this order, as the screen keeps the last period it read, and a stored date that does not read leaves the
    // one before. The first rows name a period already opened, so that the home's own reply, whose period follows
    // the day the test runs on, plays no part.
    const Case cases[] = {
        {"2027-01-01 00:00:00", "2027-01-01 00:00:00", 1, "2027-01-06 10:00:00", true},
        {"2027-01-01 00:00:00", "2027-01-01 00:00:00", 1, "2027-01-07 01:00:00", false},
        {"2027-01-05 00:00:00", "", 0, "", true},
        {"2027-01-05 00:00:00", "2027-01-05 00:00:00", 0, "", false},
        {"", "not a date", 0, "", false},
        {"2027-01-06 00:00:00", "", 0, "", true},
    };
    HomeDao::nowTimeStamp = 1799323200;  // 2027-01-07 12:00 UTC
    for (const Case& each : cases) {
        HomeDao::challengeStartDate = each.start;
        TXPermanentData::SetData(PrefsDataKey::CHALLENGE_START_DATE, each.opened);
        UserDao::rouletteRemainingCount = each.plays;
        TXPermanentData::SetData(PrefsDataKey::REWARD_ROULETTE_POPUP_FLAG, "0");
        TXPermanentData::SetData(PrefsDataKey::REWARD_ROULETTE_DATE, each.lastPlay);
        Buttons().SetFooterBadge();
        EXPECT_EQ(SessionData::Get(FOOTER_CHALLENGE_BADGE_FLAG), each.badge)
            << each.start << " " << each.opened << " " << each.lastPlay;
    }
}

TEST_F(HomeIconButtonsTest, ARenewedPassIsToldOnceAndAShorterOneIsStoredInSilence) {
    OpenHome();
    TXPermanentData::SetData(PrefsDataKey::SUBSCRIPTION_MONTH_CHECK, "3");
    UserDao::subscriptionContinuedMonths = 4;
    HomeIconButtons::CheckSubscriptionUpdate();
    RunFrames(2);
    EXPECT_TRUE(ScreenHas("Pass has been held for 4 month(s)"));
    EXPECT_EQ(TXPermanentData::GetData(PrefsDataKey::SUBSCRIPTION_MONTH_CHECK), "4");

    UserDao::subscriptionContinuedMonths = 2;
    HomeIconButtons::CheckSubscriptionUpdate();
    EXPECT_EQ(TXPermanentData::GetData(PrefsDataKey::SUBSCRIPTION_MONTH_CHECK), "2");

    // The new plan's first month is stored without a word.
    UserDao::subscriptionContinuedMonths = 0;
    UserDao::newSubscriptionContinuedMonths = 1;
    HomeIconButtons::CheckSubscriptionUpdate();
    EXPECT_EQ(TXPermanentData::GetData(PrefsDataKey::NEW_SUBSCRIPTION_MONTH_CHECK), "1");
    RunFrames(2);
    EXPECT_EQ(std::ranges::count_if(Scene::Root().AllBelow<Label>(),
                                    [](Label* label) {
                                        return !label->GetNode().IsDoomed() &&
                                               label->PlainText().find("Pass has been held") != std::string::npos;
                                    }),
              1);
}

// The free play's badge lights while the start of the latest free play is later than the one last seen; a stored date
// that does not read leaves the one before.
TEST_F(HomeIconButtonsTest, TheFreeGachaBadgeLightsForAFreePlayNotSeenYet) {
    OpenHome();
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"2027-01-01 00:00:00", "2026-12-25 00:00:00", true},
        {"2027-01-01 00:00:00", "2027-01-01 00:00:00", false},
        {"", "not a date", false},
        {"2027-01-02 00:00:00", "", true},
    };
    for (const auto& [start, seen, badge] : cases) {
        HomeDao::freeGachaStartDate = start;
        TXPermanentData::SetData(PrefsDataKey::FREE_GACHA_START_DATE, seen);
        Buttons().SetFooterBadge();
        EXPECT_EQ(SessionData::Get(FOOTER_GACHA_FREE_FLAG), badge) << start << " " << seen;
    }
}

}  // namespace

namespace {

// The icons stand in a fixed order, the random free ones named by their ids. The layout's rows are read only up to the
// first daily free one, so a random free row after it brings no random icons. Each pass starts from an empty row.
TEST_F(HomeIconButtonsTest, IconsStandInTheirOrderAndTheRandomOnesNeedTheirRowsFirst) {
    OpenHome();
    HomeDao::mVoteEventDto = MVoteEventDto{.activeStatusId = 1, .mVoteId = 4, .homeButtonFlag = 1, .feverOdds = 2};
    const auto layout = [](std::vector<E_HomeLayoutType> types) {
        std::vector<Row<MHomeLayoutDto>> rows;
        for (const E_HomeLayoutType type : types) {
            MHomeLayoutDto row;
            row.homeLayoutType = type;
            row.homeLayoutId = static_cast<int>(rows.size()) + 1;
            rows.emplace_back(row);
        }
        MHomeLayoutDao table;
        table.SetDtoList(rows);
        HomeDao::mHomeLayoutDao = table;
    };
    DailyFreeDto daily;
    daily.newDailyFreeInfo = NewDailyFreeInfoDto{.dailyFreeId = 70};
    daily.dailyFreeList =
        Rows<DailyFreeListDto>{Row<DailyFreeListDto>(DailyFreeListDto{}), Row<DailyFreeListDto>(DailyFreeListDto{})};
    HomeDao::mDailyFree = daily;
    HomeDao::mRandomFreeList = {RandomFreeDto{.randomFreeId = 8}, RandomFreeDto{.randomFreeId = 5}};
    UserDao::timeSaleItem.resize(1);
    SessionData::Set(DAILY_FREE_ICON_FLAG, true);
    const auto icons = [] {
        Buttons().SetIconButton();
        RunFrames(2);
        std::vector<std::string> names;
        for (Node* child : Scene::Find("IconButtonGroup/Grid").Children()) {
            if (!child->IsDoomed()) names.push_back(child->name);
        }
        return names;
    };

    using enum E_HomeLayoutType;
    layout({randomFreeLayoutType, dailyFreeLayoutType, randomFreeLayoutType});
    EXPECT_THAT(icons(),
                ElementsAre("VoteButton", "DailyFreeButton", "RandomFreeButton8", "RandomFreeButton5", "SaleButton"));
    EXPECT_TRUE(Scene::Find("IconButtonGroup/Grid/VoteButton/Fever").IsActiveSelf());
    layout({dailyFreeLayoutType, randomFreeLayoutType});
    EXPECT_THAT(icons(), ElementsAre("VoteButton", "DailyFreeButton", "SaleButton"));
}

}  // namespace
