// A record of a master table, shared between the table and its readers.
#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/data/Json.h"

// It stays valid when a later reply replaces the table, so it can be kept across waits. A lookup that finds nothing
// gives an empty one, and using that throws `NullReference`.
template <class T>
class Row {
public:
    Row() = default;
    Row(std::nullptr_t) {}
    Row(T record) : record_(std::make_shared<const T>(std::move(record))) {}

    void Read(const Json& row) {
        if (!row.IsObject()) throw JsonError("A row is not an object");
        *this = row.To<T>();
    }

    explicit operator bool() const { return record_ != nullptr; }
    const T* operator->() const { return &**this; }
    const T& operator*() const {
        if (!record_) detail::ThrowEmptyRef(typeid(T));
        return *record_;
    }
    bool operator==(const Row&) const = default;

private:
    std::shared_ptr<const T> record_;
};

template <class T>
using Rows = std::vector<Row<T>>;

// A member that must be a text where it is given: null reads as empty, and any other kind throws.
inline std::string RowText(const Json& row, std::string_view key) {
    const Json& value = row.At(key);
    if (value.IsNull()) return "";
    if (!value.IsString()) throw JsonError(std::string(key) + " is not a text");
    return value.AsString();
}
inline void RequiredText(const Json& row, std::string_view key, std::string& field) {
    field = RowText(row, key);
}
// Leaves the field alone when the member is absent or null.
inline void OptionalText(const Json& row, std::string_view key, std::string& field) {
    if (row[key].HasValue()) field = RowText(row, key);
}
// The same for a field that keeps a text as it came, where null is none rather than the empty text.
inline void RequiredText(const Json& row, std::string_view key, std::optional<std::string>& field) {
    field = row.At(key).IsNull() ? std::nullopt : std::optional(RowText(row, key));
}
// Leaves the field alone only when the member is absent: null is none.
inline void OptionalText(const Json& row, std::string_view key, std::optional<std::string>& field) {
    if (!row[key].IsAbsent()) RequiredText(row, key, field);
}

// Throws for anything but a list of objects, null included.
template <class T>
Rows<T> ReadRows(const Json& list) {
    if (!list.IsArray()) throw JsonError("A table is not a list");
    return list.To<Rows<T>>();
}

template <class T, class Test>
Rows<T> RowsWhere(const Rows<T>& rows, Test test) {
    Rows<T> found;
    std::ranges::copy_if(rows, std::back_inserter(found), [&](const Row<T>& row) { return test(*row); });
    return found;
}

template <class T>
Rows<T> RowsWith(const Rows<T>& rows, int T::*field, int value) {
    return RowsWhere(rows, [&](const T& record) { return record.*field == value; });
}

template <class T>
Row<T> FirstRowWith(const Rows<T>& rows, int T::*field, int value) {
    auto found = std::ranges::find(rows, value, [&](const Row<T>& row) { return (*row).*field; });
    return found == rows.end() ? nullptr : *found;
}

// A table that each delivery replaces whole. It is empty until the first.
template <class T>
class RowTable {
public:
    void Read(const Json& list) { mDtoList = ReadRows<T>(list); }
    Rows<T> GetDtoList() const { return mDtoList; }

protected:
    Rows<T> mDtoList;
};

// Whether the id map of a table holds the list's own records or records of its own, made from the same rows.
enum class IdRecords { Shared, Separate };

// A table that also finds a row by its id. Of two rows with one id, that is the later.
template <class T, int T::*kId, IdRecords kRecords = IdRecords::Shared>
class IndexedTable : public RowTable<T> {
public:
    void Read(const Json& list) {
        RowTable<T>::Read(list);
        mDtoDic_.clear();
        for (const Row<T>& row : this->mDtoList) {
            mDtoDic_[(*row).*kId] = kRecords == IdRecords::Shared ? row : Row<T>(T(*row));
        }
    }
    Row<T> GetDto(int id) const {
        auto found = mDtoDic_.find(id);
        return found == mDtoDic_.end() ? nullptr : found->second;
    }

protected:
    std::unordered_map<int, Row<T>> mDtoDic_;
};
