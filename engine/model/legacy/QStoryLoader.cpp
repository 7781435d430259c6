/*
 * Turns the bytes of a package into a QStory and a QStory back into bytes. Load passes the sized
 * XML block to the document, collects the files in Resources and has ToOrmelData build the story
 * from the finished tree; in the other direction ToXml fills the document and Save lays out the
 * bytes. Both directions work through the members Xml, Charset and Resources, so the version and
 * the charset must be set before the bytes are read. The helpers report broken data by throwing,
 * and the Load that takes bytes turns that into a log entry and null.
 */
#include "engine/model/legacy/QStoryLoader.h"

#include <stdexcept>

#include "engine/Log.h"
#include "engine/model/ByteReader.h"
#include "platform/core/Trace.h"
#include "platform/data/Format.h"
#include "platform/io/Files.h"

namespace ScriptEngine::Legacy {
namespace {

constexpr char kMarker = 1;
constexpr size_t kNameSize = 10;
// Each letter names the elements of one choice, such as select_a, select_a_id and select_a_point.
// On writing, a choice's index picks its letter, so choices beyond the eighth are left out.
constexpr std::string_view kChoiceLetters = "abcdefgh";
constexpr std::string_view kLineSeparator = "[NEXT]";

// ReadText and WriteText both go through this table, so a file added here is read and written
// alike.
constexpr std::pair<const char*, std::string QStory::Text::*> kFiles[] = {
    {"text_backImg", &QStory::Text::BackImg},           {"text_charImgL", &QStory::Text::CharImgLeft},
    {"text_charImgR", &QStory::Text::CharImgRight},     {"text_accessory_1", &QStory::Text::AccessoryImg1},
    {"text_accessory_2", &QStory::Text::AccessoryImg2}, {"text_voice", &QStory::Text::Voice},
};

std::string ParseString(const Xml& node, const std::string& path) {
    return node.SelectFirst(path).InnerText();
}

// None when the path selects nothing.
std::optional<std::string> ParseOptionalString(const Xml& node, const std::string& path) {
    const Xml found = node.SelectFirst(path);
    return found ? std::optional<std::string>(found.InnerText()) : std::nullopt;
}

// Text that does not parse as a number gives 0, so callers cannot tell it from a written 0.
int ParseInt(const Xml& node, const std::string& path) {
    return Text::TryParseInt(ParseString(node, path)).value_or(0);
}

// The map's key is the value's own No. A number used twice throws and so fails the whole load,
// instead of letting one text or sheet silently replace another. Numbers that could not be parsed
// are all 0 and collide in the same way.
template <class Value>
void AddOnce(OrderedMap<int, Value>& map, Value value) {
    const int number = value.No;
    if (map.contains(number)) throw std::invalid_argument(Format("The number {0} is used twice", number));
    map.Set(number, std::move(value));
}

QStory::Text ReadText(const Xml& node) {
    // The flags need exactly YES, in capitals, unlike the words that go through the Parse methods.
    auto isYes = [&](const char* name) { return ParseString(node, name) == "YES"; };
    QStory::Text text;
    text.No = ParseInt(node, "text_no");
    Xml lines = node.SelectFirst("text_text");
    // The element must be there, but it may be empty, which gives a text without lines.
    if (!lines) throw std::runtime_error(Format("Text {0} has no text_text", text.No));
    // Line breaks in the XML carry no meaning; only the separator divides lines. "A[NEXT]B[NEXT]"
    // gives A and B, as the empty piece after the last separator is dropped.
    text.Lines = Text::SplitNonEmpty(Text::Replace(lines.InnerText(), "\n", ""), kLineSeparator);
    for (auto [name, field] : kFiles) text.*field = ParseString(node, name);
    text.IsEnd = isYes("text_end");
    text.IsDeviceVibrating = isYes("text_device_vive");
    text.IsCharacterVibrating = isYes("text_char_vive");
    text.IsTextVibrating = isYes("text_str_vive");
    text.IsFlash = isYes("text_flash");
    text.Mode = QStory::Text::ParseMode(ParseString(node, "text_mode"));
    text.Blind = QStory::Text::ParseBlind(ParseString(node, "text_blind"));
    text.Scroll = QStory::Text::ParseScroll(ParseString(node, "text_scroll"));
    text.FontSize = QStory::Text::ParseFontSize(ParseString(node, "text_size"));
    return text;
}

QStory::Sheet ReadSheet(const Xml& node) {
    QStory::Sheet sheet{.No = ParseInt(node, "scenario_no"), .NextNo = ParseInt(node, "next_no")};
    for (const Xml& text : node.Select("texts/text")) AddOnce(sheet.Texts, ReadText(text));

    QStory::Selector selector;
    selector.BeginNo = ParseInt(node, "select_begin_id");
    for (char letter : kChoiceLetters) {
        std::string key = std::string("select_") + letter;
        int nextText = ParseInt(node, key + "_id");
        // A target text of 0 marks a letter as unused. Later letters are still tried and the
        // choices close up: with only a and c in use, c gets index 1 and would be written back as
        // b.
        if (nextText == 0) continue;
        int nextSheet = ParseInt(node, key + "_next_no");
        // A choice that names no sheet of its own takes the sheet's: with next_no 5 and no
        // select_a_next_no, choice a leads to sheet 5.
        selector.Choices.push_back({ParseString(node, key), nextText, nextSheet != 0 ? nextSheet : sheet.NextNo,
                                    ParseInt(node, key + "_point")});
    }
    // A sheet read here has a selector only if it has at least one choice, so the player need not
    // handle an empty menu.
    if (!selector.Choices.empty()) sheet.Selector = std::move(selector);
    return sheet;
}

std::shared_ptr<QStory> ToOrmelData(const Xml& root) {
    auto story = std::make_shared<QStory>();
    story->GameId = ParseInt(root, "/game/game_id");
    story->GameName = ParseOptionalString(root, "/game/game_name");
    story->AppName = ParseInt(root, "/game/app_name");
    story->PlayMax = ParseInt(root, "/game/today_play_max");
    for (const Xml& name : root.Select("/game/view_name")) story->ViewNames.push_back(name.InnerText());
    // Scenarios are taken at any depth, so the element that surrounds them does not matter.
    for (const Xml& scenario : root.Select("//scenario")) AddOnce(story->Sheets, ReadSheet(scenario));
    return story;
}

void WriteText(const Xml& node, const QStory::Text& text) {
    node.Append("text_no", std::to_string(text.No));
    for (auto [name, field] : kFiles) node.Append(name, text.*field);
    auto yes = [](bool flag) { return flag ? "YES" : ""; };
    const std::pair<const char*, std::string> optional[] = {
        {"text_end", yes(text.IsEnd)},
        {"text_mode", text.ToModeString()},
        {"text_blind", text.ToBlindString()},
        {"text_device_vive", yes(text.IsDeviceVibrating)},
        {"text_char_vive", yes(text.IsCharacterVibrating)},
        {"text_str_vive", yes(text.IsTextVibrating)},
        {"text_scroll", text.ToScrollString()},
        {"text_flash", yes(text.IsFlash)},
        {"text_size", text.ToFontSizeString()},
    };
    // An attribute at its default has an empty word and gets no element.
    for (const auto& [name, value] : optional) {
        if (!value.empty()) node.Append(name, value);
    }
    // The separator also follows the last line. A text without lines thus becomes a lone "[NEXT]",
    // which matters because WriteBytes skips empty elements and ReadText throws when text_text is
    // absent; it reads back as no lines.
    node.Append("text_text", Text::Join(text.Lines, kLineSeparator).append(kLineSeparator));
}

void WriteSheet(const Xml& node, const QStory::Sheet& sheet) {
    node.Append("scenario_no", std::to_string(sheet.No));
    node.Append("next_no", std::to_string(sheet.NextNo));
    if (sheet.Selector) {
        node.Append("select_begin_id", std::to_string(sheet.Selector->BeginNo));
        const auto& choices = sheet.Selector->Choices;
        for (size_t i = 0; i < std::min(choices.size(), kChoiceLetters.size()); ++i) {
            std::string key = std::string("select_") + kChoiceLetters[i];
            node.Append(key, choices[i].Text);
            node.Append(key + "_point", std::to_string(choices[i].Point));
            node.Append(key + "_id", std::to_string(choices[i].NextTextNo));
        }
    }
    Xml texts = node.Append("texts");
    for (const auto& [number, text] : sheet.Texts) WriteText(texts.Append("text"), text);
}

Xml ToXml(const QStory& story) {
    Xml game = Xml::Create("game");
    game.Append("game_id", std::to_string(story.GameId));
    game.Append("app_name", std::to_string(story.AppName));
    game.Append("today_play_max", std::to_string(story.PlayMax));
    for (const std::string& name : story.ViewNames) game.Append("view_name", name);
    game.Append("textImage", story.TextImage.value_or(""));
    Xml scenarios = game.Append("scenarios");
    for (const auto& [number, sheet] : story.Sheets) WriteSheet(scenarios.Append("scenario"), sheet);
    return game;
}

}  // namespace

void QStoryLoader::SetCharset(std::string_view name) {
    if (auto charset = Encoding::Named(name)) {
        Charset = *charset;
    } else {
        Log::Singleton().Error(Format("QStoryLoader.SetCharset(): there is no encoding named {0}", name));
    }
}

// With a document present, only the table of names is rebuilt and the tree is kept. A new document
// gets an open game element, under which the data's elements are then placed.
void QStoryLoader::SetVersion23() {
    if (Xml) return Xml->BuildTokens(OrmelVer::VER_23);
    Xml.emplace(OrmelVer::VER_23).CreateRootNode();
}

// No root is opened here, as the data brings its own. Once that root has been read and closed, a
// second one makes Open throw, so call Clear and set the version again before loading another
// package.
void QStoryLoader::SetVersion30() {
    if (Xml) return Xml->BuildTokens(OrmelVer::VER_30);
    Xml.emplace(OrmelVer::VER_30);
}

std::shared_ptr<QStory> QStoryLoader::Load(std::string_view bytes) {
    try {
        ByteReader reader(bytes, std::endian::big);
        reader.Read(sizeof kMarker);
        // Thrown inside the try block, so the caller sees null and a log entry, not an exception.
        if (!Xml) throw std::logic_error("Not SET Ormel XML Version");
        Xml->LoadBinaryXml(Charset, reader.ReadSized());
        while (!reader.IsEnd()) {
            size_t size = reader.ReadLength();
            std::string name = Encoding::Decode(reader.Read(kNameSize), Charset);
            // Strips the zeros that fill up a short name. For a name of zeros only,
            // find_last_not_of gives npos, npos + 1 wraps to 0, and the whole name is erased.
            name.erase(name.find_last_not_of('\0') + 1);
            std::string_view data = reader.Read(size);
            // The data has been read by now even if the name is known, which keeps the reader at
            // the start of the next entry. The first file of a name stays, also across loads.
            if (!Resources->contains(name)) Resources->Set(name, Resource(name, std::string(data)));
        }
        auto story = ToOrmelData(Xml->Root);
        // The map is shared, not copied: files added by a later load also appear in stories
        // returned earlier.
        story->Resources = Resources;
        return story;
    } catch (const std::exception& error) {
        Log::Singleton().Error(Format("Load(): {0}\n{1}", error.what(), CurrentTrace()));
        return nullptr;
    }
}

std::shared_ptr<QStory> QStoryLoader::LoadFile(const std::filesystem::path& path) {
    auto bytes = Files::TryRead(path);
    return bytes ? Load(*bytes) : nullptr;
}

bool QStoryLoader::Load(const QStory& story) {
    // A document made by SetVersion23 already has its root and is refused here.
    if (!Xml || Xml->Root) {
        Log::Singleton().Error("Load(): there is no empty document to write the story into");
        return false;
    }
    Xml->Root = ToXml(story);
    return false;
}

bool QStoryLoader::Save(const std::filesystem::path& path) const {
    try {
        // The package is built in memory first, so an exception while encoding leaves an existing
        // file at the path untouched.
        std::string bytes(1, kMarker);
        if (Xml) {
            std::string script = Xml->WriteBinaryXml(Charset);
            bytes += LengthBytes(script, std::endian::big) + script;
        }
        for (const auto& [name, resource] : *Resources) {
            // The length comes before the name but counts the data alone, as Load expects.
            bytes += LengthBytes(resource.Bytes(), std::endian::big);
            bytes += FixedBytes(Encoding::Encode(resource.Name, Charset), kNameSize);
            bytes += resource.Bytes();
        }
        Files::Write(path, bytes);
        return true;
    } catch (const std::exception& error) {
        Log::Singleton().Error(Format("Save(): {0}\n{1}", error.what(), CurrentTrace()));
        return false;
    }
}

void QStoryLoader::SaveXml(const std::filesystem::path& path) const {
    if (Xml) Files::Write(path, Xml->Root.ToString());
}

}  // namespace ScriptEngine::Legacy
