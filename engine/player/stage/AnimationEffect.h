// One layer of vector animation. An article names "x.swf"; the story's files hold the Lottie data as "x.bytes".
#pragma once

#include "engine/model/StoryBody.h"
#include "platform/animation/VectorAnimation.h"

namespace ScriptEngine {

class AnimationEffect : public Component {
public:
    void Build(std::shared_ptr<StoryBody> body) { _Body = std::move(body); }

    void On(const std::shared_ptr<ArticleAnimation>& article);  // null turns it off; the same uri plays on
    void Off();
    bool IsActive() const;  // the story waits through the first quarter

private:
    void Create(const ArticleAnimation& article);
    Task Destroying(Ref<Node> base);  // waits a frame, then destroys the old animation

    std::shared_ptr<StoryBody> _Body;
    Ref<VectorAnimation> _Animation;  // named by its uri; one that failed to load stays, so as not to be tried again
};

}  // namespace ScriptEngine
