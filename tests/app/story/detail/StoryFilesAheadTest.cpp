/*
 * Puts one table of names to two checks, one turning a voice name into an optional path and one
 * accepting a script id, then walks up an accepted path to see its folders.
 */
#include <gtest/gtest.h>

#include "app/story/detail/BulkStoryDownloadPanel.h"
#include "app/story/detail/TouchVoicePopup.h"

// Names from the server become files on the device and addresses on the content host.
TEST(StoryFilesAheadTest, OutsideNamesStayInTheirFolders) {
    const struct {
        const char* name;
        bool isVoice, isScript;
    } cases[] = {
        {"voices/spot1.mp3", true, false},  // voices keep their folders
        {"spot1.mp3", true, false},
        {"10311", true, true},
        {"a_b-1", true, true},
        {"../spot1.mp3", false, false},
        {"voices/../../settings.json", false, false},
        {"/etc/passwd", false, false},
        {"", false, false},
        {"10311?x=1", true, false},
        {"10311/../1", false, false},
    };
    for (const auto& c : cases) {
        // The two checks differ: 10311?x=1 passes as a voice name but not as a script id.
        EXPECT_EQ(TouchVoicePopup::VoicePath(c.name).has_value(), c.isVoice) << c.name;
        EXPECT_EQ(BulkStoryDownloadPanel::IsScriptId(c.name), c.isScript) << c.name;
    }
    const auto inside = TouchVoicePopup::VoicePath("voices/spot1.mp3");
    // An empty optional must end the test here, as the lines below dereference it.
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside->filename(), "spot1.mp3");
    EXPECT_EQ(inside->parent_path().filename(), "voices");
    EXPECT_EQ(inside->parent_path().parent_path().filename(), "TouchVoice");
}
