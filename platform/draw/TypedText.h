// Text that someone typed, shown for what it is: a label without markup (the theme's style "typed") shows it as
// `AsTyped` gives it, and a label with markup takes it in through `Literal`.
#pragma once

#include <string>
#include <string_view>

namespace Markup {

/// Without the controls that embed, override or isolate a direction, with which a text could turn itself, or what
/// follows it, around.
std::string AsTyped(std::string_view text);
/// `AsTyped`, with every "[" followed by an invisible word joiner, so that it opens no tag: for a typed text within a
/// marked-up one, such as a name in a sentence.
std::string Literal(std::string_view text);

}  // namespace Markup
