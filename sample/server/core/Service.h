// Answers requests one at a time: finds out who calls, runs the handler in a transaction and adds the common blocks.
#pragma once

#include <mutex>

#include "sample/server/core/Control.h"
#include "sample/server/core/Feature.h"

struct Request {
    std::string path;
    Json fields = Object();  // of the query and the form
};

class Service {
public:
    Service(const Site& site, const std::filesystem::path& dataDir, bool listsCalls);

    Response Answer(Request request);
    Response RunCommand(std::string_view line);

private:
    // The request while it is worked on.
    struct Exchange {
        std::string path;
        Json params;
        std::string key = "none";
        bool isHandled = true;
        std::string passwordHash, passwordSalt;
    };

    // The salt and the hash of the posted password.
    std::pair<std::string, std::string> HashPassword(const Request& request, const Route& route);
    Response AnswerApi(Exchange& exchange, const Route* route);
    Response AnswerPlain(Exchange& exchange, const Route& route);
    std::optional<Reader> Decipher(Exchange& exchange);
    Call MakeCall(const Exchange& exchange, const std::optional<Reader>& reader, Json& visitor, Json& blocks);

    const Site& site_;
    const bool listsCalls_;
    std::mutex mutex_;
    Store store_;
    Control control_{store_};
};
