// The reader's names and birthday.
#include "sample/server/core/Feature.h"

namespace {

void AddToNewReader(Call&, Field reader) {
    reader["nickname"] = "Reader";
    reader["firstName"] = "Robin";
    reader["lastName"] = "Ashby";
}

void AddToUser(Call& call, Field user) {
    user["nickname"] = call.reader["nickname"].Text();
    user["first_name"] = call.reader["firstName"].Text();
    user["last_name"] = call.reader["lastName"].Text();
    user["birthday"] = call.reader["birthday"].Int();
}

const Feature kProfile([](Routes& routes) {
    routes.NewReader(AddToNewReader);
    routes.UserBlock(AddToUser);
});

}  // namespace
