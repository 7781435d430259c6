#include "engine/player/stage/PlayerEffect.h"

#include "engine/player/StoryHandler.h"

namespace ScriptEngine {

void PlayerEffect::Setup(std::shared_ptr<ArticlePlayer> player) {
    // The older unit's task stops here. Left asking, its order would move on the unit after it before that unit's
    // own wait had passed: one unit's order playing another's.
    Release();
    if (player) StartTask(SettingUp(std::move(player), turn_));
}

void PlayerEffect::Release() {
    ++turn_;
}

Task PlayerEffect::SettingUp(std::shared_ptr<ArticlePlayer> player, int turn) {
    for (const UnitPtr& act : player->Children<Unit>()) {
        if (const auto sleep = ScriptEngine::As<ActSleep>(act)) co_await WaitSeconds(sleep->Span);
        const auto order = ScriptEngine::As<ActPlayerOrder>(act);
        if (!order || order->Order != PlayerOrderType::NEXT) continue;
        while (turn == turn_ && !StoryHandler::Singleton()->ReadyToNext()) co_await NextFrame();
    }
}

}  // namespace ScriptEngine
