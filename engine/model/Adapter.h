// Scenario XML, the form of every script but a vertical one: a SCENARIO for each sheet, and in it a TEXT for each
// block, whose flat elements name its pictures, sounds, effects and lines.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Config.h"
#include "engine/model/StoryBody.h"
#include "platform/data/Xml.h"

namespace ScriptEngine {

class ScenarioElement;

class Adapter {
public:
    // English lines keep their colour tags; in any other language these become ActTextColors.
    explicit Adapter(Config::Language language) : language_(language) {}

    // A fault in the script is logged and gives false. Malformed XML throws XmlError.
    bool LoadXml(std::string_view content) { return LoadXml(Xml::Parse(content)); }
    bool LoadXml(const Xml& document);

    // Writes the sheets, lines, menus and the main stage elements. Motions, transitions, filters, menu styles, the
    // sheets that follow a branch and each speaker of a block but the last are lost.
    static Xml SaveXml(const StoryBody& body);

    // The tag, such as "[3]", of the first speaker of Story whom this picture shows; empty when there is none.
    std::string SpeakerImage2Index(const std::string& image) const;

    std::shared_ptr<StoryBody> Story;

private:
    void GenerateSheet(const Xml& scenario);
    ArticlePiece* GenerateTexts(ArticleBlock& block, const ScenarioElement& text) const;

    Config::Language language_;
};

}  // namespace ScriptEngine
