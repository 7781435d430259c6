// The stage layers of a step in scenario XML: background, accessories and characters, with their motions.
#pragma once

#include "engine/model/Article.h"
#include "engine/model/ScenarioElement.h"

namespace ScriptEngine::Scenario {

void GenerateLayerImage(ArticleBlock& block, const ScenarioElement& text);      // the .png and .jpg files
void GenerateLayerAnimation(ArticleBlock& block, const ScenarioElement& text);  // the .swf files, without motions

}  // namespace ScriptEngine::Scenario
