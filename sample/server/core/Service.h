// Answers requests one at a time: finds out who calls, runs the handler in a transaction and adds the common blocks.
#pragma once

#include <mutex>
#include <semaphore>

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
        bool isHashRefused = false;
        bool isHashed = false;
    };

    // Fills in the salt and the hash of the posted password, or refuses to hash it.
    void HashPassword(const Request& request, const Route& route, Exchange& exchange);
    Response AnswerApi(Exchange& exchange, const Route* route);
    Response AnswerPlain(Exchange& exchange, const Route& route);
    std::optional<Reader> Decipher(Exchange& exchange);
    Call MakeCall(const Exchange& exchange, const std::optional<Reader>& reader, Json& visitor, Json& blocks);

    const Site& site_;
    const bool listsCalls_;
    std::mutex mutex_;
    std::counting_semaphore<> hashing_{4};
    Store store_;
    Control control_{store_};
};
