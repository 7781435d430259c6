// Perl-style regular expressions over UTF-8 text, with Unicode classes. Compiling is slow: keep one in a static.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct RegexMatch {
    size_t position = 0;              // in bytes
    std::vector<std::string> groups;  // 0 is the whole match; a group that took no part is empty

    const std::string& operator[](size_t group) const { return groups.at(group); }
};

class Regex {
public:
    // Throws std::invalid_argument for a bad pattern. Options go into it: "(?i)", "(?s)", "(?m)".
    explicit Regex(std::string_view pattern);
    static std::string Escape(std::string_view literal);

    // These search anywhere in the text.
    bool IsMatch(std::string_view text) const;
    std::optional<RegexMatch> Match(std::string_view text) const;
    std::vector<RegexMatch> Matches(std::string_view text) const;

    // Every match is replaced. In `replacement`, $0 to $9 are groups and $$ is a dollar sign.
    std::string Replace(std::string_view text, std::string_view replacement) const;
    std::string Replace(std::string_view text, const std::function<std::string(const RegexMatch&)>& replacement) const;
    std::vector<std::string> Split(std::string_view text) const;

private:
    struct Compiled;

    std::shared_ptr<const Compiled> compiled_;
};
