/*
 * Reads and writes JSON by names and paths without the caller testing each step. A View points at
 * one value found earlier, while a Field keeps the root and a path and walks them again at each
 * use. The reading methods are shared: they ask the virtual Find, which either class answers in
 * its own way, and then convert. Writing goes through Make, which creates what the path lacks.
 */
#include "sample/server/core/Document.h"

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <charconv>
#include <cmath>

#include "sample/server/core/Text.h"

namespace {

// A list's item by its index, as in "list.0.name"; none for another key or one past its end.
template <class Value>
Value* ItemAt(Value& list, std::string_view key) {
    size_t index = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), index);
    auto& items = list.get_array();
    // The whole key must be a number: 1a and -1 find nothing. The list has to be an array before
    // the call.
    return error == std::errc() && end == key.data() + key.size() && index < items.size() ? &items[index] : nullptr;
}

}  // namespace

View& View::operator=(const View& other) {
    // Finds the value now, so a Field assigned to a View is no longer followed by its path.
    value_ = other.Find();
    isRequest_ = other.isRequest_;
    return *this;
}

View View::OfRequest(const Json& params) {
    View view(params);
    view.isRequest_ = true;
    return view;
}

View View::Inner(const Json& value) const {
    View inner(value);
    // Handed down so that numbers deep inside a request are held to the same rule.
    inner.isRequest_ = isRequest_;
    return inner;
}

View View::operator[](const Key& key) const {
    const Json* value = Find();
    // Only objects are searched, so a View does not reach a list's items by index as a Field does.
    // A miss gives an empty View, from which further steps are empty too.
    const Json* member = value && value->is_object() ? value->get_object().if_contains(key.text) : nullptr;
    return member ? Inner(*member) : View();
}

bool View::Exists() const {
    const Json* value = Find();
    return value && !value->is_null();
}

int View::Int(int fallback) const {
    int64_t number = Long(fallback);
    if (!std::in_range<int>(number)) throw std::invalid_argument("A number is out of range");
    return static_cast<int>(number);
}

int64_t View::Long(int64_t fallback) const {
    if (!Exists()) return fallback;
    double number = Number();
    // A double holds whole numbers exactly up to 2^53. The negated test also refuses NaN, which is
    // not less than anything.
    if (!(std::abs(number) < 0x1p53)) throw std::invalid_argument("A number is out of range");
    // Outside a request 1.5 becomes 1 and -1.5 becomes -1.
    if (isRequest_ && number != std::trunc(number)) throw std::invalid_argument("A number is not whole");
    return static_cast<int64_t>(number);
}

double View::Number(double fallback) const {
    if (!Exists()) return fallback;
    const Json& value = *Find();
    if (value.is_bool()) return value.get_bool();
    if (value.is_number()) return value.to_number<double>();
    std::string text = Text();
    double number = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Text after the number, as in 12a, leaves `end` short of the closing zero and throws; an
    // empty text sets the error.
    if (error != std::errc() || *end) throw std::invalid_argument("A value is not a number");
    return number;
}

std::string View::Text(std::string_view fallback) const {
    if (!Exists()) return std::string(fallback);
    const Json& value = *Find();
    return value.is_string() ? std::string(value.get_string()) : Dump(value);
}

Json View::Copy() const {
    return Exists() ? *Find() : Json();
}

std::vector<View> View::Items() const {
    const Json* value = Find();
    std::vector<View> items;
    if (!value || !value->is_array()) return items;
    for (const Json& item : value->get_array()) items.push_back(Inner(item));
    return items;
}

std::vector<std::pair<std::string, View>> View::Members() const {
    std::vector<std::pair<std::string, View>> members;
    if (const Json* value = Find(); value && value->is_object()) {
        for (const auto& member : value->get_object()) members.emplace_back(member.key(), Inner(member.value()));
    }
    return members;
}

bool View::Contains(const Json& item) const {
    // Kinds must match: a list holding the text "5" does not contain the number 5.
    return std::ranges::any_of(Items(), [&](const View& held) { return *held.value_ == item; });
}

Field Field::operator[](const Key& key) const {
    Field member = *this;
    member.path_.push_back(key.text);
    return member;
}

Field Field::Dotted(std::string_view path) const {
    Field member = *this;
    while (!path.empty()) member.path_.push_back(TakeWord(path, '.'));
    return member;
}

void Field::Add(Json item) const {
    Json& list = Make();
    // Another kind of value in this place is replaced by an empty list.
    if (!list.is_array()) list.emplace_array();
    list.get_array().push_back(std::move(item));
}

void Field::Merge(const Json& value) const {
    // {"b":1} merged with {"c":2} keeps both, while a list is replaced whole and a null is written
    // as null.
    if (!value.is_object() || !Exists()) return *this = value;
    for (const auto& member : value.get_object()) (*this)[std::string(member.key())].Merge(member.value());
}

void Field::Remove() const {
    // The root has no parent to leave. Since the value was found, Make creates nothing below and
    // ItemAt cannot come back null.
    if (path_.empty() || !Find()) return;
    Field parent = *this;
    parent.path_.pop_back();
    Json& container = parent.Make();
    if (container.is_array()) {
        auto& items = container.get_array();
        // Later items move up by one, so a Field for index 2 then addresses what was at 3.
        items.erase(items.begin() + (ItemAt(container, path_.back()) - items.data()));
    } else {
        // The stable erase keeps the order of the other members, where a plain erase moves the
        // last into the gap.
        container.get_object().stable_erase(path_.back());
    }
}

const Json* Field::Find() const {
    const Json* value = root_;
    for (const std::string& key : path_) {
        if (value && value->is_array()) {
            value = ItemAt(*value, key);
        } else {
            value = value && value->is_object() ? value->get_object().if_contains(key) : nullptr;
        }
    }
    return value;
}

Json& Field::Make() const {
    Json* value = root_;
    for (const std::string& key : path_) {
        if (Json* item = value->is_array() ? ItemAt(*value, key) : nullptr) {
            value = item;
            continue;
        }
        // A number or text on the way gives way to an empty object.
        if (!value->is_object()) value->emplace_object();
        // Looked up first, since inserting may move every member, even when the key is there already: writing a
        // member that exists keeps the views of its siblings good.
        boost::json::object& members = value->get_object();
        const auto found = members.find(key);
        value = found != members.end() ? &found->value() : &members[key];
    }
    return *value;
}

Json ParseJson(std::string_view text) {
    return boost::json::parse(text);
}

Json ParseJsonOrText(std::string_view text) {
    boost::json::error_code error;
    Json value = boost::json::parse(text, error);
    // Typed bare, 12 is a number, while "12" in quotes and hello are text.
    return error ? Json(text) : value;
}

std::string Dump(const Json& value) {
    return boost::json::serialize(value);
}
