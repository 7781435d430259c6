// Writes a story by hand, a piece at a time.
//
//     Script script;
//     script.Say("Tea?");
//     script.Ask({{"Yes", "yes"}, {"No", "", 2}});
//     script.Say("Good.", "yes").Add<ActJump>().Switch = SwitchType::END;
//     script.NextSheet();
#pragma once

#include "platform/draw/Texture.h"
#include "tests/engine/model/StoryTest.h"

namespace ScriptEngine {

struct Script {
    struct Option {
        std::string text;
        std::string toLabel;
        int toSheet = 0;
        int toNextSheet = 0;
    };

    Script() {
        story->Id = "story";
        NextSheet();
    }

    void NextSheet() { story->AddSheet(sheet = std::make_shared<Sheet>()); }

    // Each piece stands in a block of its own.
    ArticlePiece& Piece(std::string label = {}) { return sheet->Add<ArticleBlock>().Add<ArticlePiece>(label); }

    ArticlePiece& Say(std::string message, std::string label = {}) {
        ArticlePiece& piece = Piece(label);
        piece.Add<ArticleText>().Message = message;
        return piece;
    }

    void Say(std::initializer_list<const char*> messages) {
        for (const char* message : messages) Say(message, message);
    }

    ArticleSelector& Ask(const std::vector<Option>& options, std::string label = {}) {
        auto& selector = Piece(label).Add<ArticleSelector>();
        for (const Option& option : options) {
            auto& choice = selector.Add<ArticleChoice>();
            choice.Text = option.text;
            choice.ToLabel = option.toLabel;
            choice.ToSheet = option.toSheet;
            choice.ToNextSheet = option.toNextSheet;
        }
        return selector;
    }

    // Packs a plain picture of this colour, and places it in `piece`.
    ArticleImage& Show(Unit& piece, Color color, FarType layer = FarType::BACKGROUND) {
        auto& image = piece.Add<ArticleImage>();
        image.Name = color.ToHex() + ".png";
        image.Add<ActFix>(layer, AnchorType::CENTER, 1);
        story->Resources.Set(image.Name, {image.Name, Texture::Create(160, 90, color)->EncodePng()});
        return image;
    }

    std::string Package() const { return Loader(story).ToQs4j(); }

    std::shared_ptr<StoryBody> story = std::make_shared<StoryBody>();
    std::shared_ptr<Sheet> sheet;
};

}  // namespace ScriptEngine
