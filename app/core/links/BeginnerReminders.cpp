/*
 * Turns the server's reply into local notices on the device. The beginner flag is stored first,
 * then the offers are walked in the reply's order, and last come the two ticket reminders. Each
 * notice gets a tag computed from its kind and mostly from an id in the reply.
 */
#include "app/core/links/BeginnerReminders.h"

#include "app/core/Message.h"
#include "app/core/config/PrefsDataKey.h"
#include "app/core/services/LocalPushHelper.h"
#include "app/data/FunctionDao.h"
#include "app/data/UserDao.h"
#include "framework/store/TXPermanentData.h"

namespace {

// The ticket bases lie 100,000,000 apart, so one id gives two tags: 12 becomes 300000012 and
// 400000012.
constexpr int kHeartOfferTag = 81, kTicketTagBase = 300000000, kNextTicketTagBase = 400000000;

void Reserve(const char* text, const Json& push, int tag) {
    LocalPushHelper::ReserveLocalPush(text, push.Get<int>("push_time"), tag);
}

// A push that is not an object is skipped, so either ticket may be absent.
void ReserveTicket(const char* text, const Json& push, int tagBase) {
    if (push.IsObject()) Reserve(text, push, tagBase + push.Get<int>("m_get_item_id"));
}

// "local_push_another" and "local_push_heart_another_jp" always reserve; the others only while nothing has.
void ReserveFirstOffer(const Json& data, BeginnerReminders::Offers offers) {
    bool reserved = false;
    for (const auto& [key, push] : data.Members()) {
        if (!push.IsObject()) continue;
        if (offers == BeginnerReminders::Offers::PlainOnly && key != "local_push" && key != "local_push_heart") {
            continue;
        }
        // Item 7 gets tag 87; without an id the tag is the bare 80.
        const int offerTag = BeginnerReminders::kOfferTagBase + push.Get<int>("limited_item_id", 0);
        if (key == "local_push_another") {
            Reserve(Message::LocalPushBeginnerItemAnother, push, offerTag);
        } else if (key == "local_push_heart_another_jp") {
            Reserve(Message::LocalPushBeginnerHeartAnother, push, offerTag);
        } else if (reserved) {
            continue;
        } else if (key == "local_push") {
            Reserve(Message::LocalPushBeginnerItem, push, offerTag);
        } else if (key == "local_push_heart") {
            Reserve(Message::LocalPushBeginnerItem, push, kHeartOfferTag);
        } else if (key == "local_push_heart_another") {
            Reserve(Message::LocalPushBeginnerItemAnother, push, kHeartOfferTag);
        } else {
            continue;
        }
        // The always-reserved kinds count too: after "local_push_another", a later "local_push" is
        // passed over.
        reserved = true;
    }
}

}  // namespace

void BeginnerReminders::Apply(const Json& data, Offers offers) {
    // A reply without the flag leaves the stored one as it was.
    if (int flag; data.Optional("beginner_flag", flag)) {
        Tarnix::TXPermanentData::SetData(PrefsDataKey::LIMITED_ITEM_BEGINNER, std::to_string(flag));
    }
    // Comes after the flag, which is stored even when notices are off.
    if (!UserDao::pushFlag(0)) return;
    ReserveFirstOffer(data, offers);
    if (!FunctionDao::Singleton().isEnableBeginnerReading()) return;
    const Json& tickets = data["local_push_beginner_ticket"];
    ReserveTicket(Message::LocalPushBeginnerTicket, tickets["beginner_ticket_push"], kTicketTagBase);
    ReserveTicket(Message::LocalPushBeginnerTicketNext, tickets["beginner_ticket_next_push"], kNextTicketTagBase);
}
