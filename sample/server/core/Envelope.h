// The two forms of an API answer, each JSON on one line.
#pragma once

#include "sample/server/core/Call.h"

inline Response JsonResponse(const Json& value) {
    return {.type = "application/json; charset=utf-8", .body = Dump(value)};
}

inline Response DataEnvelope(Json data) {
    return JsonResponse(Object{{"result", true}, {"data", std::move(data)}});
}

inline Response ErrorEnvelope(int code, std::string_view message) {
    return JsonResponse(
        Object{{"result", false}, {"error", Object{{"error_status", code}, {"error_message", message}}}});
}
