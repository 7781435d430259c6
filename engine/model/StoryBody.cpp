/*
 * Builds a story from its JSON form, writes it back, and keeps its sheets, piece labels and files
 * in step. Parsed sheets and those given to AddSheet both pass through FileSheet, which refuses a
 * number that is taken. The label table is separate state: GetPiece knows what ResetLabelTable
 * found at its last run, so a change to the pieces calls for another reset.
 */
#include "engine/model/StoryBody.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/model/FileName.h"
#include "engine/model/HashForm.h"
#include "platform/core/Trace.h"
#include "platform/data/Crypto.h"
#include "platform/data/Format.h"
#include "platform/io/Files.h"

namespace ScriptEngine {

// An entry without a number or units is no sheet and gives null, which StoryBody::Parse passes
// over. Units that are not a list throw instead, and that ends the reading of the whole story.
std::shared_ptr<Sheet> Sheet::Parse(const Json& hash) {
    if (!hash.Has("number") || !hash.Has("units")) return nullptr;
    if (!hash["units"].IsArray()) throw JsonError("A sheet's \"units\" is not a list");
    auto sheet = std::make_shared<Sheet>();
    HashForm form(hash);
    form.Read("number", sheet->Number);
    form.Read("next", sheet->NextNumber);
    form.Children(*sheet);
    return sheet;
}

// Clone reads this form back, so "number" and "units" are written even for an empty sheet; Parse
// gives null without them.
Json Sheet::ToHash() const {
    Json units = Json::Array();
    for (const UnitPtr& unit : Units) units.Add(unit->ToHash());
    return {{"number", Number}, {"next", NextNumber}, {"units", std::move(units)}};
}

std::string Sheet::PrintLabel(int textNumber) const {
    return "s" + std::to_string(Number) + ".t" + std::to_string(textNumber);
}

bool Speaker::ContainImage(const std::string& image) const {
    return std::ranges::find(Images, image) != Images.end();
}

// Ext is taken from the member Name, since the parameter has been moved from by then. This relies
// on Name being declared before Ext.
Resource::Resource(std::string name, std::optional<std::string> data)
    : Name(std::move(name)), Ext(FileName::Extension(Name)), Data(std::move(data)) {}

std::optional<Resource> Resource::Load(const std::filesystem::path& path) {
    try {
        return Resource(path.filename(), Files::Read(path));
    } catch (const FileError& error) {
        Log::Singleton().Error(Format("Resource.Load(): {0}", error.what()));
        return std::nullopt;
    }
}

bool Resource::IsImage() const {
    return Ext == "jpg" || Ext == "jpeg" || Ext == "png" || Ext == "gif";
}

std::shared_ptr<StoryBody> StoryBody::Parse(const Json& hash) {
    try {
        auto story = std::make_shared<StoryBody>();
        HashForm form(hash);
        form.Read("id", story->Id);
        form.Read("title", story->Title);
        // Without a list of sheets the story still stands, with its id and title.
        if (!hash["sheets"].IsArray()) return story;
        for (const Json& entry : hash["sheets"].Items()) {
            // A repeated sheet number throws in FileSheet, so the whole story becomes null rather
            // than losing one sheet.
            if (auto sheet = Sheet::Parse(entry)) story->FileSheet(std::move(sheet));
        }
        return story;
    } catch (const std::exception& error) {
        Log::Singleton().Error(Format("{0}@{1}", error.what(), CurrentTrace()));
        return nullptr;
    }
}

Json StoryBody::ToHash() const {
    Json sheets = Json::Array();
    for (const auto& [number, sheet] : Sheets) sheets.Add(sheet->ToHash());
    HashForm form;
    form.Write("id", Id);
    form.Write("title", Title);
    form.Write("sheets", sheets);
    return form.Hash();
}

void StoryBody::AddSheet(std::shared_ptr<Sheet> sheet) {
    // The count is taken before the sheet is filed: with two sheets present the new one gets 3,
    // whatever number it had.
    sheet->Number = static_cast<int>(Sheets.size()) + 1;
    FileSheet(std::move(sheet));
}

void StoryBody::FileSheet(std::shared_ptr<Sheet> sheet) {
    // The number is read first because the pointer is moved away in the call to Set.
    int number = sheet->Number;
    if (Sheets.contains(number)) throw std::invalid_argument(Format("There are two sheets numbered {0}", number));
    Sheets.Set(number, std::move(sheet));
}

void StoryBody::ResetLabelTable() {
    _Label2Piece.clear();
    // Labels made by an earlier reset are kept, as they are no longer empty. A fresh prefix keeps
    // the new ones apart from them.
    std::string prefix = "@" + Crypto::NewGuid().substr(0, 4);
    for (const auto& [number, sheet] : Sheets) {
        for (const auto& block : sheet->Children<ArticleBlock>()) {
            for (const auto& piece : block->Children<ArticlePiece>()) {
                // The size of the table is the counter: with two labels filed, the next piece
                // without one gets the ending ".0002". It must be filed before the next label is
                // made, or the number would repeat.
                if (piece->Label.empty()) piece->Label = Format("{0}.{1:D4}", prefix, _Label2Piece.size());
                _Label2Piece[piece->Label] = piece;
            }
        }
    }
}

std::shared_ptr<ArticlePiece> StoryBody::GetPiece(const std::string& label) const {
    auto found = _Label2Piece.find(label);
    return found == _Label2Piece.end() ? nullptr : found->second;
}

void StoryBody::GarbageCollectResources() {
    OrderedMap<std::string, Resource> used;
    for (const auto& [number, sheet] : Sheets) {
        for (const auto& image : sheet->SearchUnits<ArticleImage>()) {
            Resource* resource = Resources.Find(image->Name);
            // The move leaves a hollow resource behind in the old map. Without the check, a second
            // image of the same name would put that hollow one over the good one.
            if (resource && !used.contains(image->Name)) used.Set(image->Name, std::move(*resource));
        }
    }
    Resources = std::move(used);
}

}  // namespace ScriptEngine
