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
#include <string_view>

#include "app/data/Row.h"
#include "platform/core/Task.h"
#include "platform/data/Json.h"

using ReplyReader = std::function<void(const Json& data)>;

// Ids. Null names nothing: read as 0 it would name record 0 (a story 0, a chapter 0), so a null id makes the reply
// damaged and throws, whether the id must be there or may be left out.
void RefuseNullId(const Json& value, std::string_view name);

// A member that names a record and must be there: absent throws as well. T is int, or std::string for an id kept as
// text.
template <class T = int>
T RequiredId(const Json& row, std::string_view key) {
    RefuseNullId(row[key], key);
    return row.Get<T>(key);
}
// A member that names a record, where it is given.
std::optional<int> OptionalId(const Json& row, std::string_view key);
// The same into a field, which keeps what it holds when the member is absent; true when it was read.
bool OptionalId(const Json& row, std::string_view key, int& field);
// An id that is a member's value, such as one of a list.
std::string IdText(const Json& value);

// What an unreadable reply is logged as, where its call names nothing of its own.
struct ReplyFailure {
    static constexpr char ErrorText[] = "何かしらエラーしてます。";
};

// False when there is no reply, or when `read` meets a missing key or a bad value, which is logged as `failure` with
// the error (the error alone when `failure` is empty).
bool ReadReply(const std::optional<Json>& reply, const ReplyReader& read,
               std::string_view failure = ReplyFailure::ErrorText);

// The same, but an unreadable reply also tells the reader so and returns to the start scene.
TaskOf<bool> ReadReplyOrRestart(std::optional<Json> reply, ReplyReader read);
