/*
 * Builds event records and posts them, and keeps route texts in `SessionData` so that a later
 * event can tell how the reader got there. Routes are joined when they are set, so the order
 * counts: first the banner's route and image, then the story detail's route, then the one for the
 * start or the exchange. A banner set afterwards doesn't change a text that is already joined.
 */
#include "app/data/logs/EventLogDao.h"

#include "app/core/SessionData.h"
#include "app/core/config/EventLogConfig.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/scene/SceneName.h"
#include "app/data/UserDao.h"
#include "platform/data/Format.h"

namespace {

using namespace SessionDataKey;

// Routes come in two vocabularies, each with its own labels for the story detail and for a banner.
std::string JoinRoute(std::string route, std::string_view detailLabel, std::string_view bannerLabel) {
    // `origin` decides whether the banner is added. It is the route itself, or, for the story
    // detail, the stored text of how that was reached.
    std::string origin = route;
    if (route == detailLabel && SessionData::Has(EVENT_LOG_STORY_DETAL_ROUTE)) {
        origin = SessionData::Get(EVENT_LOG_STORY_DETAL_ROUTE);
        route += "&" + origin;
    }
    // The whole text must equal the label. A detail route stored as "label&R&U" already carries
    // its banner and no longer matches, so the banner isn't added twice. If the banner's route or
    // its image is absent from the session, neither is added.
    if (origin == bannerLabel && SessionData::Has(EVENT_LOG_BANNER_ROUTE) &&
        SessionData::Has(EVENT_LOG_BANNER_IMAGE_URL)) {
        route += "&" + SessionData::Get(EVENT_LOG_BANNER_ROUTE) + "&" + SessionData::Get(EVENT_LOG_BANNER_IMAGE_URL);
    }
    return route;
}

std::string ExchangeTypeText(EventLogDao::EXCHANGE_TYPE type) {
    switch (type) {
        case EventLogDao::EXCHANGE_TYPE::point: return "point";
        case EventLogDao::EXCHANGE_TYPE::ticket: return "ticket";
        case EventLogDao::EXCHANGE_TYPE::coupon: return "coupon";
    }
    // Reached only by a value outside the three names, such as one cast from a number.
    return FormatValue(type);
}

}  // namespace

// The strings are taken by value because the coroutine can outlive the caller's arguments when it
// is started and not awaited.
Task EventLogDao::DoEventLogAPI(std::string action, std::string screen, std::string popup, std::string button,
                                std::string value) {
    Json post{{"action", action}, {"screen", screen}, {"popup", popup}, {"button", button}, {"params", value}};
    co_await CommonWebRequest::AsynchronousAPI(KestleConfig::API_EVENT_LOG, post);
}

Task EventLogDao::LogPopupView(std::string popup, std::string value) {
    return DoEventLogAPI(ACTION_POPUP_VIEW, ToString(SessionData::Get(SCENE_NAME)), std::move(popup), "",
                         std::move(value));
}

Task EventLogDao::SendExchangeEvent(int mExchangeGetItemId, int point, std::string itemName,
                                    EXCHANGE_TYPE exchangeType) {
    std::string route = SessionData::Get(EVENT_LOG_EXCHANGE_ROUTE);
    // Setting the route joined it by the `EventLogConfig` labels. One that still equals this
    // class's own label is joined here, with what the session holds at the time of sending.
    if (route == ROUTE_STORY_DETAIL_POPUP) route = JoinRoute(route, ROUTE_STORY_DETAIL_POPUP, ROUTE_BANNER);
    co_await DoEventLogAPI(
        ACTION_EXCHANGE, ToString(SessionData::Get(SCENE_NAME)), "ExhangePopup", "",
        Format("|item={0}|route={1}|point={2}|name={3}|exchange_type={4}|user_type={5}|", mExchangeGetItemId, route,
               point, itemName, ExchangeTypeText(exchangeType), UserDao::playerType));
}

Task EventLogDao::SendStoryStartEvent(int titleId, int storyId, int scenarioId) {
    co_await DoEventLogAPI(ACTION_STORY_PLAY, ToString(SessionData::Get(REAL_NOW_SCENE_NAME)), "", "",
                           Format("|title={0}|story={1}|scenario={2}|route={3}|", titleId, storyId, scenarioId,
                                  SessionData::Get(EVENT_LOG_STORY_START_ROUTE)));
}

void EventLogDao::SetStoryDetailRoute(const std::string& route) {
    // The argument is worked out before `Set` replaces the value, so a route equal to the detail
    // label takes the former detail route along.
    SessionData::Set(EVENT_LOG_STORY_DETAL_ROUTE, SetRouteDetailInfo(route));
}

void EventLogDao::SetStoryStartRoute(const std::string& route) {
    SessionData::Set(EVENT_LOG_STORY_START_ROUTE, SetRouteDetailInfo(route));
}

void EventLogDao::SetExchageRoute(const std::string& route) {
    SessionData::Set(EVENT_LOG_EXCHANGE_ROUTE, SetRouteDetailInfo(route));
}

void EventLogDao::SetBannerRoute(const std::string& route) {
    // Kept bare, without joining: this text is itself a part that `JoinRoute` appends to others.
    SessionData::Set(EVENT_LOG_BANNER_ROUTE, route);
}

void EventLogDao::SetBannerImageUrl(const std::string& imageUrl) {
    SessionData::Set(EVENT_LOG_BANNER_IMAGE_URL, imageUrl);
}

std::string EventLogDao::SetRouteDetailInfo(const std::string& route) {
    return JoinRoute(route, EventLogConfig::ROUTE_STORY_DETAIL_POPUP, EventLogConfig::ROUTE_BANNER);
}
