// What the novel, chat and comic views get in place of single steps: the lines up to the next choice or the end.
#pragma once

#include <functional>

#include "engine/player/Player.h"

namespace ScriptEngine {

using SelectChoiceHandler = std::function<void(int index)>;  // counted from 0

struct Line {
    explicit Line(const Player& player)
        : articleBgm(player.Sounds.empty() ? nullptr : player.Sounds.front()),
          articleText(player.CurrentText),
          articleSelector(player.CurrentSelector) {}

    std::shared_ptr<ArticleSound> articleBgm;  // none when the player has no sound channels
    std::shared_ptr<ArticleText> articleText;
    std::shared_ptr<ArticleSelector> articleSelector;
};

struct Image {
    /// For a line with no player behind it: no pictures.
    Image() = default;
    explicit Image(const Player& player) {
        for (const auto& image : player.CurrentImages) {
            if (image && !image->Name.empty()) imageName.push_back(image->Name);
        }
    }

    std::vector<std::string> imageName;  // in the order of the layers
};

struct NovelBlockData {
    SelectChoiceHandler CallBack_SelectChoice;
    Player::StatusType playStatus = Player::StatusType::None;  // the host sets it as it fills the block
    std::vector<Line> Lines;
};

struct ChatBlockData : NovelBlockData {
    std::vector<Image> Images;  // one for each line
};

}  // namespace ScriptEngine
