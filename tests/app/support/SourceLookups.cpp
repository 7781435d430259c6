/*
 * Works out from C++ source text where look-ups by name such as `Find("A")` start, without
 * compiling it. The text becomes tokens, and a walk outside function bodies then gives the
 * functions, base classes and string constants. The bodies are read in four rounds that learn what
 * members, methods, helpers and parameters stand for, and then once more, with that knowledge, to
 * write the results. Functions and results refer to tokens by their index in a file, so the token
 * lists must stay unchanged until the end. A look-up whose starting node stays unknown is listed
 * apart, with its place in the source.
 */
#include "tests/app/support/SourceLookups.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <utility>

namespace fs = std::filesystem;

namespace {

// Reading tokens

struct Token {
    // `Text` is the content of a string literal without its quotes. It is a kind of its own so
    // that a string reading "Find" or "{" is not taken for code.
    enum class Kind { Word, Text, Number, Mark } kind;
    std::string text;
    // Counted from 1; for a literal that spans lines or is joined from several, the line where the
    // first one opens.
    int line = 0;
};

// The cast matters: the `std::is...` functions are undefined for negative values, which a plain
// `char` can hold for bytes outside ASCII.
bool IsWordStart(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}

bool IsWordPart(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

/// Comments, preprocessor lines and character literals are left out; a string's escapes are kept as written, which
/// is enough for node names.
std::vector<Token> Tokenize(const std::string& s) {
    std::vector<Token> tokens;
    int line = 1;
    // True until the line's first character that is not blank, so that a `#` further along is an
    // ordinary mark and not a directive.
    bool lineStart = true;
    for (std::size_t i = 0; i < s.size();) {
        const char c = s[i];
        if (c == '\n') {
            ++line, ++i, lineStart = true;
            continue;
        }
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
            continue;
        }
        if (c == '#' && lineStart) {
            while (i < s.size() && s[i] != '\n') {
                // A backslash at the line's end carries the directive on. The two steps of `i`
                // pass both characters, and the newline is counted here because the outer loop
                // will not see it. The final newline is left for the outer loop, which sets
                // `lineStart` again.
                if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == '\n') ++line, ++i;
                ++i;
            }
            continue;
        }
        lineStart = false;
        if (s.compare(i, 2, "//") == 0) {
            while (i < s.size() && s[i] != '\n') ++i;
            continue;
        }
        if (s.compare(i, 2, "/*") == 0) {
            const std::size_t end = s.find("*/", i + 2);
            const std::size_t stop = end == std::string::npos ? s.size() : end + 2;
            line += static_cast<int>(std::count(s.begin() + i, s.begin() + stop, '\n'));
            i = stop;
            continue;
        }
        // Tested before words, or the `R` would become a word of its own and the rest an ordinary
        // string. The token is pushed before the newlines inside are counted, so it carries the
        // line where it opens.
        if (s.compare(i, 3, "R\"(") == 0) {
            const std::size_t end = s.find(")\"", i + 3);
            const std::size_t stop = end == std::string::npos ? s.size() : end + 2;
            tokens.push_back(
                {Token::Kind::Text, s.substr(i + 3, (end == std::string::npos ? s.size() : end) - i - 3), line});
            line += static_cast<int>(std::count(s.begin() + i, s.begin() + stop, '\n'));
            i = stop;
            continue;
        }
        if (c == '"' || c == '\'') {
            std::string text;
            ++i;
            while (i < s.size() && s[i] != c && s[i] != '\n') {
                // The backslash and the character after it are taken together, so `\"` does not
                // end the string.
                if (s[i] == '\\' && i + 1 < s.size()) text += s[i++];
                text += s[i++];
            }
            ++i;
            if (c == '"') {
                // "a" "b" is one string.
                if (!tokens.empty() && tokens.back().kind == Token::Kind::Text) {
                    tokens.back().text += text;
                } else {
                    tokens.push_back({Token::Kind::Text, text, line});
                }
            }
            continue;
        }
        if (IsWordStart(c)) {
            const std::size_t start = i;
            while (i < s.size() && IsWordPart(s[i])) ++i;
            // A string's prefix, such as u8"..."
            tokens.push_back({Token::Kind::Word, s.substr(start, i - start), line});
            continue;
        }
        // Letters, dots and digit separators belong to the number: without the separator, the
        // quote in `1'000` would open a character literal and swallow code after it.
        if (std::isdigit(static_cast<unsigned char>(c))) {
            const std::size_t start = i;
            while (i < s.size() && (IsWordPart(s[i]) || s[i] == '.' || s[i] == '\'')) ++i;
            tokens.push_back({Token::Kind::Number, s.substr(start, i - start), line});
            continue;
        }
        // Two-character marks stay whole so that a single `=` means an assignment or a default,
        // not half of `==`, and a single `:` is not half of `::`. The readers below rely on both.
        static const char* const kMarks[] = {"::", "->", "==", "!=", "<=", ">=", "&&", "||", "+=", "-=",
                                             "*=", "/=", "|=", "&=", "++", "--", "<<", "%=", "^="};
        std::string mark(1, c);
        for (const char* two : kMarks) {
            if (s.compare(i, 2, two) == 0) mark = two;
        }
        // `>>` closes two templates as often as it shifts: keep it as two marks.
        tokens.push_back({Token::Kind::Mark, mark, line});
        i += mark.size();
    }
    return tokens;
}

// The sources as functions

struct Param {
    // The last word before any default value: `const std::string& name = "x"` gives `name`.
    std::string name;
    // A `string`, a `string_view` or a pointer to `char`; such a parameter can make its function a
    // helper.
    bool isText = false;
    bool isNode = false;
};

// Functions and body readers point into this object and its tokens, so it must neither move nor
// change while they are in use.
struct SourceFile {
    std::string name;  // relative to the root
    std::vector<Token> tokens;
};

// A function with a body. The body is the token range [begin, end) of `file`; `className` is empty
// for a function outside a class.
struct Function {
    const SourceFile* file = nullptr;
    std::string className;
    std::string name;
    std::vector<Param> params;
    std::size_t begin = 0;  // the first token of the body
    std::size_t end = 0;    // its closing brace
};

// An index out of range gives false, so callers can look ahead and back freely. That covers `i -
// 1` at index 0 too, which wraps round to a huge number.
bool Is(const std::vector<Token>& t, std::size_t i, std::string_view text) {
    return i < t.size() && t[i].text == text && t[i].kind != Token::Kind::Text;
}

bool IsWord(const std::vector<Token>& t, std::size_t i) {
    return i < t.size() && t[i].kind == Token::Kind::Word;
}

bool IsText(const std::vector<Token>& t, std::size_t i) {
    return i < t.size() && t[i].kind == Token::Kind::Text;
}

/// The index of the mark that closes the one at `open`, or t.size().
std::size_t Closing(const std::vector<Token>& t, std::size_t open) {
    // `open` must be a valid index. Just the two marks of the same sort are counted, so in
    // `(a[1](b))` the square brackets play no part. A result of t.size() plus one is still
    // harmless to `Is`, which several callers depend on.
    const std::string& o = t[open].text;
    const std::string c = o == "(" ? ")" : o == "{" ? "}" : o == "[" ? "]" : ">";
    int depth = 0;
    for (std::size_t i = open; i < t.size(); ++i) {
        if (t[i].kind != Token::Kind::Mark) continue;
        if (t[i].text == o) ++depth;
        if (t[i].text == c && --depth == 0) return i;
        // A template's angle brackets never hold a statement.
        if (o == "<" && (t[i].text == ";" || t[i].text == "{" || t[i].text == ")")) return t.size();
    }
    return t.size();
}

/// The pieces of [begin, end) between commas that stand outside brackets.
std::vector<std::pair<std::size_t, std::size_t>> SplitArguments(const std::vector<Token>& t, std::size_t begin,
                                                                std::size_t end) {
    // `a, g(b, c)` gives two pieces, `a` and `g(b, c)`. Angle brackets count as well, so `Map<K,
    // V> m` stays one piece.
    std::vector<std::pair<std::size_t, std::size_t>> pieces;
    std::size_t start = begin;
    int depth = 0;
    for (std::size_t i = begin; i < end; ++i) {
        if (t[i].kind != Token::Kind::Mark) continue;
        const std::string& m = t[i].text;
        if (m == "(" || m == "{" || m == "[" || m == "<") ++depth;
        if (m == ")" || m == "}" || m == "]" || m == ">") --depth;
        // Depth may fall below zero when a `>` is a comparison, as in `a > b, c`; the comma still
        // splits there.
        if (m == "," && depth <= 0) {
            pieces.emplace_back(start, i);
            start = i + 1;
        }
    }
    // No piece for an empty list, so a call without arguments gives an empty result.
    if (start < end) pieces.emplace_back(start, end);
    return pieces;
}

std::vector<Param> ReadParams(const std::vector<Token>& t, std::size_t open, std::size_t close) {
    std::vector<Param> params;
    for (auto [begin, end] : SplitArguments(t, open + 1, close)) {
        // Cuts off the default value by moving `end`, which also ends this loop. Otherwise a word
        // in the default would be taken for the parameter's name.
        for (std::size_t i = begin; i < end; ++i) {
            if (Is(t, i, "=")) end = i;
        }
        Param param;
        bool isChar = false, isPointer = false;
        for (std::size_t i = begin; i < end; ++i) {
            if (IsWord(t, i)) param.name = t[i].text;
            isChar |= Is(t, i, "char");
            isPointer |= Is(t, i, "*");
            param.isText |= Is(t, i, "string_view") || Is(t, i, "string");
            param.isNode |= Is(t, i, "Node");
        }
        // Both are needed: `const char* name` is a text, `char c` is not.
        param.isText |= isChar && isPointer;
        params.push_back(param);
    }
    return params;
}

/// kPanelPath or POPUP_RATING: a field with a default text is no constant.
bool IsConstantName(const std::string& name) {
    // The capital after `k` keeps words such as `key` out.
    if (name.size() > 1 && name[0] == 'k' && std::isupper(static_cast<unsigned char>(name[1]))) return true;
    return std::ranges::all_of(name, [](char c) {
        return std::isupper(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) || c == '_';
    });
}

// Words that can stand before a bracket or a name without making it a function or a declaration:
// `if (...) {` is no function, and in `else x = y` the `else` is no type.
const std::set<std::string> kKeywords{
    "if",    "for",      "while",     "switch", "catch", "return", "sizeof",        "else",     "case",   "do",
    "throw", "co_await", "co_return", "delete", "new",   "typeid", "static_assert", "decltype", "alignof"};

/// Walks a file outside function bodies: finds the functions, the classes' bases and the named string constants.
void ReadFile(const SourceFile& file, std::vector<Function>& functions,
              std::map<std::string, std::set<std::string>>& bases, std::map<std::string, std::string>& constants,
              std::set<std::string>& clashing) {
    // The walk steps into classes and namespaces but jumps over function bodies. `bases`,
    // `constants` and `clashing` gather over several calls, one for each file. The functions
    // stored keep the address of `file`.
    const std::vector<Token>& t = file.tokens;
    struct Scope {
        // The index of the closing brace. `className` stays empty for braces that are not a
        // class's, such as a namespace's.
        std::size_t close;
        std::string className;
    };
    std::vector<Scope> scopes;
    for (std::size_t i = 0; i < t.size(); ++i) {
        while (!scopes.empty() && i > scopes.back().close) scopes.pop_back();
        if ((Is(t, i, "class") || Is(t, i, "struct")) && IsWord(t, i + 1) && !Is(t, i - 1, "enum") &&
            !Is(t, i - 1, "friend")) {
            std::size_t k = i + 1;
            while (k < t.size() && !Is(t, k, "{") && !Is(t, k, ";") && !Is(t, k, "(") && !Is(t, k, ")")) ++k;
            // A forward declaration or a use as a type meets `;` or a round bracket before a brace
            // and opens no scope.
            if (!Is(t, k, "{")) continue;
            const std::string name = t[i + 1].text;
            std::string last;
            bool inBases = false;
            // Each base is kept under its last word, without template arguments: `class A : public
            // ui::B<C>, D` gives B and D. `last` is overwritten by each word, so `ui` gives way to
            // `B`, and the jump to the closing `>` keeps `C` out. The insertion happens at a comma
            // or at the last token before the brace.
            for (std::size_t b = i + 2; b < k; ++b) {
                if (Is(t, b, ":")) inBases = true;
                if (!inBases) continue;
                if (IsWord(t, b) && !Is(t, b, "public") && !Is(t, b, "protected") && !Is(t, b, "private") &&
                    !Is(t, b, "virtual")) {
                    last = t[b].text;
                }
                if (Is(t, b, "<")) b = std::min(Closing(t, b), k);
                if ((Is(t, b, ",") || b + 1 == k) && !last.empty()) bases[name].insert(std::exchange(last, ""));
            }
            scopes.push_back({Closing(t, k), name});
            // Goes on just inside the brace, so that methods defined in the class are found with
            // its scope on the stack.
            i = k;
            continue;
        }
        if (Is(t, i, "{")) {
            scopes.push_back({Closing(t, i), ""});
            continue;
        }
        // NAME = "text", NAME[] = "text", NAME{"text"}
        if (IsWord(t, i) && ((Is(t, i + 1, "=") && IsText(t, i + 2) && Is(t, i + 3, ";")) ||
                             (Is(t, i + 1, "[") && Is(t, i + 2, "]") && Is(t, i + 3, "=") && IsText(t, i + 4)) ||
                             (Is(t, i + 1, "{") && IsText(t, i + 2) && Is(t, i + 3, "}")))) {
            const std::string& value = Is(t, i + 1, "[") ? t[i + 4].text : t[i + 2].text;
            if (!IsConstantName(t[i].text)) continue;
            // Stored under two keys. If kPath is "A" in one file and "B" in another, each file
            // still finds its own value by "file:kPath", while the bare name goes into `clashing`,
            // for the caller to remove once the files are read.
            constants[file.name + ":" + t[i].text] = value;
            auto [at, isNew] = constants.emplace(t[i].text, value);
            if (!isNew && at->second != value) clashing.insert(t[i].text);
            continue;
        }
        // A word with a bracket after it may start a function definition, unless it is a keyword,
        // a call on an object or an operator. What follows the closing bracket decides.
        if (!IsWord(t, i) || !Is(t, i + 1, "(") || Is(t, i - 1, ".") || Is(t, i - 1, "->") ||
            kKeywords.contains(t[i].text) || Is(t, i - 1, "operator")) {
            continue;
        }
        const std::size_t close = Closing(t, i + 1);
        if (close >= t.size()) continue;
        std::size_t k = close + 1;
        static const std::set<std::string> kQualifiers{"const", "noexcept", "override", "final", "mutable", "&", "&&"};
        while (k < t.size() && kQualifiers.contains(t[k].text)) ++k;
        // A trailing return type: skips to the body, or to the semicolon of a mere declaration.
        if (Is(t, k, "->")) {
            while (k < t.size() && !Is(t, k, "{") && !Is(t, k, ";")) ++k;
        }
        if (Is(t, k, ":") && !Is(t, k, "::")) {
            // A constructor's initializers: name(...) or name{...}, then the body.
            ++k;
            // In `: Base(x), a_{1} {` each turn passes one name with its brackets. After `a_{1}`
            // there is no comma, so the loop ends with `k` on the brace that opens the body.
            // Without this walk, the brace of `a_{1}` would be taken for the body.
            while (k < t.size()) {
                while (IsWord(t, k) || Is(t, k, "::")) ++k;
                if (Is(t, k, "<")) k = Closing(t, k) + 1;
                if (Is(t, k, "(") || Is(t, k, "{")) k = Closing(t, k) + 1;
                if (!Is(t, k, ",")) break;
                ++k;
            }
        }
        // No body, so a declaration or a call in an initializer. Goes on after its arguments.
        if (!Is(t, k, "{")) {
            i = close;
            continue;
        }
        Function function;
        function.file = &file;
        function.name = t[i].text;
        if (Is(t, i - 1, "~")) function.name = "~" + function.name;
        // The token where `::` would stand: one further back for a destructor, because of the `~`.
        const std::size_t q = Is(t, i - 1, "~") ? i - 2 : i - 1;
        // The qualifier next to the name wins, as in `Menu::Open() {` outside the class. Otherwise
        // the innermost enclosing class is used, passing over scopes without a name.
        if (Is(t, q, "::") && IsWord(t, q - 1)) {
            function.className = t[q - 1].text;
        } else {
            for (auto s = scopes.rbegin(); s != scopes.rend(); ++s) {
                if (!s->className.empty()) {
                    function.className = s->className;
                    break;
                }
            }
        }
        function.params = ReadParams(t, i + 1, close);
        function.begin = k + 1;
        function.end = Closing(t, k);
        functions.push_back(function);
        // Jumps over the body, since calls inside it would look like the start of functions here.
        // The next step goes past the closing brace.
        i = function.end;
    }
}

// Following nodes

struct Base {
    /// `Field` is a node that the class's layout sets in a field, as `page="@ScrollPanel"` sets `page_`.
    enum class Kind { Unknown, Class, Layout, NodeParam, Field } kind = Kind::Unknown;
    /// The class, the layout, or the parameter's index.
    std::string owner;
    // Node names joined by "/", from the owner's node down; empty for that node itself.
    std::string path;
    /// The field's name in layouts, for `Field`.
    std::string field;

    // A `NodeParam` does not count: it says which parameter gives the node, but not which node
    // that is.
    bool IsKnown() const { return kind == Kind::Class || kind == Kind::Layout || kind == Kind::Field; }
    bool operator==(const Base&) const = default;
    // "" with "A" gives "A", and "A" with "B" gives "A/B". An empty `more` means the same node, so
    // no trailing slash appears.
    Base Below(const std::string& more) const {
        Base below = *this;
        if (!more.empty()) below.path = path.empty() ? more : path + "/" + more;
        return below;
    }
};

/// A function that looks up a name it is given, as `Panel("Done")` looks up "Panels/Done".
struct Helper {
    // Also -1 when look-ups in the function disagree about the parameter or the starting node;
    // such a helper is then ignored by `HelperStep`.
    int textParam = -1;
    /// -1 when the name is looked up from `base`; else the parameter that gives the node it is looked up from.
    int nodeParam = -1;
    Base base;  // with `nodeParam`, only the path below that node counts
    // When true, a chain that calls the helper goes on from the node found; when false, the call's
    // result is unknown.
    bool returnsNode = false;
};

/// What one reading of all functions learns, for the next reading to use.
struct Learnt {
    /// By "Class::member"; nullopt where two assignments disagree.
    std::map<std::string, std::optional<Base>> members;
    /// Methods without parameters that give a node, by "Class::Method".
    std::map<std::string, std::optional<Base>> methods;
    /// By "Class::Method", or "file:Function" for one outside a class.
    std::map<std::string, Helper> helpers;
    /// Functions that give back a node below one of their parameters, as `ListGrid::Renew(container)` gives a copy of
    /// "GridBase" below it: the parameter's index and the path.
    std::map<std::string, std::optional<std::pair<int, std::string>>> nodeReturns;
    /// The nodes that the calls hand to a parameter, by "Class::Method#index"; nullopt where one of them is not known.
    std::map<std::string, std::optional<std::vector<Base>>> params;
};

// What the body readers share. The maps above `known` are filled before the first round and only
// read from then on.
struct Facts {
    std::map<std::string, std::set<std::string>> bases;
    /// By name, and by "file:name" for those of one file.
    std::map<std::string, std::string> constants;
    /// By "Class::Method" or "file:Function".
    std::map<std::string, std::vector<const Function*>> functions;
    /// The functions outside classes, by their bare name, for a call such as `ListGrid::Renew(...)` from another file.
    std::map<std::string, std::vector<std::string>> freeByName;
    /// The fields that layouts set, by "Class::member".
    std::map<std::string, std::string> boundFields;
    // What the previous round learnt. Readers resolve names with it.
    Learnt known;
    // Where the current round puts what it learns. Keeping it apart from `known` means that a name
    // resolves the same way for the functions early and late in a round.
    Learnt next;
};

// Keeps a value as long as the values given for a key agree. Disagreement sticks: after "A" and
// then "B" the entry is nullopt, and a later "A" differs from nullopt and leaves it so.
template <class Map, class Value>
void Merge(Map& map, const std::string& key, const Value& value) {
    auto [at, isNew] = map.emplace(key, value);
    if (!isNew && at->second != value) at->second = std::nullopt;
}

// Overloads share one key. The file's name in the key keeps functions outside classes apart when
// two files use the same name.
std::string KeyOf(const Function& f) {
    return f.className.empty() ? f.file->name + ":" + f.name : f.className + "::" + f.name;
}

// Reads one function's body from top to bottom, branches included, as if it were one straight run
// of statements. In the learning rounds it writes to `facts_.next`; in the final reading it leaves
// the facts alone and writes to `out_`. `locals_` holds what names stand for at the point reached,
// so the order of reading matters. `Read` is the entry; it tries a chain at each word that can
// start an expression.
class BodyReader {
public:
    /// `reading` picks, for a parameter that calls hand several nodes, which of them this reading follows; a
    /// function is read once for each.
    BodyReader(Facts& facts, const Function& function, bool isFinal, SourceLookups& out, std::set<std::size_t>& seen,
               int reading = 0)
        : facts_(facts), f_(function), t_(function.file->tokens), isFinal_(isFinal), out_(out), seen_(seen) {
        bool isPicked = false;
        for (int p = 0; p < std::ssize(f_.params); ++p) {
            const Param& param = f_.params[p];
            if (param.name.empty()) continue;
            // Each named parameter is entered, even one that is not a node. As an unknown local it
            // hides a member or constant of the same name, which would otherwise be used in its
            // place.
            locals_[param.name] = param.isNode ? Base{Base::Kind::NodeParam, std::to_string(p), ""} : Base{};
            const auto bound = facts_.known.params.find(KeyOf(f_) + "#" + std::to_string(p));
            if (param.isNode && bound != facts_.known.params.end() && bound->second && !bound->second->empty()) {
                const std::vector<Base>& bases = *bound->second;
                // When the followed calls agree on one node, the parameter stands for that node,
                // in learning rounds too.
                if (bases.size() == 1) {
                    locals_[param.name] = bases.front();
                } else if (isFinal_ && !isPicked) {
                    // Several nodes: only the final reading follows them, one reading for each.
                    isPicked = true;
                    // Varies just the first parameter that has several nodes. With the nodes A, B
                    // and C, `readings` becomes 3, and readings 0, 1 and 2 take A, B and C in
                    // turn.
                    locals_[param.name] = bases[std::min<std::size_t>(reading, bases.size() - 1)];
                    readings = static_cast<int>(bases.size());
                }
            }
            // Remembered by name, so that `FindStep` can tell a look-up of a given name from one
            // whose text is built at run time.
            if (param.isText) textParams_[param.name] = p;
        }
    }

    /// How many readings the function needs.
    int readings = 1;

    void Read() {
        // Goes on token by token even after a chain has been followed, since arguments inside it
        // can hold look-ups of their own. The same call can thus be met more than once; `seen_`
        // and `grafted_` keep the results single.
        for (std::size_t j = f_.begin; j < f_.end; ++j) {
            if (Is(t_, j, "return")) {
                const std::size_t end = StatementEnd(j + 1);
                std::size_t from = j + 1;
                while (Is(t_, from, "*") || Is(t_, from, "&")) ++from;
                // Nothing is recorded here, because the loop goes on to read the same tokens as
                // ordinary expressions.
                const auto [base, stop, endsInParam] = Chain(from, false);
                // The chain must fill the whole statement: in `return Find("A") && ok` it stops at
                // `&&`, and what is returned is no node.
                if (stop == end) Returned(base, endsInParam);
                continue;
            }
            if (IsWord(t_, j) && Is(t_, j + 1, "=") && !Is(t_, j - 1, ".") && !Is(t_, j - 1, "::")) {
                Assigned(j);
            }
            // panel.name = "X", for a panel instantiated below a known node.
            if (IsWord(t_, j) && Is(t_, j + 1, ".") && Is(t_, j + 2, "name") && Is(t_, j + 3, "=") &&
                instantiated_.contains(t_[j].text)) {
                const auto& [layout, parent] = instantiated_[t_[j].text];
                if (const auto named = TextArgument(j + 4, StatementEnd(j + 4))) {
                    // `Graft` takes the parent from `lastParent_`, which may by now belong to a
                    // later instantiation.
                    lastParent_ = parent;
                    Graft(layout, *named, j);
                }
            }
            // `for (Node* row : rows)` and the like: a name that is only known at run time.
            if (IsWord(t_, j) && Is(t_, j + 1, ":") &&
                (Is(t_, j - 1, "&") || Is(t_, j - 1, "*") || IsWord(t_, j - 1))) {
                // Entered as unknown rather than left out, so that the name does not fall through
                // to a member or constant.
                locals_[t_[j].text] = Base{};
            }
            const bool isThis = Is(t_, j - 1, "->") && Is(t_, j - 2, "this");
            const bool isCall = Is(t_, j + 1, "(") || (Is(t_, j + 1, "::") && IsWord(t_, j + 2) && Is(t_, j + 3, "("));
            // Notes arguments for unqualified calls, calls through `this->` and
            // `Space::Name(...)`. Calls on other objects are left out, since the object's class is
            // not known here.
            if (IsWord(t_, j) && isCall && !isFinal_ &&
                (isThis || (!Is(t_, j - 1, ".") && !Is(t_, j - 1, "->") && !Is(t_, j - 1, "::")))) {
                Called(j);
            }
            // A word after `.`, `->` or `::` belongs to the chain of an earlier word. Starting
            // afresh at the `Find` of `row.Find("A")` would look it up from the class's own node
            // instead of from `row`.
            if (IsWord(t_, j) && !Is(t_, j - 1, ".") && !Is(t_, j - 1, "->") && !Is(t_, j - 1, "::")) {
                Chain(j, true);
            }
        }
    }

private:
    // The node an expression stands for and the index just after the part that was followed.
    // Callers compare `stop` with where the expression ends; if they differ, the base does not
    // describe the whole expression. `endsInParam` tells that the chain looked up a name given as
    // a parameter.
    struct ChainEnd {
        Base base;
        std::size_t stop;
        bool endsInParam = false;
    };

    // Stops at a semicolon or comma outside brackets, or at the bracket that closes an enclosing
    // one: in `if (x = Find("A"))` that is the last bracket.
    std::size_t StatementEnd(std::size_t from) const {
        int depth = 0;
        for (std::size_t i = from; i < f_.end; ++i) {
            const std::string& m = t_[i].text;
            if (t_[i].kind != Token::Kind::Mark) continue;
            if (m == "(" || m == "{" || m == "[") ++depth;
            if (m == ")" || m == "}" || m == "]") {
                if (--depth < 0) return i;
            }
            if ((m == ";" || m == ",") && depth == 0) return i;
        }
        return f_.end;
    }

    /// The function that a call at `j` (`Name(` or `Space::Name(`) reaches, by key; empty when it is not known. Gives
    /// the index of the bracket that opens its arguments.
    std::pair<std::string, std::size_t> Callee(std::size_t j) const {
        if (IsWord(t_, j) && Is(t_, j + 1, "::") && IsWord(t_, j + 2) && Is(t_, j + 3, "(")) {
            const std::string qualified = t_[j].text + "::" + t_[j + 2].text;
            if (facts_.functions.contains(qualified)) return {qualified, j + 3};
            // The qualifier may be a namespace, which the keys do not hold. The bare name is
            // therefore accepted when it has a single key; with two candidates the call stays
            // unknown.
            if (auto at = facts_.freeByName.find(t_[j + 2].text);
                at != facts_.freeByName.end() && at->second.size() == 1) {
                return {at->second.front(), j + 3};
            }
            return {"", j + 3};
        }
        if (!IsWord(t_, j) || !Is(t_, j + 1, "(")) return {"", 0};
        const std::string& name = t_[j].text;
        // A function of this file comes before methods. After it come the class and its bases,
        // level by level.
        if (facts_.functions.contains(f_.file->name + ":" + name)) return {f_.file->name + ":" + name, j + 1};
        std::vector<std::string> classes{f_.className};
        // `classes` grows while it is walked, hence the index instead of an iterator. The limit of
        // 16 ends the walk even if the bases form a circle.
        for (std::size_t c = 0; c < classes.size() && c < 16; ++c) {
            if (classes[c].empty()) continue;
            if (facts_.functions.contains(classes[c] + "::" + name)) return {classes[c] + "::" + name, j + 1};
            if (auto b = facts_.bases.find(classes[c]); b != facts_.bases.end()) {
                classes.insert(classes.end(), b->second.begin(), b->second.end());
            }
        }
        return {"", j + 1};
    }

    /// A call of a function of this class or file: notes the nodes it hands to parameters.
    void Called(std::size_t j) {
        const std::string& name = t_[j].text;
        std::vector<const Function*> candidates;
        if (auto at = facts_.functions.find(f_.file->name + ":" + name); at != facts_.functions.end()) {
            candidates = at->second;
        }
        // Space::Name(...) of another file.
        std::size_t open = j + 1;
        if (Is(t_, j + 1, "::")) {
            const auto [key, bracket] = Callee(j);
            if (key.empty()) return;
            // Replaces what the lookup above found, since for `Space::Name` that went by the word
            // `Space`.
            candidates = facts_.functions.at(key);
            open = bracket;
        }
        std::vector<std::string> classes{f_.className};
        for (std::size_t c = 0; c < classes.size() && c < 16 && candidates.empty(); ++c) {
            if (classes[c].empty()) continue;
            if (auto at = facts_.functions.find(classes[c] + "::" + name); at != facts_.functions.end()) {
                candidates = at->second;
            }
            if (auto b = facts_.bases.find(classes[c]); b != facts_.bases.end()) {
                classes.insert(classes.end(), b->second.begin(), b->second.end());
            }
        }
        if (candidates.empty()) return;
        const std::size_t close = Closing(t_, open);
        if (close >= f_.end) return;
        const auto args = SplitArguments(t_, open + 1, close);
        // Overloads share a key and are not told apart by type, so each one that can take this
        // many arguments is given the nodes.
        for (const Function* callee : candidates) {
            if (callee->params.size() < args.size()) continue;
            for (int p = 0; p < std::ssize(args); ++p) {
                if (!callee->params[p].isNode) continue;
                auto [begin, end] = args[p];
                while (Is(t_, begin, "*") || Is(t_, begin, "&")) ++begin;
                bool ignored = false;
                // Does not record: the main loop comes to the arguments by itself.
                const ChainEnd node = ChainFrom(begin, false, ignored);
                const std::string key = KeyOf(*callee) + "#" + std::to_string(p);
                auto [at, isNew] = facts_.next.params.emplace(key, std::vector<Base>());
                if (!at->second) continue;
                // One argument that cannot be followed gives up the whole list. The parameter then
                // stays a `NodeParam`, and look-ups below it are listed as not followed instead of
                // being reported for some of the callers only.
                if (node.stop != end || !node.base.IsKnown()) {
                    at->second = std::nullopt;
                } else if (std::ranges::find(*at->second, node.base) == at->second->end()) {
                    at->second->push_back(node.base);
                    // More than eight different nodes count as not known, which also limits a
                    // function to eight final readings.
                    if (at->second->size() > 8) at->second = std::nullopt;
                }
            }
        }
    }

    void Assigned(std::size_t j) {
        const std::string& name = t_[j].text;
        const std::size_t end = StatementEnd(j + 2);
        std::size_t from = j + 2;
        while (Is(t_, from, "&") || Is(t_, from, "*")) ++from;
        // Recorded at once, before the name takes its new meaning, so that `row = row.Find("A")`
        // is looked up from the old `row`.
        const auto [found, stop, endsInParam] = Chain(from, true);
        // A partly followed value counts as unknown: in `x = ok ? Find("A") : other` the chain
        // stops after `ok`.
        const Base base = stop == end ? found : Base{};
        const bool isThis = Is(t_, j - 1, "->") && Is(t_, j - 2, "this");
        // A type in front makes this a new local: a word such as `auto`, or the end of a type as
        // in `Node* x`, `Node& x` or `Ref<Node> x`. `this->x` is a member in any case.
        const bool declares =
            !isThis && ((IsWord(t_, j - 1) && !kKeywords.contains(t_[j - 1].text)) || Is(t_, j - 1, "&") ||
                        Is(t_, j - 1, "*") || Is(t_, j - 1, ">") || Is(t_, j - 1, "&&"));
        if (declares || locals_.contains(name)) {
            locals_[name] = base;
            instantiated_.erase(name);
            // Relies on the chain read just above, in which `LayoutStep` set `lastParent_`. The
            // parent is kept for a later `name.name = "X"`.
            if (base.kind == Base::Kind::Layout && base.path.empty() && lastParent_.IsKnown()) {
                instantiated_[name] = {base.owner, lastParent_};
            }
            return;
        }
        if (f_.className.empty() || isFinal_) return;
        // A member: kept when every assignment agrees. One that is cleared (`= nullptr`) does not count.
        if (Is(t_, from, "nullptr") || Is(t_, from, "{")) return;
        // The value is a parameter whose node is not known yet. It does not spoil the member, as a
        // later round may know more.
        if (!base.IsKnown() && base.kind != Base::Kind::Unknown) return;
        // A value that could not be followed goes in as nullopt and so gives up the member, even
        // if other assignments were followed.
        Merge(facts_.next.members, f_.className + "::" + name, base.IsKnown() ? std::optional(base) : std::nullopt);
    }

    void Returned(const Base& base, bool endsInParam) {
        if (isFinal_) return;
        // Kept relative to the parameter, since the node depends on the call. This is the one
        // result noted for functions outside classes as well.
        if (base.kind == Base::Kind::NodeParam) {
            Merge(facts_.next.nodeReturns, KeyOf(f_), std::optional(std::pair(std::stoi(base.owner), base.path)));
            return;
        }
        if (f_.className.empty()) return;
        if (endsInParam) return;  // recorded as a helper that returns a node
        // With parameters the node could differ from call to call, so just plain getters are
        // noted.
        if (!f_.params.empty() || !base.IsKnown()) return;
        Merge(facts_.next.methods, f_.className + "::" + f_.name, std::optional(base));
    }

    /// Looks up `name` in the class and then in its bases.
    template <class Map>
    auto* InClass(Map& map, const std::string& className, const std::string& name, int depth = 0) {
        // Gives a pointer to the map's value, or null when nothing is found. An entry of the class
        // itself hides its bases' entries even if it is nullopt, so for the maps of optionals
        // callers check both the pointer and the value. The depth limit ends a circle of bases.
        decltype(&map.begin()->second) found = nullptr;
        if (className.empty() || depth > 8) return found;
        if (auto at = map.find(className + "::" + name); at != map.end()) return &at->second;
        if (auto b = facts_.bases.find(className); b != facts_.bases.end()) {
            for (const std::string& parent : b->second) {
                if ((found = InClass(map, parent, name, depth + 1))) return found;
            }
        }
        return found;
    }

    /// The class, of this one and its bases, that declares the bound field.
    std::string OwnerOf(const std::string& className, const std::string& member, int depth = 0) {
        // If Menu derives from Panel and Panel binds `page_`, a use in Menu is reported for Panel.
        // The class given comes back when no class with the field is found.
        if (facts_.boundFields.contains(className + "::" + member) || depth > 8) return className;
        if (auto b = facts_.bases.find(className); b != facts_.bases.end()) {
            for (const std::string& parent : b->second) {
                if (InClass(facts_.boundFields, parent, member)) return OwnerOf(parent, member, depth + 1);
            }
        }
        return className;
    }

    /// A text known before the program runs: "a", kName, Config::NAME, std::string(kName) + "/b".
    std::optional<std::string> TextArgument(std::size_t begin, std::size_t end) const {
        std::string text;
        std::size_t start = begin;
        // Runs to `end` itself, which acts like one more `+` and closes the last piece. With kRoot
        // as "A", `kRoot + "/b"` gives "A" and "/b", joined to "A/b".
        for (std::size_t i = begin; i <= end; ++i) {
            if (i < end && !Is(t_, i, "+")) {
                // Jumps to the closing bracket, so that a `+` inside a call does not split the
                // text.
                if (Is(t_, i, "(")) i = Closing(t_, i);
                continue;
            }
            std::size_t b = start, e = i;
            if (Is(t_, b, "std") && Is(t_, b + 1, "::") && (Is(t_, b + 2, "string") || Is(t_, b + 2, "string_view")) &&
                Is(t_, b + 3, "(") && Is(t_, e - 1, ")")) {
                // Takes off the four tokens `std`, `::`, `string` and `(` in front and the closing
                // bracket behind, leaving what is wrapped.
                b += 4, e -= 1;
            }
            const auto piece = TextPiece(b, e);
            // One unknown piece makes the whole text unknown; half a path would be misleading.
            if (!piece) return std::nullopt;
            text += *piece;
            start = i + 1;
        }
        return text;
    }

    std::optional<std::string> TextPiece(std::size_t begin, std::size_t end) const {
        if (end == begin + 1 && IsText(t_, begin)) return t_[begin].text;
        // Apart from a literal, a piece can be just a name with its qualifiers. A call, an index
        // or an empty argument gives nullopt.
        if (end <= begin || !IsWord(t_, end - 1)) return std::nullopt;
        for (std::size_t i = begin; i + 1 < end; ++i) {
            if (!IsWord(t_, i) && !Is(t_, i, "::")) return std::nullopt;
        }
        const std::string& name = t_[end - 1].text;
        // A local hides a constant of the same name, and the text it holds is not followed.
        if (locals_.contains(name)) return std::nullopt;
        // The file's own constant comes first, but for a bare name only. `Config::NAME` goes by
        // its last word among the shared constants, from which names with two different values
        // have been removed.
        if (end == begin + 1) {
            if (auto at = facts_.constants.find(f_.file->name + ":" + name); at != facts_.constants.end()) {
                return at->second;
            }
        }
        if (auto at = facts_.constants.find(name); at != facts_.constants.end()) return at->second;
        return std::nullopt;
    }

    void Record(const Base& base, const std::string& path, std::size_t at, bool isTry) {
        // `at` is the index of the token that makes the look-up. The first chain to reach it
        // decides the node; later passes over the same token add nothing.
        if (!isFinal_ || !seen_.insert(at).second) return;
        if (!base.IsKnown()) {
            out_.unfollowed.push_back(Where(at) + " \"" + path + '"');
            return;
        }
        const Base target = base.Below(path);
        // The owner goes into the first place for a class or a field, and into the second for a
        // layout; the other stays empty.
        out_.found.push_back({target.kind == Base::Kind::Layout ? "" : target.owner,
                              target.kind == Base::Kind::Layout ? target.owner : "", target.path, Where(at), isTry,
                              target.field, at});
    }

    std::string Where(std::size_t at) const { return f_.file->name + ":" + std::to_string(t_[at].line); }

    /// One step `Find("a")`, `Find<T>("a")` or `TryFind(name)` at `k`, from `cur`. Gives the index after it.
    std::optional<std::size_t> FindStep(std::size_t k, Base& cur, bool record, bool& endsInParam) {
        // nullopt means that no such call stands here, and `cur` is then unchanged. Otherwise
        // `cur` moves to the node found, or becomes unknown.
        if (!(Is(t_, k, "Find") || Is(t_, k, "TryFind"))) return std::nullopt;
        const bool isTry = Is(t_, k, "TryFind");
        std::size_t open = k + 1;
        if (Is(t_, open, "<")) open = Closing(t_, open) + 1;
        if (!Is(t_, open, "(")) return std::nullopt;
        const std::size_t close = Closing(t_, open);
        if (close >= f_.end) return std::nullopt;
        if (const auto text = TextArgument(open + 1, close)) {
            // Recorded before `cur` moves, since the look-up starts from the old node.
            if (record) Record(cur, *text, k, isTry);
            cur = cur.Below(*text);
        } else {
            if (record && isFinal_ && seen_.insert(k).second) ++out_.builtAtRunTime;
            // The argument is a single token that names a text parameter. The look-up is then
            // settled by the callers, so the function is noted as a helper for the next round.
            if (close == open + 2 && textParams_.contains(t_[open + 1].text) && !isFinal_) {
                Helper helper;
                helper.textParam = textParams_[t_[open + 1].text];
                helper.base = cur;
                if (cur.kind == Base::Kind::NodeParam) helper.nodeParam = std::stoi(cur.owner);
                if (cur.IsKnown() || cur.kind == Base::Kind::NodeParam) {
                    auto [at, isNew] = facts_.next.helpers.emplace(KeyOf(f_), helper);
                    // Two look-ups that differ in node or parameter cannot be described by one
                    // helper. The -1 differs from any real index, so it stays for the rest of the
                    // round.
                    if (!isNew && (at->second.base != helper.base || at->second.textParam != helper.textParam)) {
                        at->second.textParam = -1;
                    }
                    endsInParam = true;
                }
            }
            // The name is not known, so what follows in the chain has no known start either.
            cur = Base{};
        }
        return close + 1;
    }

    /// A call of a helper at `k`, such as `Panel("Done")` or `SetPicture(row, "Icon")`.
    std::optional<std::size_t> HelperStep(std::size_t k, Base& cur, bool record) {
        if (!IsWord(t_, k) || !Is(t_, k + 1, "(")) return std::nullopt;
        // A helper of the class or its bases comes before one outside classes in this file.
        const Helper* helper = InClass(facts_.known.helpers, f_.className, t_[k].text);
        if (!helper) {
            auto at = facts_.known.helpers.find(f_.file->name + ":" + t_[k].text);
            if (at != facts_.known.helpers.end()) helper = &at->second;
        }
        if (!helper || helper->textParam < 0) return std::nullopt;
        const std::size_t close = Closing(t_, k + 1);
        if (close >= f_.end) return std::nullopt;
        const auto args = SplitArguments(t_, k + 2, close);
        if (helper->textParam >= std::ssize(args)) return std::nullopt;
        Base from = helper->base;
        if (helper->nodeParam >= 0) {
            if (helper->nodeParam >= std::ssize(args)) return std::nullopt;
            auto [argBegin, argEnd] = args[helper->nodeParam];
            while (Is(t_, argBegin, "*") || Is(t_, argBegin, "&")) ++argBegin;
            bool ignored = false;
            const ChainEnd node = ChainFrom(argBegin, false, ignored);
            // In `SetPicture(row, "Icon")`, where the helper looks below "Box" in its node
            // parameter, the look-up becomes "Box/Icon" below whatever `row` stands for.
            from = node.stop == argEnd ? node.base.Below(helper->base.path) : Base{};
        }
        const auto [textBegin, textEnd] = args[helper->textParam];
        const auto text = TextArgument(textBegin, textEnd);
        // The call is still a helper's, so its end is given back; only the node is unknown.
        if (!text) {
            cur = Base{};
            return close + 1;
        }
        // Noted at the call, not inside the helper, so the place reported is the one that gives
        // the name.
        if (record) Record(from, *text, k, false);
        cur = helper->returnsNode ? from.Below(*text) : Base{};
        return close + 1;
    }

    ChainEnd Chain(std::size_t k, bool record) {
        bool endsInParam = false;
        // `endsInParam` is passed by reference so that steps deep in the chain can set it; chains
        // inside arguments use a flag of their own that is thrown away.
        ChainEnd end = ChainFrom(k, record, endsInParam);
        end.endsInParam = endsInParam;
        if (endsInParam && !isFinal_) {
            // A helper that gives back the node it found.
            if (auto at = facts_.next.helpers.find(KeyOf(f_)); at != facts_.next.helpers.end()) {
                at->second.returnsNode = true;
            }
        }
        return end;
    }

    // Settles first what the opening word stands for, then follows the calls after it. The order
    // of the cases matters: calls are recognised before plain names, and locals come before
    // methods and members, which they hide. When the opening is not understood, the result is an
    // unknown base and a stop at most one token on.
    ChainEnd ChainFrom(std::size_t k, bool record, bool& endsInParam) {
        Base cur;
        // Outside a class there is no node of its own to start from, so a bare `Find` there is not
        // followed.
        const Base self = f_.className.empty() ? Base{} : Base{Base::Kind::Class, f_.className, ""};
        if (Is(t_, k, "this") && Is(t_, k + 1, "->")) k += 2;
        if (Is(t_, k, "Component") && Is(t_, k + 1, "::")) k += 2;
        if (Is(t_, k, "Find") || Is(t_, k, "TryFind")) {
            cur = self;
            const auto next = FindStep(k, cur, record, endsInParam);
            if (!next) return {Base{}, k};
            k = *next;
        } else if (Is(t_, k, "GetNode") && Is(t_, k + 1, "(") && Is(t_, k + 2, ")")) {
            cur = self;
            k += 3;
        } else if ((Is(t_, k, "Add") || Is(t_, k, "GetOrAdd")) && Is(t_, k + 1, "<")) {
            // `Add<T>()` stands for the node it adds to, so a chain after it goes on from the
            // class's own node.
            cur = self;
            const auto next = AddStep(k, cur);
            if (!next) return {Base{}, k + 1};
            k = *next;
        } else if (const auto next = LayoutStep(k, cur)) {
            k = *next;
        } else if (const auto helped = HelperStep(k, cur, record)) {
            k = *helped;
        } else if (const auto returned = ReturnStep(k, cur)) {
            k = *returned;
        } else if (Is(t_, k, "Ref") && (Is(t_, k + 1, "(") || Is(t_, k + 1, "<"))) {
            // Ref(node) or Ref<Node>(&node) holds the node it is given.
            std::size_t open = k + 1;
            if (Is(t_, open, "<")) open = Closing(t_, open) + 1;
            if (!Is(t_, open, "(")) return {Base{}, k + 1};
            const std::size_t close = Closing(t_, open);
            if (close >= f_.end) return {Base{}, k + 1};
            std::size_t begin = open + 1;
            while (Is(t_, begin, "*") || Is(t_, begin, "&")) ++begin;
            bool ignored = false;
            const ChainEnd held = ChainFrom(begin, false, ignored);
            // As elsewhere, the argument has to be followed to its very end to count.
            cur = held.stop == close ? held.base : Base{};
            k = close + 1;
        } else if (IsWord(t_, k) && locals_.contains(t_[k].text)) {
            cur = locals_[t_[k].text];
            ++k;
        } else if (IsWord(t_, k) && Is(t_, k + 1, "(") && Is(t_, k + 2, ")")) {
            const auto* method = InClass(facts_.known.methods, f_.className, t_[k].text);
            if (!method || !*method) return {Base{}, k + 1};
            cur = **method;
            k += 3;
        } else if (IsWord(t_, k)) {
            const auto* member = InClass(facts_.known.members, f_.className, t_[k].text);
            // What assignments show comes before what a layout binds; the binding is used when no
            // agreed assignment is known.
            if (member && *member) {
                cur = **member;
            } else if (const auto* bound = InClass(facts_.boundFields, f_.className, t_[k].text)) {
                cur = Base{Base::Kind::Field, OwnerOf(f_.className, t_[k].text), "", *bound};
            } else {
                return {Base{}, k + 1};
            }
            ++k;
        } else {
            return {Base{}, k + 1};
        }
        // What follows: .Find(...), ->Find(...), .GetNode(), .Get<T>(), .Clone(...), .Parent()
        while (k < f_.end && (Is(t_, k, ".") || Is(t_, k, "->"))) {
            const std::size_t m = k + 1;
            if (const auto next = FindStep(m, cur, record, endsInParam)) {
                k = *next;
                continue;
            }
            if (const auto next = AddStep(m, cur)) {
                k = *next;
                continue;
            }
            std::size_t open = m + 1;
            if (Is(t_, open, "<")) open = Closing(t_, open) + 1;
            // A plain field such as `.width` is not followed. `k` stays on the dot, so callers see
            // that the chain stopped early.
            if (!Is(t_, open, "(")) break;
            const std::size_t close = Closing(t_, open);
            if (close >= f_.end) break;
            if (Is(t_, m, "Parent") && close == open + 1) {
                // The step up stays in the path: `Find("A/B").Parent()` gives "A/B/..".
                cur = cur.Below("..");
            } else if (!(Is(t_, m, "GetNode") || Is(t_, m, "Get") || Is(t_, m, "TryGet") || Is(t_, m, "Clone") ||
                         Is(t_, m, "get"))) {
                // The result of another method is not known to be a node, so the chain ends after
                // it as unknown. The calls listed above keep the chain at the same node.
                return {Base{}, close + 1};
            }
            k = close + 1;
        }
        return {cur, k};
    }

    /// A call of a function that gives back a node below one of its arguments, as `ListGrid::Renew(container)`.
    std::optional<std::size_t> ReturnStep(std::size_t k, Base& cur) {
        // A local of that name hides the function, except where `::` follows and the word is a
        // qualifier.
        if (locals_.contains(t_[k].text) && !Is(t_, k + 1, "::")) return std::nullopt;
        const auto [key, open] = Callee(k);
        if (key.empty()) return std::nullopt;
        const auto at = facts_.known.nodeReturns.find(key);
        if (at == facts_.known.nodeReturns.end() || !at->second) return std::nullopt;
        const std::size_t close = Closing(t_, open);
        if (close >= f_.end) return std::nullopt;
        const auto args = SplitArguments(t_, open + 1, close);
        const auto& [param, path] = *at->second;
        if (param >= std::ssize(args)) return std::nullopt;
        auto [begin, end] = args[param];
        while (Is(t_, begin, "*") || Is(t_, begin, "&")) ++begin;
        bool ignored = false;
        const ChainEnd node = ChainFrom(begin, false, ignored);
        // If the function gives back "GridBase" below its first parameter and the argument stands
        // for "List", the call stands for "List/GridBase".
        cur = node.stop == end ? node.base.Below(path) : Base{};
        return close + 1;
    }

    /// `Add<Class>(...)` or `GetOrAdd<Class>()` at `k`: notes where the class's node is. Gives the index after it.
    std::optional<std::size_t> AddStep(std::size_t k, const Base& cur) {
        if (!(Is(t_, k, "Add") || Is(t_, k, "GetOrAdd")) || !Is(t_, k + 1, "<")) return std::nullopt;
        const std::size_t close = Closing(t_, k + 1);
        // The class is the last word between the angle brackets, so `Add<ui::Icon>()` is noted
        // under `Icon`.
        if (close >= f_.end || !IsWord(t_, close - 1) || !Is(t_, close + 1, "(")) return std::nullopt;
        const std::size_t end = Closing(t_, close + 1);
        if (end >= f_.end) return std::nullopt;
        // Noted once, in the final reading, and only for a node that is known. `cur` is not
        // changed, as the component sits on the same node.
        if (isFinal_ && cur.IsKnown() && seen_.insert(k).second) {
            out_.attachments[t_[close - 1].text].push_back({cur.kind == Base::Kind::Layout ? "" : cur.owner,
                                                            cur.kind == Base::Kind::Layout ? cur.owner : "", cur.path,
                                                            cur.field});
        }
        return end + 1;
    }

    /// `Layout::Instantiate(PATH, ...)`, `ShowPopup<T>(PATH)`, `Overlay::Add(PATH)`: the top node of that layout.
    std::optional<std::size_t> LayoutStep(std::size_t k, Base& cur) {
        std::size_t name = k;
        if (Is(t_, k, "Layout") && Is(t_, k + 1, "::") && Is(t_, k + 2, "Instantiate"))
            name = k + 2;
        else if (Is(t_, k, "Overlay") && Is(t_, k + 1, "::") && Is(t_, k + 2, "Add"))
            name = k + 2;
        else if (Is(t_, k, "CommonPopupManager") && Is(t_, k + 1, "::") && Is(t_, k + 2, "ShowPopup"))
            name = k + 2;
        else if (!Is(t_, k, "ShowPopup"))
            return std::nullopt;
        std::size_t open = name + 1;
        if (Is(t_, open, "<")) open = Closing(t_, open) + 1;
        if (!Is(t_, open, "(")) return std::nullopt;
        const std::size_t close = Closing(t_, open);
        if (close >= f_.end) return std::nullopt;
        const auto args = SplitArguments(t_, open + 1, close);
        const auto text = args.empty() ? std::nullopt : TextArgument(args[0].first, args[0].second);
        // With a path that is not known the call is still passed over as a whole, but it stands
        // for an unknown node.
        cur = text ? Base{Base::Kind::Layout, *text, ""} : Base{};
        // Instantiated below a node that is known, and named: `Layout::Instantiate(PATH, &Find("Camera")).name = "X"`.
        lastParent_ = Base{};
        // The second argument is read as the parent; for popups it is not.
        if (text && args.size() >= 2 && !Is(t_, k, "ShowPopup") && !Is(t_, name, "ShowPopup")) {
            auto [begin, end] = args[1];
            while (Is(t_, begin, "&") || Is(t_, begin, "*")) ++begin;
            bool ignored = false;
            const ChainEnd parent = ChainFrom(begin, false, ignored);
            if (parent.stop == end && parent.base.IsKnown()) lastParent_ = parent.base;
            // The name is the last part of the path: "Popups/Rating" gives "Rating". Without a
            // slash, `rfind` gives npos, adding 1 wraps to 0, and the whole text is used.
            if (lastParent_.IsKnown() && Is(t_, k, "Overlay")) Graft(*text, text->substr(text->rfind('/') + 1), k);
            if (Is(t_, close + 1, ".") && Is(t_, close + 2, "name") && Is(t_, close + 3, "=")) {
                if (const auto named = TextArgument(close + 4, StatementEnd(close + 4))) Graft(*text, *named, k);
            }
        }
        return close + 1;
    }

    void Graft(const std::string& layout, const std::string& name, std::size_t at) {
        // `at` makes repeated passes over the same instantiation harmless: the first name given
        // for a token stays.
        if (!isFinal_ || !lastParent_.IsKnown() || !grafted_.insert(at).second) return;
        out_.grafts.push_back(
            {{lastParent_.kind == Base::Kind::Layout ? "" : lastParent_.owner,
              lastParent_.kind == Base::Kind::Layout ? lastParent_.owner : "", lastParent_.path, lastParent_.field},
             layout,
             name});
    }

    Facts& facts_;
    const Function& f_;
    // The whole file's tokens; `f_` says which part of them is the body.
    const std::vector<Token>& t_;
    bool isFinal_;
    SourceLookups& out_;
    // Owned by the caller, so that it outlives this reader: after the final readings it tells
    // which calls of a file were dealt with.
    std::set<std::size_t>& seen_;
    // One flat list for the whole body: a name keeps its last meaning until it is assigned again,
    // also past the end of a block.
    std::map<std::string, Base> locals_;
    /// The parent of the last layout instantiated, and the locals that hold such layouts with their parents.
    Base lastParent_;
    std::map<std::string, std::pair<std::string, Base>> instantiated_;
    std::set<std::size_t> grafted_;
    std::map<std::string, int> textParams_;
};

}  // namespace

SourceLookups ReadSourceLookups(const fs::path& root, const std::vector<std::string>& folders) {
    // Held by pointer so that the files keep their addresses while the vector grows and is sorted.
    std::vector<std::unique_ptr<SourceFile>> files;
    for (const std::string& folder : folders) {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder)) {
            const std::string extension = entry.path().extension().string();
            if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            auto file = std::make_unique<SourceFile>();
            file->name = fs::relative(entry.path(), root).generic_string();
            file->tokens = Tokenize(text.str());
            files.push_back(std::move(file));
        }
    }
    // Directories are listed in no fixed order. Sorting makes the results, and the cases where the
    // first entry wins, the same from run to run.
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a->name < b->name; });

    Facts facts;
    std::vector<Function> functions;
    std::set<std::string> clashing;
    for (const auto& file : files) ReadFile(*file, functions, facts.bases, facts.constants, clashing);
    // Done after the last file, as a clash can show up late. The entries under "file:name" stay.
    for (const std::string& name : clashing) facts.constants.erase(name);

    // From here on there are pointers into `functions`, so nothing may be added to it any more.
    for (const Function& function : functions) {
        auto& list = facts.functions[KeyOf(function)];
        // The key is added once even if the function has overloads, because `Callee` takes more
        // than one key to mean that the name is ambiguous.
        if (list.empty() && function.className.empty()) facts.freeByName[function.name].push_back(KeyOf(function));
        list.push_back(&function);
    }
    // bind.Field("page", &Class::page_)
    for (const auto& file : files) {
        const std::vector<Token>& t = file->tokens;
        for (std::size_t i = 0; i + 7 < t.size(); ++i) {
            if (Is(t, i, "Field") && Is(t, i + 1, "(") && IsText(t, i + 2) && Is(t, i + 3, ",") && Is(t, i + 4, "&") &&
                IsWord(t, i + 5) && Is(t, i + 6, "::") && IsWord(t, i + 7)) {
                facts.boundFields[t[i + 5].text + "::" + t[i + 7].text] = t[i + 2].text;
            }
        }
    }

    SourceLookups out;
    out.bases = facts.bases;
    // Members, node-giving methods, helpers and parameters are learnt from one another: read until they settle.
    for (int round = 0; round < 4; ++round) {
        // Knowledge travels about one step a round: if a getter returns a node, a member set from
        // that getter is known a round later, and look-ups from that member one after that.
        for (const Function& function : functions) {
            std::set<std::size_t> seen;
            BodyReader(facts, function, false, out, seen).Read();
        }
        // Replaces the old knowledge instead of adding to it, so a conclusion that the latest
        // round did not confirm is gone.
        facts.known = std::move(facts.next);
        facts.next = {};
    }
    // One set per file, since the numbers in it are token indexes of that file. The last loop
    // below needs them again.
    std::map<const SourceFile*, std::set<std::size_t>> seen;
    for (const Function& function : functions) {
        BodyReader first(facts, function, true, out, seen[function.file]);
        first.Read();
        // The later readings add the look-ups from the other nodes; what cannot be followed is counted once.
        for (int reading = 1; reading < first.readings; ++reading) {
            SourceLookups more;
            // A set of its own, because the first reading has already marked these tokens and
            // nothing would be recorded a second time.
            std::set<std::size_t> fresh;
            BodyReader(facts, function, true, more, fresh, reading).Read();
            out.found.insert(out.found.end(), more.found.begin(), more.found.end());
            for (auto& [name, list] : more.attachments) {
                out.attachments[name].insert(out.attachments[name].end(), list.begin(), list.end());
            }
            out.grafts.insert(out.grafts.end(), more.grafts.begin(), more.grafts.end());
        }
    }

    // Look-ups by a literal name that lie outside any function that was read.
    for (const auto& file : files) {
        const std::vector<Token>& t = file->tokens;
        for (std::size_t i = 0; i < t.size(); ++i) {
            // This also catches calls inside bodies that no chain reached: when `other` is a name
            // nothing is known of, `other.Find("A")` is given up before its `Find`.
            if (!(Is(t, i, "Find") || Is(t, i, "TryFind")) || seen[file.get()].contains(i)) continue;
            std::size_t open = i + 1;
            if (Is(t, open, "<")) open = Closing(t, open) + 1;
            if (!Is(t, open, "(")) continue;
            // The declarations themselves take a parameter, not a text.
            if (IsText(t, open + 1)) {
                out.unfollowed.push_back(file->name + ":" + std::to_string(t[i].line) + " \"" + t[open + 1].text + '"');
            }
        }
    }
    return out;
}
