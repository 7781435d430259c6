// The named values that a layout's attributes may use as `$name` and in `$(arithmetic)`.
#pragma once

#include <map>
#include <string>
#include <string_view>

class LayoutParameters {
public:
    void Set(const std::string& name, std::string value) { values_[name] = std::move(value); }

    /// Replaces parameters, arithmetic and escapes. Throws `ContentError`.
    std::string Fill(std::string_view text) const;

private:
    class Arithmetic;

    /// Also reads "size.x" and "size.y".
    std::string Value(std::string_view name) const;

    std::map<std::string, std::string, std::less<>> values_;
};
