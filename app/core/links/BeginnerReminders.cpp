#include "app/core/links/BeginnerReminders.h"

#include "app/core/Message.h"
#include "app/core/config/PrefsDataKey.h"
#include "app/core/services/LocalPushHelper.h"
#include "app/data/FunctionDao.h"
#include "app/data/UserDao.h"
#include "framework/store/TXPermanentData.h"

namespace {

constexpr int kHeartOfferTag = 81, kTicketTagBase = 300000000, kNextTicketTagBase = 400000000;

void Reserve(const char* text, const Json& push, int tag) {
    LocalPushHelper::ReserveLocalPush(text, push.Get<int>("push_time"), tag);
}

void ReserveTicket(const char* text, const Json& push, int tagBase) {
    if (push.IsObject()) Reserve(text, push, tagBase + push.Get<int>("m_get_item_id"));
}

void ReserveFirstOffer(const Json& data) {
    for (const auto& [key, push] : data.Members()) {
        if (!push.IsObject()) continue;
        if (key == "local_push_heart") return Reserve(Message::LocalPushBeginnerItem, push, kHeartOfferTag);
        if (key == "local_push") {
            return Reserve(Message::LocalPushBeginnerItem, push,
                           BeginnerReminders::kOfferTagBase + push.Get<int>("limited_item_id"));
        }
    }
}

}  // namespace

void BeginnerReminders::Apply(const Json& data) {
    if (int flag; data.Optional("beginner_flag", flag)) {
        Tarnix::TXPermanentData::SetData(PrefsDataKey::LIMITED_ITEM_BEGINNER, std::to_string(flag));
    }
    if (!UserDao::pushFlag(0)) return;
    ReserveFirstOffer(data);
    if (!FunctionDao::Singleton().isEnableBeginnerReading()) return;
    const Json& tickets = data["local_push_beginner_ticket"];
    ReserveTicket(Message::LocalPushBeginnerTicket, tickets["beginner_ticket_push"], kTicketTagBase);
    ReserveTicket(Message::LocalPushBeginnerTicketNext, tickets["beginner_ticket_next_push"], kNextTicketTagBase);
}
