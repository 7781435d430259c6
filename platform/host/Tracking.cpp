/*
 * Turns the calls to three services into entries of `HostRecord`. Only two values are kept
 * besides: whether analytics can be used, which its `Start` hands to the callback, and the last
 * push token.
 */
#include "platform/host/Tracking.h"

#include "platform/host/AnswerLater.h"

namespace {

bool isAnalyticsAvailable = true;

}  // namespace

void Analytics::Start(std::function<void(bool)> done) {
    HostRecord::Add("Analytics::Start");
    AnswerLater(std::move(done), isAnalyticsAvailable);
}

void Analytics::SetAvailable(bool available) {
    isAnalyticsAvailable = available;
}

void Analytics::LogEvent(const std::string& name) {
    HostRecord::Add("Analytics::LogEvent", name);
}

void Attribution::Start(const std::string&) {
    // The token parameter has no name because it is neither kept nor recorded.
    HostRecord::Add("Attribution::Start");
}

void Attribution::TrackEvent(const std::string& eventToken, HostRecord::Fields parameters) {
    // The event token becomes the subject, so `SubjectsOf` can list the events tracked.
    HostRecord::Add("Attribution::TrackEvent", eventToken, std::move(parameters));
}

void Marketing::Start(const std::string&) {
    HostRecord::Add("Marketing::Start");
}

void Marketing::EnablePush() {
    HostRecord::Add("Marketing::EnablePush");
}

namespace {

std::string marketingPushToken;

}  // namespace

void Marketing::SetPushToken(const std::string& token) {
    // The entry has no subject, so the token can be read only through `PushToken`.
    HostRecord::Add("Marketing::SetPushToken");
    marketingPushToken = token;
}

std::string Marketing::PushToken() {
    return marketingPushToken;
}

void Marketing::SetUserId(const std::string& userId) {
    HostRecord::Add("Marketing::SetUserId", userId);
}
