// The reader's names and birthday.
#include "sample/server/core/Feature.h"
#include "sample/server/core/Fields.h"

namespace {

// As the app's forms allow them.
constexpr size_t kLongestName = 10, kLongestNickname = 30;

void AddToNewReader(Call&, Field reader) {
    reader["nickname"] = "Reader";
}

void AddToUser(Call& call, Field user) {
    user["nickname"] = call.reader["nickname"].Text();
    user["first_name"] = call.reader["firstName"].Text();
    user["last_name"] = call.reader["lastName"].Text();
    user["birthday"] = call.reader["birthday"].Int();
}

// The name input sends only the two names, and the profile forms the rest too.
Object PostProfile(Call& call) {
    for (auto [param, key] : {std::pair{"first_name", "firstName"}, {"last_name", "lastName"}}) {
        call.reader[key] = TextParam(call, param, kLongestName);
    }
    if (call.params["nickname"].Exists()) call.reader["nickname"] = TextParam(call, "nickname", kLongestNickname);
    if (call.params["birthday"].Exists()) call.reader["birthday"] = BirthdayParam(call, "birthday");
    return {};
}

const Feature kProfile([](Routes& routes) {
    routes.Api("/api/post_profile_api.php", PostProfile);
    routes.NewReader(AddToNewReader);
    routes.UserBlock(AddToUser);
});

}  // namespace
