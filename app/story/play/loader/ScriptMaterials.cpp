/*
 * Lists by name the files that a script or its score display needs, and fetches none of them. For
 * a package, the first entry is parsed as XML and its texts are walked in order, with empty names
 * and repeats dropped on the way; for the score display, the number picks one of two fixed lists.
 * Nothing is kept between calls, so they may come in any order.
 */
#include "app/story/play/loader/ScriptMaterials.h"

#include <algorithm>

#include "app/core/config/KestleConfig.h"
#include "app/story/StoryPaths.h"
#include "engine/model/Package.h"
#include "platform/data/Xml.h"

namespace {

constexpr int SCORE_DISPLAY_FLAG_CIRCLE = 1;
constexpr int SCORE_DISPLAY_FLAG_ROD = 2;

/// Only the first of these elements counts, even when it is empty.
std::string GetMaterialName(const Xml& text) {
    for (const char* name : {"TEXT_VOICE", "TEXT_SE", "TEXT_EFFECT_13", "TEXT_MOVIE"}) {
        if (const Xml element = text.SelectFirst(name)) return element.InnerText();
    }
    return {};
}

}  // namespace

std::vector<std::string> ScriptMaterials::OfPackage(std::string_view package, bool isChat) {
    ScriptEngine::PackageReader reader(package);
    // The header is read and compared with nothing: a first entry that is no scenario fails to parse.
    reader.CheckHeader();
    const Xml document = Xml::Parse(reader.Take().value_or(ScriptEngine::PackageEntry{}).Data);

    std::vector<std::string> names;
    // A text that names nothing gives an empty name, which is dropped here. Texts naming a, b and
    // a again give {a, b}, in the order of first use.
    const auto add = [&](const std::string& name) {
        if (!name.empty() && std::ranges::count(names, name) == 0) names.push_back(name);
    };
    for (const Xml& text : document.Select("//SCENARIO/TEXTS/TEXT")) {
        add(GetMaterialName(text));
        if (!isChat) continue;
        add(text.SelectFirst("TEXT_CHARIMGL").InnerText());
        add(text.SelectFirst("TEXT_ACCESSORY_2").InnerText());
    }
    return names;
}

std::vector<std::string> ScriptMaterials::OfLoveMeter(int scoreDisplayType) {
    using namespace KestleConfig;
    switch (scoreDisplayType) {
        case SCORE_DISPLAY_FLAG_CIRCLE:
            return {NEEDLE_OBJECT_FILE_NAME, BRANCH_OBJECT_FILE_NAME, FRONT_OBJECT_FILE_NAME, UNDER_OBJECT_FILE_NAME};
        case SCORE_DISPLAY_FLAG_ROD:
            return {ROD_NEEDLE_OBJECT_FILE_NAME,  ROD_BACK_OBJECT_FILE_NAME,    ROD_N_OBJECT_FILE_NAME,
                    ROD_H_OBJECT_FILE_NAME,       ROD_SH_OBJECT_FILE_NAME,      ROD_LABEL_N_OBJECT_FILE_NAME,
                    ROD_LABEL_H_OBJECT_FILE_NAME, ROD_LABEL_SH_OBJECT_FILE_NAME};
        // Any other number needs no files, so the caller's loop has nothing to fetch.
        default: return {};
    }
}
