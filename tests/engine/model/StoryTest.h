// What the tests of the story formats share.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/EnumName.h"
#include "engine/Host.h"
#include "engine/Log.h"
#include "engine/model/Loader.h"
#include "platform/io/Files.h"
#include "platform/io/Paths.h"

namespace ScriptEngine {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

inline std::filesystem::path SourceFile(const std::string& name) {
    // canonical() follows links, so the folder above the real config directory is taken as the
    // root of the sources. It throws if config does not exist.
    return std::filesystem::canonical(Paths::Share() / "config").parent_path() / name;
}

// Makes the loader read scripts as vertical stories and gives the reader's name that the expected
// lines contain. Install it before loading.
struct VerticalHost : Host {
    bool IsVerticalStory() const override { return true; }
    std::string ReaderFirstName() const override { return "Ada"; }
    std::string ReaderLastName() const override { return "Vale"; }
};

// The errors logged since the last call.
inline std::string TakeErrors() {
    // The text is copied before the log is cleared. The log is shared, so errors left untaken
    // would show up in a later call.
    std::string errors = Log::Singleton().Error();
    Log::Singleton().Clear();
    return errors;
}

// The header goes in first, then the entries in the order given.
inline std::string PackageOf(std::string_view header, const std::vector<PackageEntry>& entries) {
    PackageWriter writer;
    writer.PushHeader(header);
    for (const auto& entry : entries) writer.Push(entry.Name, entry.Data);
    return writer.Bytes;
}

inline std::vector<std::string> Titles(const Unit& unit) {
    std::vector<std::string> titles;
    // Lists direct children only, in order; what hangs below them needs a call of its own.
    for (const UnitPtr& child : unit.Units) titles.push_back(child->ToTitle());
    return titles;
}

inline UnitPtr BlockOf(const StoryBody& story, size_t position, int sheet = 1) {
    return story.Sheets.at(sheet)->Units.at(position);
}

// Each picture under `unit` as "name layer anchor".
inline std::vector<std::string> Placements(const Unit& unit) {
    std::vector<std::string> placements;
    for (const auto& image : unit.SearchUnits<ArticleImage>()) {
        auto fix = image->Search<ActFix>();
        // Pictures without a placement are left out.
        if (fix) placements.push_back(image->Name + " " + EnumName(fix->Far) + " " + EnumName(fix->Origin));
    }
    return placements;
}

// GoogleTest finds this by argument type, so it must stay in the namespace of Point.
inline void PrintTo(const Point& point, std::ostream* out) {
    *out << point.ToString();
}

}  // namespace ScriptEngine
