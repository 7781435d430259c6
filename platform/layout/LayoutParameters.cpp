/*
 * Expands attribute text from left to right. `Fill` copies plain characters and hands `$name` to
 * `Value` and `$(` to `Arithmetic`, a recursive descent parser that works directly on the unread
 * rest of the text. `Bracket`, `Sum`, `Product` and `Factor` call each other from the loosest
 * binding to the tightest, and each leaves the rest just after what it has read. Inserted values
 * are not expanded again.
 */
#include "platform/layout/LayoutParameters.h"

#include <cctype>
#include <cmath>

#include "platform/core/Failure.h"
#include "platform/data/Text.h"

namespace {

bool Skip(std::string_view& text, std::string_view start) {
    if (!text.starts_with(start)) return false;
    text.remove_prefix(start.size());
    return true;
}

/// Takes the letters, digits and `others` that `text` starts with.
std::string_view TakeWord(std::string_view& text, std::string_view others) {
    std::size_t length = 0;
    while (length < text.size() &&
           (std::isalnum(static_cast<unsigned char>(text[length])) || others.find(text[length]) != others.npos)) {
        ++length;
    }
    const std::string_view word = text.substr(0, length);
    text.remove_prefix(length);
    return word;
}

bool StartsWithLetter(std::string_view text) {
    return !text.empty() && std::isalpha(static_cast<unsigned char>(text[0]));
}

}  // namespace

/// Reads from just after an opening bracket to just after its closing one.
class LayoutParameters::Arithmetic {
public:
    // `rest` is the caller's own view: what is read here is gone from `Fill`'s text too, so `Fill`
    // goes on after the closing bracket.
    Arithmetic(const LayoutParameters& parameters, std::string_view& rest) : parameters_(parameters), rest_(rest) {}

    std::string Result() {
        // A lone name gives its text, which need not be a number.
        std::string_view after = rest_;
        // Works on a copy, so that `$(width/2)` can start over in `Bracket` when no `)` follows
        // the word.
        if (const std::string_view word = TakeWord(after, "."); StartsWithLetter(word) && Skip(after, ")")) {
            rest_ = after;
            return parameters_.Value(word);
        }
        const double value = Bracket();
        // Dividing by zero, or `%` by zero, gives infinity or NaN instead of throwing, so the
        // result is tested here. Four decimals are then kept: 1/3 becomes 0.3333.
        if (!std::isfinite(value)) throw ContentError("division by zero");
        // Adding zero turns -0 into 0.
        return Text::FromNumber(std::round(value * 1e4) / 1e4 + 0.0);
    }

private:
    bool Accept(std::string_view sign) {
        while (Skip(rest_, " ")) {
        }
        return Skip(rest_, sign);
    }

    void Expect(std::string_view sign) {
        if (!Accept(sign)) throw ContentError('"' + std::string(sign) + "\" is missing");
    }

    double Bracket() {
        double value = Sum();
        // A comparison counts as 1 or 0: with i = 4, `$(i%2=0)` gives 1.
        if (Accept("=")) value = value == Sum();
        Expect(")");
        return value;
    }

    double Sum() {
        // Looping applies the operators from left to right: 10-2-3 is 8-3 = 5.
        for (double value = Product();;) {
            if (Accept("+")) {
                value += Product();
            } else if (Accept("-")) {
                value -= Product();
            } else {
                return value;
            }
        }
    }

    double Product() {
        for (double value = Factor();;) {
            if (Accept("*")) {
                value *= Factor();
            } else if (Accept("/")) {
                value /= Factor();
            } else if (Accept("%")) {
                value = std::fmod(value, Factor());
            } else {
                return value;
            }
        }
    }

    double Factor() {
        if (Accept("-")) return -Factor();
        if (Accept("(")) return Bracket();
        if (Accept("floor(")) return std::floor(Bracket());
        if (Accept("max(")) {
            const double first = Sum();
            Expect(",");
            return std::max(first, Bracket());
        }
        // The `Accept` calls above have already skipped the spaces. A first letter makes the word
        // a parameter; otherwise, as with 1.5, it is the number itself.
        const std::string_view word = TakeWord(rest_, ".");
        const std::string text = StartsWithLetter(word) ? parameters_.Value(word) : std::string(word);
        const std::optional<double> number = Text::TryParseDouble(text);
        if (!number) throw ContentError('"' + text + "\" is not a number");
        return *number;
    }

    const LayoutParameters& parameters_;
    std::string_view& rest_;
};

std::string LayoutParameters::Fill(std::string_view text) const {
    std::string filled;
    while (!text.empty()) {
        if (Skip(text, "\\n")) {
            filled += '\n';
        } else if (Skip(text, "\\\\")) {
            filled += '\\';
        } else if (Skip(text, "$$")) {
            filled += '$';
        } else if (Skip(text, "$(")) {
            filled += Arithmetic(*this, text).Result();
        } else if (StartsWithLetter(text.substr(1)) && Skip(text, "$")) {
            // `$` counts only before a letter, so `$5` stays as written. The word stops at a dot:
            // `$size.x` gives the whole of `size` and then `.x`.
            filled += Value(TakeWord(text, ""));
        } else {
            filled += text[0];
            text.remove_prefix(1);
        }
    }
    return filled;
}

std::string LayoutParameters::Value(std::string_view name) const {
    // An exact name wins over the split. With size = 120,40, `size.x` gives 120 and `size.y` gives
    // 40; a single value such as 50 serves as both.
    if (const auto found = values_.find(name); found != values_.end()) return found->second;
    if (!name.ends_with(".x") && !name.ends_with(".y")) throw ContentError("unknown parameter " + std::string(name));
    const std::vector<std::string> pair = Text::Split(Value(name.substr(0, name.size() - 2)), ',');
    return Text::Trim(name.ends_with('x') ? pair.front() : pair.back());
}
