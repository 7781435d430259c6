/*
 * Builds small groups of nested units inside a block. The sound and particle helpers return the
 * new act, so that the caller can set its remaining fields.
 */
#include "engine/model/BlockParts.h"

namespace ScriptEngine {

ActSound& AddSound(ArticleBlock& block, std::string name, SoundSourceType source) {
    auto& sound = block.Add<ArticleSound>();
    sound.Name = std::move(name);
    auto& act = sound.Add<ActSound>();
    act.Source = source;
    return act;
}

ActParticles& AddParticles(ArticleBlock& block, std::string image, ParticleType type) {
    auto& article = block.Add<ArticleImage>();
    article.Name = std::move(image);
    auto& act = article.Add<ActParticles>();
    act.Type = type;
    return act;
}

void AddTransition(ArticleBlock& block, bool isOpening, CameraEffectType camera, std::optional<float> span) {
    constexpr float kRestSeconds = 0.5f;
    auto& piece = block.Add<ArticlePiece>(block.Label + (isOpening ? ".before" : ".after"));
    piece.Add<ArticleCamera>().Add<ActEffect>().Camera = camera;
    // Without a span the piece holds the camera effect alone and gets no order to move on.
    if (!span) return;
    auto& player = piece.Add<ArticlePlayer>();
    // The sleep is added ahead of the NEXT order; a span of 2 seconds sleeps for 2.5.
    player.Add<ActSleep>().Span = *span + kRestSeconds;
    player.Add<ActPlayerOrder>().Order = PlayerOrderType::NEXT;
}

void AddEnd(ArticleBlock& block) {
    block.Add<ArticlePiece>(block.Label + ".end").Add<ActJump>().Switch = SwitchType::END;
}

void Place(ArticleImage& image, const std::shared_ptr<ActFix>& placement) {
    if (placement->Units.empty()) image.UnitsAdd(placement);
    for (const UnitPtr& act : placement->Units) {
        // The placement's values are copied only into motions that are ActFix; other acts are
        // added unchanged.
        if (auto fix = As<ActFix>(act)) fix->AssignFix(*placement);
        image.UnitsAdd(act);
    }
}

}  // namespace ScriptEngine
