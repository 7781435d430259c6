// Reading and changing JSON documents without checking each step of the way.
//
//     int flag = call.reader["favourites"][titleId].Int();  // 0 when any step is missing
//     call.reader["favourites"][titleId] = 1;               // makes the objects on the way
#pragma once

#include <boost/json/value.hpp>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using Json = boost::json::value;
using Object = boost::json::object;
using Array = boost::json::array;

// A member's name. An id stands for its decimal text.
struct Key {
    Key(const char* name) : text(name) {}
    Key(std::string name) : text(std::move(name)) {}
    Key(int id) : text(std::to_string(id)) {}

    std::string text;
};

// A value that may be missing. It is good until its document changes.
class View {
public:
    View() = default;
    View(const Json& value) : value_(&value) {}
    View(const Json&&) = delete;
    View(const View& other) : value_(other.Find()), isRequest_(other.isRequest_) {}
    // A request's parameters, in which a number must be whole: 1e3 is 1000, and 1.5 is refused, not cut to 1.
    static View OfRequest(const Json& params);
    View& operator=(const View& other);
    virtual ~View() = default;

    View operator[](const Key& key) const;
    bool Exists() const;  // and is not null

    // The fallback is for a missing value. Numbers, flags and decimal texts convert; other kinds throw, as does a
    // number of a request that is not whole.
    int Int(int fallback = 0) const;
    int64_t Long(int64_t fallback = 0) const;
    double Number(double fallback = 0) const;
    bool Flag(bool fallback = false) const { return Number(fallback) != 0; }
    std::string Text(std::string_view fallback = {}) const;
    Json Copy() const;

    // Empty for a value of another kind.
    std::vector<View> Items() const;
    std::vector<std::pair<std::string, View>> Members() const;
    bool Contains(const Json& item) const;

protected:
    virtual const Json* Find() const { return value_; }

private:
    View Inner(const Json& value) const;

    const Json* value_ = nullptr;
    bool isRequest_ = false;
};

// A place in a document. It stays good however the document changes, and only writing brings it into being.
class Field : public View {
public:
    explicit Field(Json& root) : root_(&root) {}
    Field(const Field& other) : View(), root_(other.root_), path_(other.path_) {}

    Field operator[](const Key& key) const;
    // By a path such as "webPayment.coins".
    Field Dotted(std::string_view path) const;

    template <class T>
        requires std::constructible_from<Json, T>
    void operator=(T value) const {
        Make() = Json(std::move(value));
    }
    void operator=(const View& value) const { *this = value.Copy(); }
    void operator=(const Field& value) const { *this = value.Copy(); }
    void operator+=(int64_t amount) const { *this = Long() + amount; }
    void operator-=(int64_t amount) const { *this += -amount; }
    void Add(Json item) const;  // to a list
    // Objects are merged member by member; any other value replaces what is there.
    void Merge(const Json& value) const;
    void Remove() const;

private:
    const Json* Find() const override;
    Json& Make() const;

    Json* root_;
    std::vector<std::string> path_;
};

Json ParseJson(std::string_view text);
// What a developer typed: JSON, or else plain text.
Json ParseJsonOrText(std::string_view text);
std::string Dump(const Json& value);

// A list with `make(item)` for each item.
template <class Range, class Make>
Array Each(const Range& items, Make make) {
    Array list;
    for (const auto& item : items) list.emplace_back(std::invoke(make, item));
    return list;
}
