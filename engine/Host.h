// What the story engine needs from the app, which installs its own subclass at start. The defaults are those of an
// engine that runs alone.
#pragma once

#include <memory>
#include <string>

namespace ScriptEngine {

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
};

}  // namespace ScriptEngine
