/*
 * Decides from stored values, the reader's data and the date whether an account was lost, whether
 * a transfer reminder is due and which birthday notices to reserve. `Checkjson` has to run before
 * `NoteLostAccount`, and both before registration, because a registered reader is not noted as
 * lost. The reminder and the birthday notices read `UserDao`, so they belong after its data has
 * loaded. Their dates and flags are stored, which carries the decisions from one start to the
 * next.
 */
#include "app/start/StartChecks.h"

#include "app/core/Message.h"
#include "app/core/config/PrefsDataKey.h"
#include "app/core/services/LocalPushHelper.h"
#include "app/core/store/PrefsSaveJsonData.h"
#include "app/data/UserDao.h"
#include "framework/account/Identity.h"
#include "framework/account/TXUserRegisterUtility.h"
#include "framework/store/TXPermanentData.h"
#include "platform/io/Prefs.h"

using namespace PrefsDataKey;
using namespace Tarnix::TXPermanentData;

namespace {

constexpr int REMIND_INTERVAL = 14;
constexpr char kLostAccountKey[] = "LOST_ACCOUNT_NOTICE";
constexpr int kBirthdayTag = 100000002, kWeekBeforeTag = 200000003;

/// 29 February is the 28th in a year without one.
std::optional<DateTime> BirthdayIn(int year) {
    const auto born = DateTime::TryParseExact(std::to_string(UserDao::birthDay), "yyyyMMdd");
    if (!born) return std::nullopt;
    // Born 20000229 and asked for 2023, this adds 23 * 12 = 276 months and gives 2023-02-28.
    return born->AddMonths((year - born->Year()) * 12);
}

}  // namespace

bool StartChecks::Checkjson() {
    const auto backup = PrefsSaveJsonData::Load();
    bool isLost = !HasKeyAndNullOrEmptyCheck(KEY::UID) && backup && !backup->Get("UID", "").empty();
    // Comes before the test of `IsRegistered`, so that the identity's copy is tried only if the
    // reader is still not registered after this.
    if (isLost) PrefsSaveJsonData::DeleteUidSave(*backup);
    // The identity's own copy stands in when the settings and their backup are both lost.
    if (!Tarnix::TXUserRegisterUtility::IsRegistered()) {
        if (const auto kept = Tarnix::Identity::Kept()) {
            kept->Restore();
            isLost = true;
        }
    }
    if (!backup) {
        // Without a UID there is nothing yet to back up, but the flag is set all the same, so a
        // later start does not remake the file.
        if (HasKeyAndNullOrEmptyCheck(KEY::UID)) PrefsSaveJsonData::SaveFirst();
        SetData(PREFS_SAVE_JSON_FILE_REMAKE_FLAG, "1");
        return isLost;
    }
    if (!HasKeyAndNullOrEmptyCheck(PREFS_SAVE_JSON_FILE_REMAKE_FLAG)) {
        PrefsSaveJsonData::RemakeJsonFIle(*backup);
        SetData(PREFS_SAVE_JSON_FILE_REMAKE_FLAG, "1");
    }
    return isLost;
}

void StartChecks::NoteLostAccount() {
    if (Tarnix::TXUserRegisterUtility::IsRegistered()) return;
    if (Prefs::WasDamaged() || Tarnix::Identity::HasKeptCopy() || PrefsSaveJsonData::IsDamaged())
        SetData(kLostAccountKey, "1");
}

bool StartChecks::HasLostAccount() {
    return HasKeyAndNullOrEmptyCheck(kLostAccountKey);
}

void StartChecks::ForgetLostAccount() {
    Delete(kLostAccountKey);
}

bool StartChecks::TakeTransferReminder() {
    if (UserDao::passwordRegistFlag) return false;
    const DateTime now = DateTime::Now();
    if (!HasKeyAndNullOrEmptyCheck(TRANSFER_REMIND_REFERENCE_DATE)) {
        SetData(TRANSFER_REMIND_REFERENCE_DATE, now.ToString());
        return false;
    }
    const auto reference = DateTime::TryParse(GetData(TRANSFER_REMIND_REFERENCE_DATE));
    if (!reference) return false;
    TimeSpan passed = now - *reference;
    if (UserDao::isPurchase() && !HasKey(TRANSFER_REMIND_GSTORY_FLAG)) {
        // Once for a buyer the wait counts as served: 3 days passed become 17, which is over the
        // 14. The flag keeps this from happening again.
        passed = passed + TimeSpan::FromDays(REMIND_INTERVAL);
        SetData(TRANSFER_REMIND_GSTORY_FLAG, "isRemind");
    }
    if (passed.Days() < REMIND_INTERVAL) return false;
    SetData(TRANSFER_REMIND_REFERENCE_DATE, now.ToString());
    return true;
}

void StartChecks::SetBirthdayPush() {
    using namespace LocalPushHelper;
    if (!UserDao::IsSubscriptionMember()) {
        if (!HasKey(USER_BIRTHDAY_DATE_)) return;
        CancelLocalPush(kWeekBeforeTag);
        CancelLocalPush(kBirthdayTag);
        return Delete(USER_BIRTHDAY_DATE_);
    }
    if (UserDao::birthDay == 0) return CancelLocalPush(kBirthdayTag);

    const auto now = DateTime::TryParse(UserDao::nowDateTime);
    const auto birthday = now ? BirthdayIn(now->Year()) : std::nullopt;
    if (!birthday) return;
    const DateTime today = now->Date();
    const std::string birthdayText = birthday->ToString("yyyy-MM-dd");
    // The same date, still ahead or today, is reserved already. Once it has passed, the equal text
    // no longer ends the call, and the notices move to next year.
    if (GetData(USER_BIRTHDAY_DATE_) == birthdayText && *birthday >= today) return;

    const DateTime next = *birthday > today ? *birthday : *BirthdayIn(now->Year() + 1);
    const bool wasReserved = HasKey(USER_BIRTHDAY_DATE_);
    // On 1 May, for 20 May, the week before starts on the 13th, 12 days or 1036800 seconds from
    // midnight today. At zero days or fewer no such notice is reserved.
    if (const TimeSpan untilWeekBefore = next.AddDays(-7) - today; untilWeekBefore > TimeSpan()) {
        if (wasReserved) CancelLocalPush(kWeekBeforeTag);
        ReserveLocalPush(Message::LocalPushBeforeBirthday, static_cast<int>(untilWeekBefore.TotalSeconds()),
                         kWeekBeforeTag);
    }
    if (wasReserved) CancelLocalPush(kBirthdayTag);
    ReserveLocalPush(Message::LocalPushBirthday, static_cast<int>((next - *now).TotalSeconds()), kBirthdayTag);
    SetData(USER_BIRTHDAY_DATE_, birthdayText);
}
