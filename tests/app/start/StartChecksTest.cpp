/*
 * Checks two things that a start decides by time: whether a transfer reminder is due, and which
 * birthday notices are reserved. The reminder is driven by moving the Clock on. The notices are
 * driven by UserDao::nowDateTime: NoticesAt sets it, lets SetBirthdayPush do its work and reads
 * the pending notices back as seconds from the Clock's present. What one call hands out or
 * reserves decides what the next one does, so the steps within a test depend on their order.
 */
#include "app/start/StartChecks.h"

#include "app/core/config/PrefsDataKey.h"
#include "app/data/UserDao.h"
#include "framework/store/TXPermanentData.h"
#include "platform/host/HostRecord.h"
#include "platform/host/LocalNotifications.h"
#include "tests/app/data/DataTest.h"

using StartChecks::TakeTransferReminder;

class StartChecksTest : public DataTest {
protected:
    static constexpr int kHour = 3600, kDay = 24 * kHour;
    static constexpr int kGreeting = 100000002, kWeekBefore = 200000003;
    using Delays = std::map<int, int64_t>;

    /// The seconds until each notice, after a start at that time of the server.
    static Delays NoticesAt(const char* serverTime) {
        UserDao::nowDateTime = serverTime;
        StartChecks::SetBirthdayPush();
        Delays delays;
        for (const auto& [tag, notice] : LocalNotifications::Pending()) {
            delays[tag] = (notice.dueUnixMilliseconds - Clock::UnixMilliseconds()) / 1000;
        }
        return delays;
    }
    // Counts over the whole record, which is not emptied between calls, so later figures include
    // the earlier cancels.
    static int CancelsOf(int tag) {
        int cancels = 0;
        for (const auto& entry : HostRecord::Entries()) {
            cancels += entry.call == "LocalNotifications::Cancel" && entry.fields.at(0).second == std::to_string(tag);
        }
        return cancels;
    }
};

TEST_F(StartChecksTest, TheTransferReminderComesEveryFortnightAndOnceAfterAPurchase) {
    EXPECT_FALSE(TakeTransferReminder());
    Clock::Skip(14 * kDay - 2 * kHour);
    EXPECT_FALSE(TakeTransferReminder());
    // The refused call did not start the wait anew: 14 days less 2 hours and then 3 hours make 14
    // days and 1 hour.
    Clock::Skip(3 * kHour);
    EXPECT_TRUE(TakeTransferReminder());
    EXPECT_FALSE(TakeTransferReminder());

    UserDao::purchaseGstoryList = {7};
    EXPECT_TRUE(TakeTransferReminder());
    EXPECT_FALSE(TakeTransferReminder());

    Clock::Skip(30 * kDay);
    UserDao::passwordRegistFlag = true;
    EXPECT_FALSE(TakeTransferReminder());
}

TEST_F(StartChecksTest, BirthdayNoticesFollowTheServersCalendar) {
    struct Case {
        int birthday;
        const char* now;
        Delays expected;
    };
    // From 10 March, 06:00, the greeting is due at midnight as the 20th begins, 10 days less 6
    // hours, while the earlier notice keeps the hour of the start, 3 full days on. On the 13th at
    // midnight the earlier one is no longer reserved. On the birthday itself both move to 2028,
    // 366 days on because of its 29 February, and 7 fewer for the earlier one. A birthday on 29
    // February is greeted on the 28th in 2027, and 1990 alone names no day.
    const Case cases[] = {
        {19900320, "2027-03-10 06:00:00", {{kWeekBefore, 3 * kDay}, {kGreeting, 10 * kDay - 6 * kHour}}},
        {19900320, "2027-03-13 00:00:00", {{kGreeting, 7 * kDay}}},
        {19900320, "2027-03-20 00:00:00", {{kWeekBefore, 359 * kDay}, {kGreeting, 366 * kDay}}},
        {19920229, "2027-02-26 00:00:00", {{kGreeting, 2 * kDay}}},
        {1990, "2027-02-26 00:00:00", {}},
    };
    for (const auto& [birthday, now, expected] : cases) {
        UserDao::subscriptionContinuedMonths = 1;
        UserDao::birthDay = birthday;
        EXPECT_EQ(NoticesAt(now), expected) << birthday << " at " << now;

        UserDao::subscriptionContinuedMonths = 0;
        EXPECT_EQ(NoticesAt(now), Delays());
        EXPECT_FALSE(Tarnix::TXPermanentData::HasKey(PrefsDataKey::USER_BIRTHDAY_DATE_));
    }
}

TEST_F(StartChecksTest, BirthdayNoticesAreRenewedOnlyOnceTheDayHasPassed) {
    UserDao::subscriptionContinuedMonths = 1;
    UserDao::birthDay = 19900320;
    const Delays first = NoticesAt("2026-03-10 00:00:00");
    // NoticesAt moves the server's time but not the Clock, so notices left alone show the same
    // delays again.
    EXPECT_EQ(NoticesAt("2026-03-20 09:00:00"), first);
    // Each reservation replaces its own; one made over notices already reserved cancels them first as well.
    EXPECT_EQ(std::pair(CancelsOf(kWeekBefore), CancelsOf(kGreeting)), std::pair(1, 1));
    EXPECT_EQ(NoticesAt("2026-03-21 00:00:00")[kGreeting], 364 * kDay);
    // One cancel from the first reservation and two from this one, 1 + 2 = 3; the call on the
    // birthday added none.
    EXPECT_EQ(std::pair(CancelsOf(kWeekBefore), CancelsOf(kGreeting)), std::pair(3, 3));
}
