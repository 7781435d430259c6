// Carries out a player article: its waits, and its order to go on, by which a story advances without a tap.
#pragma once

#include "engine/model/Article.h"
#include "platform/core/Scene.h"

namespace ScriptEngine {

class PlayerEffect : public Component {
public:
    static Ref<PlayerEffect> Singleton() { return Scene::Single<PlayerEffect>(); }

    void Setup(std::shared_ptr<ArticlePlayer> player);  // in place of the last one; null only releases
    void Release();

private:
    Task SettingUp(std::shared_ptr<ArticlePlayer> player, int turn);

    int turn_ = 0;  // a task acts only as long as no later unit has been set up
};

}  // namespace ScriptEngine
