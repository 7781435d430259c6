/*
 * Replaces the layer's vector animation by the one an article names. On drops the current
 * animation and builds a child node named by the article's uri, and a later On compares that name
 * to let the same animation play on. Off lets go of the old node at once but destroys it a frame
 * later, so for a moment the old and the new one both hang below this layer.
 */
#include "engine/player/stage/AnimationEffect.h"

#include "engine/Log.h"
#include "engine/model/FileName.h"
#include "engine/player/Logged.h"
#include "engine/player/cache/ResourceManager.h"
#include "platform/core/Scope.h"

namespace ScriptEngine {
namespace {

// Where the top left corner goes, in the animation's own widths and heights.
Vec2 CornerFor(AnchorType origin) {
    switch (origin) {
        case AnchorType::RIGHT: return {-0.25f, 0.5f};
        case AnchorType::LEFT: return {-0.75f, 0.5f};
        case AnchorType::TOP: return {-0.5f, 0.75f};
        case AnchorType::BOTTOM: return {-0.5f, 0.25f};
        default: return {-0.5f, 0.5f};
    }
}

}  // namespace

void AnimationEffect::On(const std::shared_ptr<ArticleAnimation>& article) {
    if (article && _Animation && _Animation->GetNode().name == article->Uri) return;
    Off();
    if (!article || FileName::Extension(article->Uri) != "swf") return;
    Logged("AnimationEffect.On(): ", [&] { Create(*article); });
}

void AnimationEffect::Off() {
    if (!_Animation) return;
    Node& base = _Animation->GetNode();
    _Animation = nullptr;
    // The old animation stays for one more frame. Should the wait not run (the effect's layer hidden meanwhile), it
    // goes all the same.
    if (!StartTask(Destroying(Ref<Node>(base))).IsRunning()) base.Destroy();
}

Task AnimationEffect::Destroying(Ref<Node> base) {
    // Set up before the wait, so that the node also goes when the task is torn down in the middle
    // of it.
    const Finally destroy([base] {
        if (base) base->Destroy();
    });
    co_await NextFrame();
}

bool AnimationEffect::IsActive() const {
    // With 40 frames the effect counts as active while at most 40 / 4 + 1 = 11 have been played.
    // One that failed to load holds nobody up.
    return _Animation && _Animation->IsLoaded() && _Animation->FramesPlayed() <= _Animation->FrameCount() / 4 + 1;
}

void AnimationEffect::Create(const ArticleAnimation& article) {
    Node& base = GetNode().AddChild(article.Uri);
    _Animation = base.Add<VectorAnimation>();
    ResourceManager& files = base.Add<ResourceManager>().AddResource<ScriptResources>(_Body);
    const std::string data = files.LoadAnimationBytes(std::string(FileName::WithoutFolder(article.Uri))).value_or("");
    if (!_Animation->Load(data, [&](const std::string& name) { return files.LoadAnimationTexture(name); })) {
        return Log::Singleton().Error("AnimationEffect.Create(): cannot load " + article.Uri);
    }

    const auto fix = article.Search<ActFix>();
    _Animation->depth = fix ? static_cast<int>(fix->Far) + 1 : 1;
    _Animation->pivot = Pivot::TopLeft;
    // This needs the size, so it follows the load. A 400 by 200 animation at RIGHT gets its corner
    // at (-100, 100), which puts its middle a quarter of its width right of the node.
    base.position = CornerFor(fix ? fix->Origin : AnchorType::CENTER) * _Animation->Size();
}

}  // namespace ScriptEngine
