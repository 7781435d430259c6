// Scripts and the hash form spell enumeration members by name. For enum classes whose members count up from 0.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "platform/data/Text.h"

namespace ScriptEngine {
namespace Detail {

// The compiler's name for this function ends in "Enum::MEMBER]", or in "(Enum)7]" for a value that is no member.
template <auto value>
constexpr auto MemberName() {
    std::string_view name = __PRETTY_FUNCTION__;
    name.remove_suffix(1);
    size_t end = name.find_last_of(":)");
    return name[end] == ':' ? name.substr(end + 1) : std::string_view();
}

template <class Enum>
constexpr auto kMemberNames = []<int... values>(std::integer_sequence<int, values...>) {
    static_assert(MemberName<static_cast<Enum>(sizeof...(values))>().empty(), "Too many members");
    return std::array{MemberName<static_cast<Enum>(values)>()...};
}(std::make_integer_sequence<int, 16>());

}  // namespace Detail

template <class Enum>
std::string EnumName(Enum member) {
    return std::string(Detail::kMemberNames<Enum>.at(static_cast<size_t>(member)));
}

// Case counts. Any other text gives the member with value 0.
template <class Enum>
Enum EnumNamed(std::string_view name) {
    const auto& names = Detail::kMemberNames<Enum>;
    auto found = std::ranges::find(names, name);
    return static_cast<Enum>(name.empty() || found == names.end() ? 0 : found - names.begin());
}

// The same, for a name in any case.
template <class Enum>
Enum String2Enum(std::string_view name) {
    return EnumNamed<Enum>(Text::ToUpper(name));
}

}  // namespace ScriptEngine
