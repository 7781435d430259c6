// A story in the older form: sheets of numbered texts, each sheet with at most one menu.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/model/StoryBody.h"
#include "platform/data/OrderedMap.h"

namespace ScriptEngine::Legacy {

struct QStory {
    using Resource = ScriptEngine::Resource;
    using ResourceMap = OrderedMap<std::string, Resource>;

    // A step: a Text or a Selector.
    struct IBand {
        virtual ~IBand() = default;
    };

    struct Text : IBand {
        enum class ModeType { None, FullScreen };
        enum class EffectType { In, Out, None };
        enum class ScrollType { None, B2T, T2B, L2R, R2L };
        enum class Size { None, Big };

        // From and to the script's words, which are read in any case.
        static ModeType ParseMode(std::string_view word);
        static EffectType ParseBlind(std::string_view word);
        static ScrollType ParseScroll(std::string_view word);
        static Size ParseFontSize(std::string_view word);
        std::string ToModeString() const;
        std::string ToBlindString() const;
        std::string ToScrollString() const;
        std::string ToFontSizeString() const;

        int No = 0;
        bool IsEnd = false;
        bool IsDeviceVibrating = false;
        bool IsCharacterVibrating = false;
        bool IsTextVibrating = false;
        bool IsFlash = false;
        ModeType Mode = ModeType::None;
        EffectType Blind = EffectType::None;
        ScrollType Scroll = ScrollType::None;
        Size FontSize = Size::None;
        std::string BackImg, CharImgLeft, CharImgRight, AccessoryImg1, AccessoryImg2, Voice;
        std::vector<std::string> Lines;
    };

    struct Choice {
        std::string Text;
        int NextTextNo = 0;
        int NextSheetNo = 0;
        int Point = 0;
    };

    struct Selector : IBand {
        int BeginNo = 0;  // the text after which the choices are offered
        std::vector<Choice> Choices;
    };

    struct Sheet {
        int No = 0;
        int NextNo = 0;
        OrderedMap<int, Text> Texts;
        std::optional<QStory::Selector> Selector;
    };

    std::optional<std::string> GameName;  // none when the story names no game
    int GameId = 0;
    int AppName = 0;
    int PlayMax = 0;
    std::vector<std::string> ViewNames;
    std::optional<std::string> TextImage;  // never read from a story: none unless set
    std::shared_ptr<ResourceMap> Resources = std::make_shared<ResourceMap>();  // shared with the loader
    OrderedMap<int, Sheet> Sheets;
};

}  // namespace ScriptEngine::Legacy
