/*
 * Turns command text into faults, keeps them in the order they came, and spoils responses with
 * them. `Take` hands out a copy of the first fault whose pattern fits the path and counts the use;
 * `Spoil` changes a response as its fault says. Patch and Damage rewrite the body's "data" and
 * leave a body without it alone.
 */
#include "sample/server/core/Faults.h"

#include <random>

#include "sample/server/core/Envelope.h"

namespace {

using enum Fault::Mode;

struct ModeInfo {
    std::string_view name;
    Fault::Mode mode;
    double number = 0;
};

// The number holds when the command gives none: "late" alone waits 10 seconds, and "damage" alone
// has the seed 0.
constexpr ModeInfo kModes[] = {{"late", Late, 10}, {"http", Http, 500}, {"error", Error}, {"garbage", Garbage},
                               {"cut", Cut},       {"lost", Lost, 408}, {"patch", Patch}, {"damage", Damage}};

double ToNumber(std::string_view word) {
    Json text(word);
    return View(text).Number();
}

void PatchData(Response& response, std::string_view change) {
    Json envelope = ParseJsonOrText(response.body);
    if (!View(envelope)["data"].Exists()) return;
    const std::string path = TakeWord(change);
    Field field = path == "." ? Field(envelope)["data"] : Field(envelope)["data"].Dotted(path);
    // `TakeWord` has cut the path off, so what is left is the value: "a.b 5" sets a.b within the
    // data to 5, and "a.b" alone removes it.
    change.empty() ? field.Remove() : field = ParseJsonOrText(change);
    response.body = Dump(envelope);
}

// Walks down at random, then drops the value it has come to or gives it another type.
void DamageValue(Json& parent, std::mt19937& dice) {
    const auto sizeOf = [](const Json& value) {
        return value.is_object() ? value.get_object().size() : value.is_array() ? value.get_array().size() : 0;
    };
    if (sizeOf(parent) == 0) return;
    const size_t index = dice() % sizeOf(parent);
    Object* members = parent.if_object();
    Json& value = members ? members->begin()[index].value() : parent.get_array()[index];
    if (sizeOf(value) > 0 && dice() % 4 != 0) return DamageValue(value, dice);

    const Json others[] = {nullptr, "text", 7, Json(Array{1}), Json(Object{{"key", 1}})};
    const Json& other = others[dice() % std::size(others)];
    // A value of the same kind would leave the type as it was, so the member goes instead. An
    // array's element is overwritten in either case.
    if (members && (other.kind() == value.kind() || dice() % 4 == 0)) {
        members->erase(members->begin() + index);
    } else {
        value = other;
    }
}

void DamageData(Response& response, unsigned seed) {
    Json envelope = ParseJsonOrText(response.body);
    if (!View(envelope)["data"].Exists()) return;
    // The same seed and body give the same damage, so a failure can be repeated.
    std::mt19937 dice(seed);
    DamageValue(envelope.at("data"), dice);
    response.body = Dump(envelope);
}

}  // namespace

void Fault::Spoil(Response& response) const {
    switch (mode) {
        case Late: response.delaySeconds = number; break;
        case Http:
        // A whole new response, so a body or delay set before is gone. Unlike Http, Lost passes
        // `LetsThrough`: the handler still runs, but its answer is replaced.
        case Lost: response = {.status = static_cast<int>(number)}; break;
        case Error: response = ErrorEnvelope(number, text); break;
        case Garbage: response = {.type = "text/html", .body = "<html>Something went wrong.</html>"}; break;
        case Cut: response.isCut = true; break;
        case Patch: PatchData(response, text); break;
        case Damage: DamageData(response, static_cast<unsigned>(number)); break;
    }
}

void Faults::Add(std::string_view arguments) {
    Fault fault{TakeWord(arguments)};
    constexpr std::string_view kTimes = " times ";
    // The count must stand at the very end, in digits alone: "late 3 times 2" leaves "late 3" and
    // a count of 2, while "error 5 Try 3 times later" stays whole.
    if (size_t at = arguments.rfind(kTimes);
        at != arguments.npos && arguments.find_first_not_of("0123456789", at + kTimes.size()) == arguments.npos) {
        fault.timesLeft = std::stoi(std::string(arguments.substr(at + kTimes.size())));
        arguments = arguments.substr(0, at);
    }
    auto info = std::ranges::find(kModes, TakeWord(arguments), &ModeInfo::name);
    // A count of 0 is refused, since `Take` subtracts before it compares and would go on to -1,
    // never removing the fault.
    if (info == std::end(kModes) || fault.timesLeft == 0) throw std::invalid_argument("fail PATH MODE [ARG] [times N]");
    fault.mode = info->mode;
    if (arguments.empty() && (fault.mode == Error || fault.mode == Patch)) {
        throw std::invalid_argument(std::string(info->name) + " needs an argument");
    }
    fault.number = arguments.empty() || fault.mode == Patch ? info->number : ToNumber(TakeWord(arguments));
    fault.text = arguments;
    faults_.push_back(fault);
}

void Faults::Heal(std::string_view pattern) {
    std::erase_if(faults_, [&](const Fault& fault) { return pattern.empty() || fault.pattern == pattern; });
}

std::optional<Fault> Faults::Take(std::string_view path) {
    auto found = std::ranges::find_if(faults_, [&](const Fault& fault) { return PathMatches(fault.pattern, path); });
    if (found == faults_.end()) return std::nullopt;
    // Copied first, since `erase` destroys the element.
    Fault fault = *found;
    if (found->timesLeft && --*found->timesLeft == 0) faults_.erase(found);
    return fault;
}
