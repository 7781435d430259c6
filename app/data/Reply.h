// The second half of every data call: reading the reply, and telling the caller whether this call succeeded.
//
//     TaskOf<bool> RatingDao::Using(int gstoryId, int rating) {
//         Json post{{"gstory_id", gstoryId}, {"rating", rating}};
//         std::optional<Json> reply = co_await CommonWebRequest::Api(KestleConfig::API_STORY_RATING_REGIST, post);
//         co_return ReadReply(reply, [](const Json& data) { data.Optional("rating_info", ratingInfo); });
//     }
#pragma once

#include <functional>
#include <optional>

#include "platform/core/Task.h"
#include "platform/data/Json.h"

using ReplyReader = std::function<void(const Json& data)>;

// A member that must be a text where it is given: null reads as empty, and any other kind throws.
void RequiredText(const Json& row, std::string_view key, std::string& field);

// A member that names a record, where it is given. Null names nothing: read as 0 it would name record 0, so it throws.
std::optional<int> OptionalId(const Json& row, std::string_view key);
// An id that is a member's value, such as one of a list: null throws here too.
std::string IdText(const Json& value);

// False when there is no reply, or when `read` meets a missing key or a bad value, which is logged.
bool ReadReply(const std::optional<Json>& reply, const ReplyReader& read);

// The same, but an unreadable reply also tells the reader so and returns to the start scene.
TaskOf<bool> ReadReplyOrRestart(std::optional<Json> reply, ReplyReader read);
