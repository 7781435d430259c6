/*
 * Keeps every sprite definition in one table, by name and then by language, and turns a definition
 * into art when it is first looked up. The table is built from the asset files at the first call
 * that needs it, and later additions join the same table. A lookup picks a language variant,
 * follows aliases to the art they stand for, and makes entries for "icon:" names as they are asked
 * for. The current language lives outside the table, so changing it reloads nothing.
 */
#include "platform/draw/SpriteTable.h"

#include "platform/backend/ArtPainter.h"
#include "platform/core/Binder.h"
#include "platform/data/Xml.h"
#include "platform/io/Resources.h"

namespace {

constexpr std::string_view kIconPrefix = "icon:";
// Far more than half a widget's side, so the limit on the radius turns it into fully round ends.
constexpr float kRound = 1e6f;
// Ends aliases that lead back to themselves. Eight aliases in a row still reach their art; a ninth
// is an error.
constexpr int kLongestAliasChain = 8;

/// A sprite's attributes name neither nodes nor handlers.
struct NoNames : FieldContext {
    Node& FindNode(std::string_view) const override { throw ContentError("a sprite cannot name a node"); }
    Action FindHandler(std::string_view) const override { throw ContentError("a sprite cannot name a handler"); }
};

// Leaves glyph at 0 for an unknown icon, which ReadArt reports as an error and AddIcon as null.
void SetIcon(SpriteArt& art, std::string_view icon) {
    art.kind = SpriteArt::Kind::Icon;
    art.size = {24, 24};
    art.glyph = IconGlyph(icon);
}

void SetSvg(SpriteArt& art, const std::string& path) {
    art.kind = SpriteArt::Kind::Svg;
    art.svg = Resources::Read(path, {".svg", ""}).value_or("");
    const std::optional<Vec2> size = SvgSize(art.svg);
    if (!size) throw ContentError('"' + path + "\" is not a readable SVG file");
    art.size = *size;
}

void SetSlice(SpriteArt& art, FieldText field) {
    std::vector<float> sides;
    ParseField(field, sides);
    // One number serves all four sides: "16" becomes 16,16,16,16. Two or three numbers are
    // rejected.
    if (sides.size() == 1) sides.resize(4, float(sides[0]));
    if (sides.size() != 4) field.Reject("left,bottom,right,top");
    art.slice = {sides[0], sides[1], sides[2], sides[3]};
}

void SetAttribute(SpriteArt& art, const std::string& name, FieldText field) {
    // True when the key matches, after parsing into the member. The chain of calls below stops at
    // the first match, so one attribute fills one member.
    const auto read = [&](const char* key, auto& member) { return name == key && (ParseField(field, member), true); };
    // Must come before the general reading of radius, which expects a number.
    if (name == "radius" && field.text == "round") {
        art.radius = kRound;
    } else if (name == "slice") {
        SetSlice(art, field);
    } else if (!(read("name", art.name) || read("size", art.size) || read("fill", art.fill) ||
                 read("angle", art.angle) || read("radial", art.isRadial) || read("radius", art.radius) ||
                 read("border", art.border) || read("borderColor", art.borderColor) || read("shadow", art.shadow) ||
                 read("shadowColor", art.shadowColor) || read("shadowOffset", art.shadowOffset) || name == "language" ||
                 name == "icon" || name == "src")) {
        // The names language, icon and src get past this without being parsed here, as they are
        // used where the entry is filed and where its kind is set up.
        throw ContentError("a sprite has no attribute \"" + name + '"');
    }
}

SpriteArt ReadArt(const Xml& element) {
    SpriteArt art{.size = {32, 32}};
    if (element.Name() == "Icon") {
        // The name is read even when there is an icon attribute, so the element must have one; Add
        // has refused those without.
        const std::string icon = element.Attribute("icon").value_or(*element.Attribute("name"));
        SetIcon(art, icon);
        if (art.glyph == 0) throw ContentError("there is no icon \"" + icon + '"');
    } else if (element.Name() == "Svg") {
        SetSvg(art, element.Attribute("src").value_or(""));
    } else if (element.Name() != "Shape") {
        throw ContentError("<" + element.Name() + "> is not a kind of sprite");
    }
    // Runs after the kind has set its own size, so that a size attribute wins over an icon's 24 by
    // 24 or an SVG's native size.
    for (const auto& [name, text] : element.Attributes()) SetAttribute(art, name, {text, NoNames()});
    if (art.size.x < 1 || art.size.y < 1) throw ContentError("a sprite's size is at least 1");
    return art;
}

// Entries are never removed and a std::map does not move them, so the art that Find points to
// stays in place while others are added.
class Table {
public:
    // The table is never destroyed. If building it throws, the next call tries again.
    static Table& Get() {
        static Table& table = *new Table(FromAssets());
        return table;
    }

    // Elements are filed one by one, so those ahead of a faulty one remain in the table.
    void Add(std::string_view xml, const std::string& source) {
        try {
            for (const Xml& element : Xml::Parse(xml, source).Children()) Add(element);
        } catch (const XmlError& error) {
            throw ContentError(error.what());
        }
    }

    const SpriteArt* Find(std::string_view name, const std::string& language, int aliasesLeft = kLongestAliasChain) {
        const auto variants = entries_.find(name);
        if (variants == entries_.end()) return name.starts_with(kIconPrefix) ? AddIcon(name) : nullptr;
        // With variants "" and "ja", the language "ja" gets its own and "en" gets "". Where there
        // is no "" variant, the first language in sorted order serves instead.
        auto found = variants->second.find(language);
        // The variant for all other languages sorts first.
        Entry& entry = (found == variants->second.end() ? variants->second.begin() : found)->second;
        if (entry.art) return &*entry.art;
        try {
            // The art is stored only once ReadArt succeeds, so a faulty sprite throws again at
            // each lookup.
            if (entry.element.Name() != "Alias") return &entry.art.emplace(ReadArt(entry.element));
            const std::string original = entry.element.Attribute("of").value_or("");
            // The alias keeps no art of its own and passes the language on, so an alias of a
            // localized sprite follows the language too.
            const SpriteArt* art = aliasesLeft > 0 ? Find(original, language, aliasesLeft - 1) : nullptr;
            if (!art) throw ContentError("there is no sprite \"" + original + '"');
            return art;
        } catch (const ContentError& error) {
            // Each alias on the way adds its own place in front, so the message shows the path to
            // the fault.
            throw ContentError(entry.element.Where() + ": " + error.what());
        }
    }

    // Sorted, one for each name whatever its languages; aliases and the "icon:" names found so far
    // are included.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : entries_) names.push_back(entry.first);
        return names;
    }

private:
    /// The art is read when first asked for, so that the start does not pay for every screen's files.
    struct Entry {
        // Kept after the art is read, since a later duplicate is reported with this place.
        Xml element;
        std::optional<SpriteArt> art;
    };

    static Table FromAssets() {
        Table table;
        for (const std::string& path : Resources::List("Sprites", ".xml")) {
            table.Add(Resources::Read(path, {".xml"}).value_or(""), path + ".xml");
        }
        return table;
    }

    void Add(const Xml& element) {
        const std::string name = element.Attribute("name").value_or("");
        if (name.empty()) throw ContentError(element.Where() + ": a sprite needs a name");
        // Name and language together must be unique. On a clash the earlier entry stays untouched
        // and is returned, so the error can name both places.
        const auto [entry, isNew] =
            entries_[name].try_emplace(element.Attribute("language").value_or(""), Entry{element});
        if (!isNew) {
            throw ContentError(element.Where() + ": the sprite \"" + name + "\" is also in " +
                               entry->second.element.Where());
        }
    }

    const SpriteArt* AddIcon(std::string_view name) {
        SpriteArt art{.name = std::string(name)};
        SetIcon(art, name.substr(kIconPrefix.size()));
        // Filed under the full name with its prefix, so the next lookup finds it like any other
        // sprite. An unknown icon leaves no entry.
        return art.glyph == 0 ? nullptr : &entries_[art.name][""].art.emplace(art);
    }

    /// By name, then by language.
    std::map<std::string, std::map<std::string, Entry>, std::less<>> entries_;
};

// Read at each localized lookup. Art already handed out does not change with it, so a holder must
// look the name up again.
std::string currentLanguage;

}  // namespace

namespace SpriteTable {

const SpriteArt* Find(std::string_view name, bool localized) {
    return Table::Get().Find(name, localized ? currentLanguage : "");
}

const SpriteArt& Get(std::string_view name, bool localized) {
    const SpriteArt* art = Find(name, localized);
    if (!art) throw ContentError("There is no sprite \"" + std::string(name) + '"');
    return *art;
}

std::vector<std::string> Names() {
    return Table::Get().Names();
}

void SetLanguage(std::string language) {
    currentLanguage = std::move(language);
}

const std::string& Language() {
    return currentLanguage;
}

// The assets are loaded first, so a name and language they already have is refused here; a new
// language for a known name is accepted.
void Add(std::string_view xml, const std::string& source) {
    Table::Get().Add(xml, source);
}

}  // namespace SpriteTable
