// One line of a step in scenario XML: its speaker tag, its colour tags and its balloon.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/model/StoryBody.h"

namespace ScriptEngine::Scenario {

// The pictures of a step that may show the speaker.
struct Figures {
    std::string left, right, front;
};

std::shared_ptr<ArticleText> MakeArticleText(std::string_view line, bool keepsColorTags);
void GenerateTextBalloon(ArticleText& text, const Speaker& speaker, const Figures& figures);

}  // namespace ScriptEngine::Scenario
