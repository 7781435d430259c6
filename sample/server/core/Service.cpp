#include "sample/server/core/Service.h"

#include <iostream>

#include "sample/server/core/Ciphers.h"
#include "sample/server/core/Envelope.h"
#include "sample/server/core/Identity.h"
#include "sample/server/core/Receipt.h"

namespace {

constexpr const char* kUserBlock = "common_user_data";
constexpr const char* kMasterBlock = "common_master_data";
constexpr const char* kUnreadable = "The request could not be read.";

void Contribute(const std::vector<Contribution>& contributions, Call& call, Field block) {
    for (Contribution add : contributions) add(call, block);
}

void Admit(const std::optional<Reader>& reader, const View& params, RouteOptions options) {
    if (reader) CheckToken(*reader, params["install_token"].Text());
    if (options.anyone) return;
    if (!reader) throw ApiError("This device has no account yet.", ApiError::kBadAccount);
    if ((*reader)["deleted"].Flag()) throw ApiError("This account is no longer active.", ApiError::kDeleted);
}

Json CommonBlocks(Call& call, RouteOptions options) {
    Json blocks = Object();
    Field data(blocks);
    const Routes& routes = Routes::All();
    if (options.master) Contribute(routes.masterBlock, call, data[kMasterBlock]);
    if (options.config) Contribute(routes.configBlock, call, data["config_data"]["other"]);
    if (call.reader.id != 0 && !options.quiet) {
        Contribute(routes.userBlock, call, data[kUserBlock]);
        int version = call.reader["dataVersion"].Int(1);
        int known = call.params["last_renew_data_time"].Int();
        data["last_base_time_u"] = version;
        data["renew_data_flag"] = known != 0 && known != version;
    }
    return blocks;
}

}  // namespace

Service::Service(const Site& site, const std::filesystem::path& dataDir, bool listsCalls)
    : site_(site), listsCalls_(listsCalls), store_(dataDir) {}

// Only reads: a call that goes wrong here goes wrong again, and is answered, under the lock below. A caller who must
// wait is refused before the hashing; and so few are hashed at once that a crowd of guesses leaves processors to the
// other readers, the rest waiting a moment for their turn or else refused as too many.
void Service::HashPassword(const Request& request, const Route& route, Exchange& answered) {
    std::string password, salt;
    bool isThrottled = false;
    {
        std::lock_guard lock(mutex_);
        try {
            Exchange exchange{request.path, request.fields};
            const std::optional<Reader> reader = Decipher(exchange);
            const View params(exchange.params);
            password = params["password"].Text();
            isThrottled =
                route.options.isThrottled && route.options.isThrottled(store_, params, reader, control_.Now());
            if (!isThrottled) salt = route.options.saltFor(store_, params);
        } catch (const std::exception&) {
            salt.clear();
        }
        store_.Close();
    }
    if (isThrottled || !hashing_.try_acquire_for(std::chrono::seconds(2))) {
        answered.isHashRefused = true;
        return;
    }
    answered.passwordSalt = salt;
    answered.passwordHash = ::HashPassword(password, salt);
    answered.isHashed = true;
    hashing_.release();
}

Response Service::Answer(Request request) {
    const Route* hashing = Routes::All().Find(request.path);
    Exchange exchange{request.path, request.fields};
    if (hashing && hashing->options.saltFor) HashPassword(request, *hashing, exchange);
    std::lock_guard lock(mutex_);
    std::optional<Fault> fault = control_.faults.Take(request.path);
    exchange.isHandled = !fault || fault->LetsThrough();
    const Route* route = Routes::All().Find(request.path);
    bool isApi = View(request.fields)["param"].Exists() || (route && route->api);

    Response response{.status = 404};
    try {
        if (isApi) {
            response = AnswerApi(exchange, route);
        } else if (route && exchange.isHandled) {
            response = AnswerPlain(exchange, *route);
        }
        store_.Commit();
    } catch (const ApiError& error) {
        response = isApi ? ErrorEnvelope(error.code, error.what()) : Response{.status = 403, .body = error.what()};
    } catch (const std::exception& error) {
        // What went wrong inside is for the log; the reader is told only that the request was not accepted.
        std::cerr << request.path << ": " << error.what() << std::endl;
        response = isApi ? ErrorEnvelope(ApiError::kRefused, kUnreadable) : Response{.status = 400};
    }
    store_.Close();

    if (fault) fault->Spoil(response);
    if (listsCalls_) {
        control_.calls.Add(Object{{"path", exchange.path},
                                  {"status", response.status},
                                  {"params", std::move(exchange.params)},
                                  {"key", exchange.key},
                                  {"injected", fault.has_value()},
                                  {"hashed", exchange.isHashed}});
    }
    return response;
}

Response Service::RunCommand(std::string_view line) {
    std::lock_guard lock(mutex_);
    Response response;
    try {
        response.body = control_.Run(line);
        store_.Commit();
    } catch (const std::exception& error) {
        response = {.status = 400, .body = error.what()};
    }
    store_.Close();
    return response;
}

Response Service::AnswerApi(Exchange& exchange, const Route* route) {
    std::optional<Reader> reader = Decipher(exchange);
    if (!route || !route->api) throw std::invalid_argument("The service does not know " + exchange.path);
    Admit(reader, exchange.params, route->options);

    Json visitor, data = Object();
    Call call = MakeCall(exchange, reader, visitor, data);
    Receipt receipt(call.reader, call.path, call.params, call.now);
    store_.Commit();  // a voided receipt stays void when the handler refuses
    if (!exchange.isHandled) return {};

    if (std::optional<Json> kept = receipt.Find()) {
        data = *kept;
    } else {
        Field(data).Merge(route->api(call));
        // What anyone may call costs nothing, and its answer may hold secrets.
        if (!route->options.anyone && store_.HasChanges()) receipt.Keep(data);
    }
    if (route->options.list) return DataEnvelope(View(data)["list"].Copy());
    Json reply = CommonBlocks(call, route->options);
    Field(reply).Merge(data);
    return DataEnvelope(std::move(reply));
}

// The web view scrambles every value that it sends but the user id, which is scrambled already.
Response Service::AnswerPlain(Exchange& exchange, const Route& route) {
    View params = exchange.params;
    std::string userId = params["zimvo_uid"].Text();
    if (params["zimvo_uid"].Exists()) {
        for (auto& field : exchange.params.get_object()) {
            if (field.key() == "zimvo_uid") continue;
            if (auto plain = Unscramble(View(field.value()).Text(), site_.Alphabet())) field.value() = *plain;
        }
    }
    std::optional<Reader> reader = FindByUserId(site_, store_, userId);
    Admit(reader, params, route.options);

    Json visitor, unusedBlocks;
    Call call = MakeCall(exchange, reader, visitor, unusedBlocks);
    return route.plain(call);
}

// Replaces the form's fields by those inside `param`, and returns the reader whose key opened it.
std::optional<Reader> Service::Decipher(Exchange& exchange) {
    Field params(exchange.params);
    std::string param = params["param"].Text(), userId = params["zimvo_uid"].Text();
    params["param"].Remove();
    exchange.key = userId.empty() ? "default" : "reader";

    std::optional<Reader> reader = FindByUserId(site_, store_, userId);
    std::string key = reader ? BodyKey(*reader) : site_.Setting("DEFAULT_AES_KEY");
    Json body = ParseJsonOrText(DecipherParam(param, key).value_or(""));
    if (!userId.empty() && !reader) {
        // The account is of another data folder. This code is the one that lets the app start afresh.
        throw ApiError("This account is not known here.", ApiError::kTransferred);
    }
    // A known reader's request that is garbled is only a bad request: the account stays where it is.
    if (!body.is_object()) throw ApiError("The request could not be deciphered.");
    params.Merge(body);
    return reader;
}

Call Service::MakeCall(const Exchange& exchange, const std::optional<Reader>& reader, Json& visitor, Json& blocks) {
    Call call{.site = site_,
              .catalogue = control_.isRichWorld ? site_.richCatalogue : site_.catalogue,
              .store = store_,
              .path = exchange.path,
              .params = View::OfRequest(exchange.params),
              .now = control_.Now(),
              .reader = reader.value_or(Reader(0, visitor)),
              .user = Field(blocks)[kUserBlock],
              .master = Field(blocks)[kMasterBlock],
              .passwordHash = exchange.passwordHash,
              .passwordSalt = exchange.passwordSalt,
              .isHashRefused = exchange.isHashRefused,
              .isRichWorld = control_.isRichWorld};
    if (!reader) {
        Contribute(Routes::All().newReader, call, call.reader);
        control_.Preset(call.reader);
    }
    return call;
}
