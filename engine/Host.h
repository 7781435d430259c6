// What the story engine needs from the app, which installs its own subclass at start. The defaults are those of an
// engine that runs alone.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ScriptEngine {

// What a choice costs. A free one costs 0.
struct ChoicePrice {
    int heart_number = 0;
    bool isExchanged = false;          // the reader has paid for it before
    int after_sale_heart_number = -1;  // negative without a sale
};

class Host {
public:
    virtual ~Host() = default;

    static Host& Instance();
    static void Install(std::unique_ptr<Host> host);

    // The cross-scene flag VERTICAL_STORY_FLAG.
    virtual bool IsVerticalStory() const { return false; }
    // CHAT_STORY_FLAG or COMIC_STORY_FLAG.
    virtual bool IsChatOrComicStory() const { return false; }
    // Lowers those three flags.
    virtual void ClearStoryFlags() {}
    // The cross-scene value TITLE_ID.
    virtual int TitleId() const { return 0; }

    // Empty while the reader has not given one.
    virtual std::string ReaderFirstName() const { return {}; }
    virtual std::string ReaderLastName() const { return {}; }

    // The prices of the current sheet's `count` choices, in order. Empty unless the bridge calls the selector paid.
    virtual std::vector<ChoicePrice> ChoicePrices(int /*count*/) const { return {}; }
    // The cross-scene flag SELECT_PAY_COUPON_AVAILABLE_FLAG.
    virtual bool IsChoiceCouponAvailable() const { return false; }
    // Whether the paid-choice tutorial or the score tutorial is running.
    virtual bool IsChoiceTutorial() const { return false; }
    // The reader's pick, for the scene's bridge, which holds the same `handler` and may take payment first.
    virtual void OnChoiceSelected(int index, const std::function<void(int)>& handler) { handler(index); }
    // Sends the event of the button "ReturnTopButton".
    virtual void LogReturnToTop() {}
};

}  // namespace ScriptEngine
