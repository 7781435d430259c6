// One script in memory: its numbered sheets, its speakers and the files that came with it.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/model/Article.h"
#include "platform/data/OrderedMap.h"

namespace ScriptEngine {

class Sheet : public Unit {
public:
    static std::shared_ptr<Sheet> Parse(const Json& hash);
    Json ToHash() const override;
    UnitPtr Clone() const override { return Parse(ToHash()); }
    std::string ToTitle() const override { return "[sheet]"; }

    std::string PrintLabel(int textNumber) const;  // of a block, such as "s2.t15"

    int Number = 0;
    int NextNumber = 0;
};

struct Speaker {
    bool ContainImage(const std::string& image) const;

    std::string Name;
    std::vector<std::string> Images;  // the pictures that show this speaker
};

struct Resource {
    Resource() = default;
    Resource(std::string name, std::optional<std::string> data);
    static std::optional<Resource> Load(const std::filesystem::path& path);

    size_t Length() const { return Data ? Data->size() : 0; }
    std::string_view Bytes() const { return Data ? std::string_view(*Data) : std::string_view(); }  // none as empty
    bool IsImage() const;

    std::string Name;
    std::string Ext;                  // without the dot
    std::optional<std::string> Data;  // none when the file was not read, or could not be
};

class StoryBody {
public:
    // The JSON form holds the sheets only. A hash that cannot be read is logged and gives null.
    static std::shared_ptr<StoryBody> Parse(const Json& hash);
    Json ToHash() const;

    void AddSheet(std::shared_ptr<Sheet> sheet);  // numbers it by its position, from 1

    // Files the pieces that stand in a sheet's blocks under their labels, making labels for those that have none.
    void ResetLabelTable();
    std::shared_ptr<ArticlePiece> GetPiece(const std::string& label) const;

    void GarbageCollectResources();  // keeps only what an image article names

    std::string Title;
    std::string Id;
    OrderedMap<std::string, Resource> Resources;
    OrderedMap<int, Speaker> Speakers;
    OrderedMap<int, std::shared_ptr<Sheet>> Sheets;

private:
    void FileSheet(std::shared_ptr<Sheet> sheet);

    std::unordered_map<std::string, std::shared_ptr<ArticlePiece>> _Label2Piece;
};

}  // namespace ScriptEngine
