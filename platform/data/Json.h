// A JSON value. Copies are cheap: lists and objects are shared until one side changes.
//
//     Json post{{"gstory_id", id}, {"ids", idVector}, {"filter", {{"new", true}}}};
//     for (const Json& row : reply["list"].Items()) ...
//     row.Required("chapter_id", chapterId);
//     row.Optional("chapters", chapters);  // a vector of records that have Read(const Json&)
#pragma once

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/data/OrderedMap.h"

// Bad JSON text, a missing key or a value of the wrong kind.
struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Json {
public:
    using ItemList = std::vector<Json>;
    using MemberMap = OrderedMap<std::string, Json>;

    Json() = default;  // null
    Json(std::nullptr_t) {}
    Json(std::same_as<bool> auto value) : value_(value) {}
    template <class T>
        requires((std::integral<T> && !std::same_as<T, bool>) || std::is_enum_v<T>)
    Json(T value) : value_(static_cast<int64_t>(value)) {}
    Json(double value) : value_(value) {}
    Json(float value);  // 0.1f is written as 0.1
    Json(const char* text) : value_(std::string(text)) {}
    Json(std::string_view text) : value_(std::string(text)) {}
    Json(std::string text) : value_(std::move(text)) {}
    Json(ItemList items);
    Json(MemberMap members);
    Json(std::initializer_list<std::pair<std::string, Json>> members);
    template <class T>
    Json(const std::vector<T>& items) : Json(ItemList(items.begin(), items.end())) {}

    static Json Object();
    static Json Array(std::initializer_list<Json> items = {});

    // A leading byte-order mark is skipped; of two equal keys the later value holds.
    static Json Parse(std::string_view text);
    static std::optional<Json> TryParse(std::string_view text);
    static Json Load(const std::filesystem::path& file);  // its errors name the file
    std::string Dump() const;                             // without white space

    // Absent is what a missing key or index gives. It is not null.
    bool IsAbsent() const { return Holds<Absent>(); }
    bool IsNull() const { return Holds<std::nullptr_t>(); }
    bool HasValue() const { return !IsAbsent() && !IsNull(); }
    bool IsBool() const { return Holds<bool>(); }
    bool IsInt() const { return Holds<int64_t>(); }
    bool IsFraction() const { return Holds<double>(); }
    bool IsNumber() const { return IsInt() || IsFraction(); }
    bool IsString() const { return Holds<std::string>(); }
    bool IsArray() const { return Holds<std::shared_ptr<ItemList>>(); }
    bool IsObject() const { return Holds<std::shared_ptr<MemberMap>>(); }

    // Looking up never throws, whatever the kind, so lookups can be chained. At throws for a missing key.
    const Json& operator[](std::string_view key) const;
    const Json& operator[](size_t index) const;
    const Json& At(std::string_view key) const;
    bool Has(std::string_view key) const { return !(*this)[key].IsAbsent(); }
    size_t Size() const;  // of a list or an object, else 0

    // Absent and null give nothing to iterate, and so does an empty list where an object is expected (servers write
    // an empty map that way). Other kinds throw. Keep the value in a variable while looping over it.
    const ItemList& Items() const;
    const MemberMap& Members() const;

    // Null turns into an object or a list on the first change.
    Json& Set(std::string key, Json value);
    Json& Add(Json item);
    bool Remove(std::string_view key);

    // Strict readers: any other kind throws.
    bool AsBool() const;
    int64_t AsInt() const;
    double AsNumber() const;
    const std::string& AsString() const;

    // Lenient readers: a number, a decimal text, true or false all convert, a fraction rounds half to even, and null
    // gives 0, false or "". Absent, a list, an object, other text or a number out of range throws.
    int ToInt() const;
    int64_t ToLong() const;
    double ToDouble() const;
    float ToFloat() const { return static_cast<float>(ToDouble()); }
    bool ToBool() const;           // also the texts "true" and "false" in any case
    std::string ToString() const;  // true is "True"; a list or an object gives its JSON text
    std::string ToText() const;    // the same for a field's value, where a list or an object throws

    // Lenient, into: bool, numbers, enums, std::string (as ToText), Json, a record with Read(const Json&), and vectors,
    // maps (text or integer keys), std::optional and std::shared_ptr (both empty for null) of these.
    template <class T>
    T To() const;

    // The member `key` as a T; throws when it is absent. Errors name the key.
    template <class T>
    T Get(std::string_view key) const {
        const Json& member = At(key);
        try {
            return member.To<T>();
        } catch (const JsonError& error) {
            FailAt(key, error);
        }
    }
    // `fallback` when the member is absent or null.
    template <class T>
    T Get(std::string_view key, T fallback) const {
        return (*this)[key].HasValue() ? Get<T>(key) : std::move(fallback);
    }
    // A text with a text fallback also takes the fallback for a list or an object, which are not texts.
    std::string Get(std::string_view key, const char* fallback) const {
        const Json& member = (*this)[key];
        return member.IsArray() || member.IsObject() ? fallback : Get<std::string>(key, fallback);
    }

    // Both replace the field whole, or leave it as it was when they throw.
    template <class T>
    void Required(std::string_view key, T& field) const {
        field = Get<T>(key);
    }
    // Leaves the field alone and returns false when the member is absent or null.
    template <class T>
    bool Optional(std::string_view key, T& field) const {
        if (!(*this)[key].HasValue()) return false;
        Required(key, field);
        return true;
    }

    // Member order does not count; 1 equals 1.0.
    bool operator==(const Json& other) const;

private:
    struct Absent {};

    template <class T>
    bool Holds() const {
        return std::holds_alternative<T>(value_);
    }
    template <class T>
    const T& Strict(const char* expected) const;
    template <class T>
    T& Unshared(const char* expected);
    static const Json& AbsentValue();
    [[noreturn]] void Fail(const char* expected) const;
    [[noreturn]] static void FailAt(std::string_view key, const JsonError& error);

    std::variant<std::nullptr_t, Absent, bool, int64_t, double, std::string, std::shared_ptr<ItemList>,
                 std::shared_ptr<MemberMap>>
        value_;
};

template <class T>
T Json::To() const {
    if constexpr (std::same_as<T, Json>) {
        return *this;
    } else if constexpr (std::same_as<T, bool>) {
        return ToBool();
    } else if constexpr (std::same_as<T, std::string>) {
        return ToText();
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(ToInt());
    } else if constexpr (std::floating_point<T>) {
        return static_cast<T>(ToDouble());
    } else if constexpr (std::integral<T>) {
        int64_t number = ToLong();
        if (!std::in_range<T>(number)) Fail("an integer in range");
        return static_cast<T>(number);
    } else if constexpr (requires(T record) { record.Read(*this); }) {
        T record{};
        record.Read(*this);
        return record;
    } else if constexpr (requires { typename T::mapped_type; }) {
        T map;
        for (const auto& [key, value] : Members()) {
            map[Json(key).To<typename T::key_type>()] = value.template To<typename T::mapped_type>();
        }
        return map;
    } else if constexpr (requires { typename T::element_type; }) {
        using Element = typename T::element_type;
        return HasValue() ? std::make_shared<Element>(To<Element>()) : nullptr;
    } else if constexpr (requires(T optional) { optional.has_value(); }) {
        return HasValue() ? T(To<typename T::value_type>()) : T();
    } else {
        T list;
        for (const Json& item : Items()) list.insert(list.end(), item.To<typename T::value_type>());
        return list;
    }
}
