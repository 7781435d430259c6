// One request, as its handler sees it. What the handler changes is saved if it returns, and undone if it throws.
#pragma once

#include <stdexcept>

#include "sample/server/core/Site.h"
#include "sample/server/core/Store.h"
#include "sample/server/core/Text.h"

// Answers with an error envelope. The app shows the message.
struct ApiError : std::runtime_error {
    static constexpr int kRefused = 1000, kBadAccount = 1002, kTransferred = 1003, kDeleted = 1004;

    explicit ApiError(const std::string& message, int code = kRefused) : std::runtime_error(message), code(code) {}

    int code;
};

struct Call {
    // A parameter that must be there.
    View Param(const std::string& name) const {
        if (!params[name].Exists()) throw ApiError("The parameter " + name + " is missing");
        return params[name];
    }

    const Site& site;
    const Catalogue& catalogue;
    Store& store;  // other readers, and what all share
    const std::string path;
    const View params;  // the query and the deciphered body; for a page, unscrambled
    const int64_t now;  // Unix seconds
    // A visitor has a new reader's values, and nothing is kept for one.
    const Reader reader;

    // Keys for this reply's common blocks, laid over what the features contribute.
    const Field user, master;
    // The posted password, hashed with the salt of the account that the call names before the service's lock was
    // taken; empty on a route that asks for none.
    const std::string passwordHash = {}, passwordSalt = {};
    // The password was not hashed, as the caller must wait or others' passwords were being hashed: the call is to be
    // refused as too many attempts are.
    const bool isHashRefused = false;
    // The rich world is on: `catalogue` is the rich one, and features send what only it has.
    const bool isRichWorld = false;
};

// What goes over the wire.
struct Response {
    int status = 200;
    std::string type = "text/plain; charset=utf-8";
    std::string body;
    double delaySeconds = 0;
    bool isCut = false;
};
