#include "engine/player/stage/PlayerEffect.h"

#include "engine/player/StoryHandler.h"

namespace ScriptEngine {

void PlayerEffect::Setup(std::shared_ptr<ArticlePlayer> player) {
    Release();
    if (player) StartTask(SettingUp(std::move(player), turn_));
}

void PlayerEffect::Release() {
    ++turn_;
}

Task PlayerEffect::SettingUp(std::shared_ptr<ArticlePlayer> player, int turn) {
    const std::int64_t setupFrame = Clock::Frame();
    for (const UnitPtr& act : player->Children<Unit>()) {
        if (const auto sleep = ScriptEngine::As<ActSleep>(act)) co_await WaitSeconds(sleep->Span);
        const auto order = ScriptEngine::As<ActPlayerOrder>(act);
        if (!order || order->Order != PlayerOrderType::NEXT) continue;
        // The host is still handing out this unit, and has yet to start the effects that it must wait for.
        if (Clock::Frame() == setupFrame) co_await NextFrame();
        while (turn == turn_ && !StoryHandler::Singleton()->ReadyToNext()) co_await NextFrame();
    }
}

}  // namespace ScriptEngine
