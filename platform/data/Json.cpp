#include "platform/data/Json.h"

#include <cmath>

#include "platform/data/JsonMissingKey.h"
#include "platform/data/Text.h"
#include "platform/io/Files.h"

namespace {

void WriteString(std::string_view text, std::string& out) {
    constexpr std::string_view kSpecial = "\"\\\b\f\n\r\t", kEscapes = "\"\\bfnrt";
    out += '"';
    for (unsigned char c : text) {
        if (c >= ' ' && c != '"' && c != '\\') {
            out += static_cast<char>(c);
        } else if (size_t special = kSpecial.find(static_cast<char>(c)); special != kSpecial.npos) {
            out += {'\\', kEscapes[special]};
        } else {
            out += {'\\', 'u', '0', '0', "01"[c / 16], "0123456789abcdef"[c % 16]};
        }
    }
    out += '"';
}

// A whole fraction keeps its ".0", so that it reads back as the same kind.
std::string FractionText(double number) {
    if (!std::isfinite(number)) return "null";
    std::string text = Text::FromNumber(number);
    return text.find_first_of(".e") == text.npos ? text + ".0" : text;
}

void Write(const Json& value, std::string& out) {
    const char* separator = "";
    if (value.IsObject()) {
        out += '{';
        for (const auto& [key, member] : value.Members()) {
            out += std::exchange(separator, ",");
            WriteString(key, out);
            out += ':';
            Write(member, out);
        }
        out += '}';
    } else if (value.IsArray()) {
        out += '[';
        for (const Json& item : value.Items()) {
            out += std::exchange(separator, ",");
            Write(item, out);
        }
        out += ']';
    } else if (value.IsString()) {
        WriteString(value.AsString(), out);
    } else if (value.IsInt()) {
        out += std::to_string(value.AsInt());
    } else if (value.IsFraction()) {
        out += FractionText(value.AsNumber());
    } else if (value.IsBool()) {
        out += value.AsBool() ? "true" : "false";
    } else {
        out += "null";
    }
}

}  // namespace

Json::Json(float value) : value_(Text::TryParseDouble(Text::FromNumber(value)).value_or(value)) {}
Json::Json(ItemList items) : value_(std::make_shared<ItemList>(std::move(items))) {}
Json::Json(MemberMap members) : value_(std::make_shared<MemberMap>(std::move(members))) {}
Json::Json(std::initializer_list<std::pair<std::string, Json>> members) : Json(MemberMap(members)) {}

Json Json::Object() {
    return MemberMap();
}

Json Json::Array(std::initializer_list<Json> items) {
    return ItemList(items);
}

std::optional<Json> Json::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

Json Json::Load(const std::filesystem::path& file) {
    try {
        return Parse(Files::Read(file));
    } catch (const FileError& error) {
        throw JsonError(error.what());
    } catch (const JsonError& error) {
        throw JsonError(file.string() + ": " + error.what());
    }
}

std::string Json::Dump() const {
    std::string text;
    Write(*this, text);
    return text;
}

const Json& Json::AbsentValue() {
    static const Json absent = [] {
        Json value;
        value.value_ = Absent();
        return value;
    }();
    return absent;
}

// Names the kind only: the value may be a secret, and errors are logged.
void Json::Fail(const char* expected) const {
    constexpr const char* kKinds[] = {"null",       "nothing", "a flag", "an integer",
                                      "a fraction", "a text",  "a list", "an object"};
    throw JsonError(std::string("expected ") + expected + ", found " + kKinds[value_.index()]);
}

void Json::FailAt(std::string_view key, const JsonError& error) {
    std::string text = '"' + std::string(key) + "\": " + error.what();
    if (dynamic_cast<const JsonMissingKey*>(&error)) throw JsonMissingKey(std::move(text));
    throw JsonError(std::move(text));
}

template <class T>
const T& Json::Strict(const char* expected) const {
    if (!Holds<T>()) Fail(expected);
    return std::get<T>(value_);
}

template <class T>
T& Json::Unshared(const char* expected) {
    if (!HasValue()) value_ = std::make_shared<T>();
    const auto& shared = Strict<std::shared_ptr<T>>(expected);
    if (shared.use_count() > 1) value_ = std::make_shared<T>(*shared);
    return *std::get<std::shared_ptr<T>>(value_);
}

const Json& Json::operator[](std::string_view key) const {
    const Json* member = IsObject() ? Members().Find(key) : nullptr;
    return member ? *member : AbsentValue();
}

const Json& Json::operator[](size_t index) const {
    return IsArray() && index < Size() ? Items()[index] : AbsentValue();
}

const Json& Json::At(std::string_view key) const {
    const Json& member = (*this)[key];
    if (member.IsAbsent()) throw JsonMissingKey('"' + std::string(key) + "\" is missing");
    return member;
}

size_t Json::Size() const {
    return IsArray() ? Items().size() : IsObject() ? Members().size() : 0;
}

const Json::ItemList& Json::Items() const {
    static const ItemList none;
    return HasValue() ? *Strict<std::shared_ptr<ItemList>>("a list") : none;
}

const Json::MemberMap& Json::Members() const {
    static const MemberMap none;
    if (!HasValue() || (IsArray() && Items().empty())) return none;
    return *Strict<std::shared_ptr<MemberMap>>("an object");
}

Json& Json::Set(std::string key, Json value) {
    Unshared<MemberMap>("an object").Set(std::move(key), std::move(value));
    return *this;
}

Json& Json::Add(Json item) {
    Unshared<ItemList>("a list").push_back(std::move(item));
    return *this;
}

bool Json::Remove(std::string_view key) {
    return Has(key) && Unshared<MemberMap>("an object").erase(key);
}

bool Json::AsBool() const {
    return Strict<bool>("a flag");
}

int64_t Json::AsInt() const {
    return Strict<int64_t>("an integer");
}

double Json::AsNumber() const {
    return IsInt() ? static_cast<double>(AsInt()) : Strict<double>("a number");
}

const std::string& Json::AsString() const {
    return Strict<std::string>("a text");
}

int Json::ToInt() const {
    return To<int>();
}

int64_t Json::ToLong() const {
    if (IsInt()) return AsInt();
    if (IsString()) {
        if (auto number = Text::TryParseLong(AsString())) return *number;
    }
    double rounded = std::nearbyint(ToDouble());
    if (!(std::abs(rounded) < 0x1p63)) Fail("an integer in range");
    return static_cast<int64_t>(rounded);
}

double Json::ToDouble() const {
    if (IsNull()) return 0;
    if (IsBool()) return AsBool();
    if (IsString()) {
        if (auto number = Text::TryParseDouble(AsString())) return *number;
    }
    return AsNumber();
}

bool Json::ToBool() const {
    if (IsString()) {
        std::string word = Text::ToLower(Text::Trim(AsString()));
        if (word == "true" || word == "false") return word == "true";
    }
    return ToDouble() != 0;
}

std::string Json::ToString() const {
    if (IsString()) return AsString();
    if (IsAbsent()) Fail("a text");
    if (IsNull()) return "";
    if (IsBool()) return AsBool() ? "True" : "False";
    return IsFraction() ? Text::FromNumber(AsNumber()) : Dump();
}

std::string Json::ToText() const {
    if (IsArray() || IsObject()) Fail("a text");
    return ToString();
}

bool Json::operator==(const Json& other) const {
    if (IsInt() && other.IsInt()) return AsInt() == other.AsInt();
    if (IsNumber() && other.IsNumber()) return AsNumber() == other.AsNumber();
    if (value_.index() != other.value_.index() || Size() != other.Size()) return false;
    if (IsBool()) return AsBool() == other.AsBool();
    if (IsString()) return AsString() == other.AsString();
    if (IsArray()) return Items() == other.Items();
    return std::all_of(Members().begin(), Members().end(),
                       [&](const auto& member) { return member.second == other[member.first]; });
}
