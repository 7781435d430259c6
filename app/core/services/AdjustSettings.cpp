/*
 * Each Track function looks up its event's token in the settings, gathers the common parameters
 * and hands both to `Attribution::TrackEvent`. `AdjustSend` is the plain way there, while the two
 * tutorial functions go through `AdjustTutorialSend`, which adds the title to the same list. Those
 * two also write session data, which other screens can read whether or not an event goes out.
 */
#include "app/core/services/AdjustSettings.h"

#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "framework/device/TXPlugin.h"
#include "framework/device/TXSkeinUtility.h"
#include "framework/store/TXPermanentData.h"
#include "platform/host/Tracking.h"
#include "platform/io/Settings.h"

using namespace Tarnix;

namespace AdjustSettings {
namespace {

/// A deployment need not have a token for every event.
std::string Token(const std::string& event) {
    // `Token("QID")` reads the setting "ATTRIBUTION_EVENT_QID". Without that setting the token is
    // empty, and the event is still passed on with it.
    const std::string key = "ATTRIBUTION_EVENT_" + event;
    return Settings::Has(key) ? Settings::Text(key) : "";
}

HostRecord::Fields Parameters(const std::string& token, bool isQidSend) {
    HostRecord::Fields parameters{{"platform_id", std::to_string(TXPlugin::GetPlatformID())},
                                  {"contents_id", KestleConfig::CONTENTS_ID},
                                  {"zimvo_uid", TXPermanentData::GetData(TXPermanentData::KEY::UID)}};
    // Both ids go together, the old one as "qid1" and the present one as "qid2", or neither does.
    if (isQidSend) {
        parameters.emplace_back("qid1", TXPlugin::GetOldQID());
        parameters.emplace_back("qid2", TXSkeinUtility::GetQID());
    }
    parameters.emplace_back("token", token);
    return parameters;
}

void AdjustTutorialSend(const std::string& token, int titleId) {
    HostRecord::Fields parameters = Parameters(token, true);
    parameters.emplace_back("start_title", std::to_string(titleId));
    Attribution::TrackEvent(token, std::move(parameters));
}

}  // namespace

void AdjustSend(const std::string& adjustEventToken, bool isQidSend) {
    Attribution::TrackEvent(adjustEventToken, Parameters(adjustEventToken, isQidSend));
}

void TrackEventQID() {
    AdjustSend(Token("QID"), false);
}

void TrackEventWakeUp() {
    // The ids of the device go along only once the reader has accepted the terms.
    AdjustSend(Token("WAKE_UP"), TXPermanentData::HasAcceptedTerms());
}

void TrackEventTutorialPrologue(int titleId) {
    // Deleted ahead of the check, so that title 0 clears it too. The start flag, in contrast, is
    // set only for a real title.
    SessionData::Delete(SessionDataKey::TUTORIAL_TITLE_TOKEN_ID);
    if (titleId == 0) return;
    SessionData::Set(SessionDataKey::TUTORIAL_START_FLAG, true);
    AdjustTutorialSend(Token("TUTORIAL_START"), titleId);
}

void TrackEventTutorialEnd(int titleId) {
    // Cleared for title 0 as well, since the tutorial is over even when there is nothing to send.
    SessionData::Set(SessionDataKey::TUTORIAL_START_FLAG, false);
    if (titleId != 0) AdjustTutorialSend(Token("TUTORIAL_END"), titleId);
}

void TrackEventBeginnerMissonExchange() {
    AdjustSend(Token("BEGINNER_EXCHANGE"), true);
}

void TrackEventBeginnerMissonStory() {
    AdjustSend(Token("BEGINNER_STORY"), true);
}

void TrackEventBeginnerMissoSpecialStory() {
    AdjustSend(Token("BEGINNER_SPECIAL_STORY"), true);
}

void TrackEventReward() {
    AdjustSend(Token("REWARD"), true);
}

}  // namespace AdjustSettings
