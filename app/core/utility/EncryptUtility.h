// Makes a text unreadable at a glance, and back. There is no key: the server shares the alphabet, and anyone who knows
// the steps can undo them. User ids, page parameters and the settings backup have this form.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace EncryptUtility {

/// The last digit of `asciiCode`, or else of the clock, chooses one of ten forms.
std::string Encode(std::string_view text, std::optional<int> asciiCode = {});
/// The same text always gives the same form.
std::string ConstantEncode(std::string_view text);
/// Nothing when this is not a scrambled text.
std::optional<std::string> Decode(std::string_view scrambled);

}  // namespace EncryptUtility

namespace SecurityUtility = EncryptUtility;
