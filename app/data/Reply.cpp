/*
 * Reads ids strictly and runs a caller's reader over a reply, turning its errors into a logged
 * false. ReadReplyOrRestart adds the error scene to that.
 */
#include "app/data/Reply.h"

#include "app/core/scene/CommonSceneManager.h"
#include "framework/Debug.h"

void RefuseNullId(const Json& value, std::string_view name) {
    if (value.IsNull()) throw JsonError(std::string(name) + " is null");
}

std::optional<int> OptionalId(const Json& row, std::string_view key) {
    if (!row.Has(key)) return std::nullopt;
    return RequiredId(row, key);
}

bool OptionalId(const Json& row, std::string_view key, int& field) {
    const std::optional<int> id = OptionalId(row, key);
    if (id) field = *id;
    return id.has_value();
}

std::string IdText(const Json& value) {
    RefuseNullId(value, "an id");
    return value.ToText();
}

bool ReadReply(const std::optional<Json>& reply, const ReplyReader& read, std::string_view failure) {
    if (!reply) return false;
    try {
        // Fields that the reader set before it threw keep their new values; a false answer undoes
        // nothing.
        read(*reply);
        return true;
    } catch (const std::runtime_error& error) {
        if (!failure.empty()) Debug::LogError(failure);
        Debug::LogException(error);
        return false;
    }
}

TaskOf<bool> ReadReplyOrRestart(std::optional<Json> reply, ReplyReader read) {
    if (ReadReply(reply, read)) co_return true;
    // Only a reply that came but could not be read leads to the error scene; a missing one just
    // gives false.
    if (reply) {
        co_await CommonSceneManager::ErrorScene();
        co_await WaitSeconds(1);
    }
    co_return false;
}
