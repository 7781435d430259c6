/*
 * Writes a request's two parameter maps as text: a query, and a JSON body that is empty without a
 * value.
 */
#include "framework/api/ApiInfo.h"

namespace Tarnix {

std::string ApiRequestInfo::GetParameterToString() const {
    std::string query;
    for (const auto& [key, value] : getDataMap.Members()) {
        query += (query.empty() ? '?' : '&') + key + '=' + value.ToString();
    }
    return query;
}

std::string ApiRequestInfo::PostParameterToJson() const {
    return postDataMap.HasValue() ? postDataMap.Dump() : "";
}

}  // namespace Tarnix
