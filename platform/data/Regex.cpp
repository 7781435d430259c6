#include "platform/data/Regex.h"

#include <QRegularExpression>

#include "platform/data/QtText.h"

struct Regex::Compiled {
    // Cuts the text at its first `limit` matches: `onGap` gets what lies before, between and after them.
    template <class OnGap, class OnMatch>
    void Scan(std::string_view text, size_t limit, OnGap onGap, OnMatch onMatch) const {
        QString subject = ToQString(text);
        qsizetype done = 0;
        size_t bytes = 0;
        for (auto matches = expression.globalMatch(subject); limit > 0 && matches.hasNext(); --limit) {
            QRegularExpressionMatch found = matches.next();
            std::string gap = subject.mid(done, found.capturedStart() - done).toStdString();
            RegexMatch match{.position = bytes + gap.size()};
            for (int group = 0; group <= expression.captureCount(); ++group) {
                match.groups.push_back(found.captured(group).toStdString());
            }
            done = found.capturedEnd();
            bytes = match.position + match[0].size();
            onGap(std::move(gap));
            onMatch(std::move(match));
        }
        onGap(subject.mid(done).toStdString());
    }

    QRegularExpression expression;
};

Regex::Regex(std::string_view pattern) {
    QRegularExpression expression(ToQString(pattern), QRegularExpression::UseUnicodePropertiesOption);
    if (!expression.isValid()) {
        throw std::invalid_argument("Bad pattern \"" + std::string(pattern) +
                                    "\": " + expression.errorString().toStdString());
    }
    compiled_ = std::make_shared<Compiled>(Compiled{expression});
}

std::string Regex::Escape(std::string_view literal) {
    return QRegularExpression::escape(ToQString(literal)).toStdString();
}

bool Regex::IsMatch(std::string_view text) const {
    return compiled_->expression.match(ToQString(text)).hasMatch();
}

std::optional<RegexMatch> Regex::Match(std::string_view text) const {
    std::optional<RegexMatch> first;
    compiled_->Scan(
        text, 1, [](std::string) {}, [&](RegexMatch match) { first = std::move(match); });
    return first;
}

std::vector<RegexMatch> Regex::Matches(std::string_view text) const {
    std::vector<RegexMatch> all;
    compiled_->Scan(
        text, SIZE_MAX, [](std::string) {}, [&](RegexMatch match) { all.push_back(std::move(match)); });
    return all;
}

std::string Regex::Replace(std::string_view text, std::string_view replacement) const {
    return Replace(text, [&](const RegexMatch& match) {
        std::string filled;
        for (size_t at = 0; at < replacement.size(); ++at) {
            char mark = replacement[at] == '$' && at + 1 < replacement.size() ? replacement[at + 1] : '\0';
            if (mark >= '0' && mark <= '9' && mark - '0' < std::ssize(match.groups)) {
                filled += match[replacement[++at] - '0'];
            } else {
                filled += replacement[mark == '$' ? ++at : at];
            }
        }
        return filled;
    });
}

std::string Regex::Replace(std::string_view text,
                           const std::function<std::string(const RegexMatch&)>& replacement) const {
    std::string result;
    compiled_->Scan(
        text, SIZE_MAX, [&](std::string gap) { result += gap; },
        [&](RegexMatch match) { result += replacement(match); });
    return result;
}

std::vector<std::string> Regex::Split(std::string_view text) const {
    std::vector<std::string> pieces;
    compiled_->Scan(
        text, SIZE_MAX, [&](std::string gap) { pieces.push_back(std::move(gap)); }, [](RegexMatch) {});
    return pieces;
}
