// Parts of a block that both script converters build alike.
#pragma once

#include <optional>
#include <string>

#include "engine/model/Article.h"

namespace ScriptEngine {

ActSound& AddSound(ArticleBlock& block, std::string name, SoundSourceType source);
ActParticles& AddParticles(ArticleBlock& block, std::string image, ParticleType type);

// The ".before" or ".after" piece. With a span, it moves on by itself a moment after that many seconds.
void AddTransition(ArticleBlock& block, bool isOpening, CameraEffectType camera, std::optional<float> span);

void AddEnd(ArticleBlock& block);

// Gives the image its placement, or in its place the motions under it, each of which then carries the placement.
void Place(ArticleImage& image, const std::shared_ptr<ActFix>& placement);

}  // namespace ScriptEngine
