// Plays a story's movie, from the folder of its downloaded files, over the whole screen. A tap skips it.
#pragma once

#include "engine/model/Article.h"
#include "platform/core/Component.h"

namespace ScriptEngine {

class MoviePlayer : public Component {
public:
    // `onPlayed` is called in the frame after the movie, also when that could not be shown. A null movie cancels it.
    void Play(const std::shared_ptr<ArticleMovie>& movie, Action onPlayed);

private:
    Task Reporting(Action onPlayed);

    TaskHandle reporting_;
};

}  // namespace ScriptEngine
