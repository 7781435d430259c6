#include "app/core/utility/StringUtility.h"

#include <algorithm>

#include "platform/data/Format.h"
#include "platform/data/Regex.h"

namespace StringUtility {

int ToIntSeparateVersion(std::string_view versionString) {
    List parts = Text::Split(versionString, '.');
    if (parts.size() < 3) parts.resize(3);
    std::string digits;
    for (const std::string& part : parts) digits += FormatValue(Text::TryParseInt(part).value_or(0), "D3");
    return Text::ParseInt(digits);
}

bool IsNumeric(std::string_view value) {
    static const Regex number(
        R"(^\s*[-+(]?\p{Sc}?([0-9][0-9,]*\.?[0-9]*|\.[0-9]+)([eE][-+]?[0-9]+)?\p{Sc}?[-+)]?\s*$)");
    return number.IsMatch(value);
}

bool ToBool(std::string_view value) {
    return !value.empty() && value != "0" && value != "False";
}

std::string GetFormattedAmericanStyleDate(const std::string& date) {
    const auto parsed = DateTime::TryParse(date);
    if (!parsed) return date;
    if (parsed->Second() != 0) return parsed->ToString("MM/dd/yyyy HH:mm:ss");
    if (parsed->Minute() != 0) return parsed->ToString("MM/dd/yyyy HH:mm");
    return parsed->ToString(parsed->Hour() != 0 ? "MM/dd/yyyy HH" : "MM/dd/yyyy");
}

List SubstringAtCount(std::string_view str, int count) {
    List pieces;
    if (count <= 0) return pieces;
    int room = 0;
    for (char32_t character : Text::CodePoints(str)) {
        const int units = character > 0xFFFF ? 2 : 1;
        if (room < units) {
            pieces.emplace_back();
            room = count;
        }
        pieces.back() += Text::FromCodePoint(character);
        room -= units;
    }
    return pieces;
}

std::optional<Url::Fields> ParseQueryString(std::string_view queryString) {
    Url::Fields fields;
    for (const std::string& piece : Text::Split(Text::TrimStart(queryString, "?"), '&')) {
        const List parts = Text::Split(piece, '=');
        if (parts.size() < 2 || parts[0].empty() || fields.contains(parts[0])) continue;
        fields.Set(parts[0], Url::Unescape(parts[1]));
    }
    if (fields.empty()) return std::nullopt;
    return fields;
}

std::string ToQueryString(const Url::Fields& fields) {
    List pairs;
    for (const auto& [key, value] : fields) pairs.push_back(key + "=" + value);
    return "?" + Text::Join(pairs, "&");
}

std::string CutExtention(std::string_view str) {
    const size_t dot = str.rfind(Period);
    return std::string(dot == str.npos ? str : str.substr(0, dot));
}

std::string GetExtention(std::string_view str) {
    const size_t dot = str.rfind(Period);
    return std::string(dot == str.npos ? str : str.substr(dot));
}

List StringToList(std::string_view paramsStr, std::string_view delimiter) {
    const std::u32string delimiters = Text::CodePoints(delimiter);
    List pieces(1);
    for (char32_t character : Text::CodePoints(paramsStr)) {
        if (delimiters.find(character) == delimiters.npos) {
            pieces.back() += Text::FromCodePoint(character);
        } else {
            pieces.emplace_back();
        }
    }
    return pieces;
}

std::string ListToString(const List& list, std::string_view delimiter) {
    return Text::Join(list, delimiter);
}

std::string AddParamEndOfStringWithDelimiter(std::string addedStr, const List& params, std::string_view delimiter) {
    for (const std::string& param : params) {
        if (!addedStr.empty()) addedStr += delimiter;
        addedStr += param;
    }
    return addedStr;
}

std::string DeleteParamInStringWithDelimiter(const std::string& deletedStr, const std::vector<int>& indexes,
                                             std::string_view delimiter) {
    if (indexes.empty()) return deletedStr;
    List kept;
    int index = 0;
    for (const std::string& item : StringToList(deletedStr, delimiter)) {
        if (std::ranges::count(indexes, index++) == 0) kept.push_back(item);
    }
    return AddParamEndOfStringWithDelimiter({}, kept, delimiter);
}

std::string OverwriteParamInStringWithDelimiter(const std::string& overwriteStr,
                                                const std::map<int, std::string>& paramDic,
                                                std::string_view delimiter) {
    if (paramDic.empty()) return overwriteStr;
    List items = StringToList(overwriteStr, delimiter);
    for (const auto& [index, value] : paramDic) {
        if (index >= 0 && index < std::ssize(items)) items[index] = value;
    }
    return ListToString(items, delimiter);
}

bool IsEqualTwoLists(const List& listA, const List& listB) {
    return listA == listB;
}

std::optional<std::map<int, std::string>> GetDefectParamsTwoLists(const List& listA, const List& listB) {
    if (IsEqualTwoLists(listA, listB)) return std::nullopt;
    std::map<int, std::string> lacking;
    for (int index = 0; index < std::ssize(listA); ++index) {
        if (std::ranges::find(listB, listA[index]) == listB.end()) lacking.emplace(index, listA[index]);
    }
    return lacking;
}

}  // namespace StringUtility
