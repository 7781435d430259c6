// A real stage without a story, so that a test can hand the effects their articles itself.
#pragma once

#include "engine/player/cache/TextureManager.h"
#include "engine/player/stage/HierarchyVerticalBuilder.h"
#include "engine/player/stage/ImageEffect.h"
#include "tests/engine/StageTest.h"

namespace ScriptEngine {

class EffectTest : public PixelTest {
protected:
    // By default one unit of the stage is one pixel.
    void BuildLandscape(int width = 800, int height = 450) {
        Site::DisplayConfig::SetInstance(std::make_shared<Landscape>());
        Screen::SetOrientation(Screen::Orientation::Landscape);
        Build<HierarchyBuilder>(width, height);
    }

    void BuildVertical(int width = 480, int height = 730) {
        Host::Install(std::make_unique<VerticalHost>());
        Build<HierarchyVerticalBuilder>(width, height);
    }

    template <class Effect>
    static Effect& LayerOf(const std::string& path) {
        return Scene::Find(path).Get<Effect>();
    }

    // An article without acts, for a plain picture of this colour.
    static std::shared_ptr<ArticleImage> Plain(Color color, int width = 100, int height = 200) {
        auto image = std::make_shared<ArticleImage>();
        image->Name = color.ToHex();
        TextureManager::Singleton().Register(Texture::Create(width, height, color), image->Name,
                                             TextureManager::MemoryType::STATIC);
        return image;
    }

    static void FillStage(Color color) {
        auto image = Plain(color);
        image->Add<ActFix>(FarType::BACKGROUND, AnchorType::CENTER, 1).WidthScale = 1;
        LayerOf<ImageEffect>("back-images/background").Setup(image);
    }

private:
    template <class Builder>
    void Build(int width, int height) {
        Screen::Resize(width, height);
        PermanentMemory::Singleton()->Set(StoryHandler::MY_SCENE, "{}");
        Node::Create("Builder").Add<Builder>();
        RunFrames(3);
        LayerOf<ImageEffect>("back-images/temporary").Setup(nullptr);
    }
};

MATCHER_P3(IsNear, x, y, slack, "") {
    *result_listener << arg.x << ',' << arg.y;
    return (arg - Vec2{x, y}).Length() <= slack;
}

}  // namespace ScriptEngine
