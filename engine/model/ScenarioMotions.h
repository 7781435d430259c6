// The motions that the code words of scenario XML stand for. A word that is no code gives an empty sequence.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/model/Act.h"

namespace ScriptEngine::Scenario {

UnitPtr GenerateColorSequence(std::string_view code, float time);
UnitPtr GenerateScaleSequence(std::string_view code, float time);
UnitPtr GenerateMoveSequence(std::string_view code, float time);

// The background's zoom, and its pan between two anchor words such as "LT".
UnitPtr GenerateScaleSequence(float start, float end, float time);
UnitPtr GenerateMoveSequence(std::string_view start, std::string_view end, float time);

std::shared_ptr<ActSwap> GenerateSwap(const ActFix& placement, std::string image, std::string_view speed);

}  // namespace ScriptEngine::Scenario
