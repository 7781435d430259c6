// How a file in features/ joins the service. See "Adding a feature" in sample/README.md.
#pragma once

#include "sample/server/core/Call.h"

using ApiHandler = Object (*)(Call& call);  // returns the reply's data
using PlainHandler = Response (*)(Call& call);
using Contribution = void (*)(Call& call, Field block);

struct RouteOptions {
    bool anyone = false;  // visitors and deleted readers are let in
    bool quiet = false;   // the reply has no user block
    bool master = false;  // it has all master tables
    bool config = false;  // it has the configuration
    bool list = false;    // the reply's data is the handler's "list" alone, with no blocks
    // The salt for the posted password, found before the handler runs: the hashing is slow, and is done outside the
    // lock that every call takes. An account that is not known has a salt all the same.
    std::string (*saltFor)(Store& store, const View& params) = nullptr;
    // Whether the caller must wait before trying a password again, asked before the hashing, which is what a crowd of
    // guesses would cost everyone; such a call gets no hash, and `Call::isHashRefused`.
    bool (*isThrottled)(Store& store, const View& params, const std::optional<Reader>& reader, int64_t now) = nullptr;
};

struct Route {
    ApiHandler api = nullptr;
    PlainHandler plain = nullptr;
    RouteOptions options;
};

class Routes {
public:
    static Routes& All();

    // An enciphered call.
    void Api(const std::string& path, ApiHandler handler, RouteOptions options = {});
    // A page or a file. The path may end in "*"; the longest match answers.
    void Plain(const std::string& path, PlainHandler handler, RouteOptions options = {});

    // Contributions run in no particular order, so each writes only its own keys.
    void NewReader(Contribution add) { newReader.push_back(add); }
    void UserBlock(Contribution add) { userBlock.push_back(add); }
    void MasterBlock(Contribution add) { masterBlock.push_back(add); }
    void ConfigBlock(Contribution add) { configBlock.push_back(add); }
    // The "home" block of the home call.
    void HomeBlock(Contribution add) { homeBlock.push_back(add); }

    const Route* Find(const std::string& path) const;

    std::vector<Contribution> newReader, userBlock, masterBlock, configBlock, homeBlock;

private:
    void Add(const std::string& path, Route route);

    std::map<std::string, Route> routes_;
};

// A constant of this type registers its feature when the program starts.
struct Feature {
    explicit Feature(void (*describe)(Routes& routes)) { describe(Routes::All()); }
};

// A handler for calls that only need to be acknowledged.
Object Acknowledge(Call& call);
