/*
 * Drives the two popups that save album pictures, one stepping through a list and one showing a
 * single picture. Host puts a picture on the local service and returns the address the popup is
 * given. A save runs as a task of its popup, so a test starts it, lets time pass and then looks at
 * the files in ResourceStill::LocalDir, the calls kept in HostRecord and the message shown; isRoll
 * tells whether a save is under way. The last test turns to voices, which take the place of the
 * save button.
 */
#include "app/core/net/CommonWebRequest.h"
#include "app/personal/PersonalPaths.h"
#include "app/personal/album/AlbumDownloadPopup.h"
#include "app/personal/album/AlbumPreviewPopup.h"
#include "app/personal/album/ResourceStill.h"
#include "engine/player/PlaySetting.h"
#include "framework/device/TXPlugin.h"
#include "platform/core/Clock.h"
#include "platform/data/DateTime.h"
#include "platform/host/Desktop.h"
#include "platform/host/HostRecord.h"
#include "platform/io/Prefs.h"
#include "platform/media/AudioSource.h"
#include "tests/app/core/CoreTest.h"
#include "tests/support/Silence.h"

using testing::ElementsAre;

class AlbumSaveTest : public CoreTest {
protected:
    AlbumSaveTest() { RegisterReader(); }

    // The folder may not exist before the first save, and a directory_iterator would throw then,
    // so that case gives an empty list. The names are sorted because a directory is read in no
    // fixed order.
    static std::vector<std::string> Saved() {
        std::vector<std::string> names;
        if (!std::filesystem::exists(ResourceStill::LocalDir())) return names;
        for (const auto& entry : std::filesystem::directory_iterator(ResourceStill::LocalDir())) {
            names.push_back(entry.path().filename().string());
        }
        std::ranges::sort(names);
        return names;
    }
};

TEST_F(AlbumSaveTest, PreviewStepsRoundAndSavesUnderTheTimeOfTheSave) {
    const std::string a = Host("img/a1.png", "a"), b = Host("img/b2.png", "b"), c = Host("img/c3.png", "c");
    auto& preview = CommonPopupManager::ShowPopup<AlbumPreviewPopup>(KestleConfig::POPUP_PREVIEW_ALBUM);
    // The first argument picks the picture to show and the list gives the order of stepping. The
    // third of the three is shown, so currentId starts at 2.
    preview.SetThumnailTexture(c, {a, b, c});
    RunSeconds(1);
    EXPECT_EQ(preview.currentId, 2);
    // Stepping wraps at both ends: next goes from 2 to 0, and two steps back go from 0 to 2 and
    // then to 1.
    preview.OnTapNextAlbum();
    EXPECT_EQ(preview.currentId, 0);
    EXPECT_EQ(preview.downloadUrl, a);
    preview.OnTapPrevAlbum();
    preview.OnTapPrevAlbum();
    EXPECT_EQ(preview.currentId, 1);
    EXPECT_EQ(preview.downloadUrl, b);
    RunSeconds(1);

    // Taken right before the save starts, because the saved file's name begins with the time of
    // the save to the second.
    const std::string stamp = DateTime::Now().ToString("yyyyMMddHHmmss");
    preview.StartTask(preview.OnSaveButton());
    // The flag is up as soon as the task has been started, before time has run on, so a second tap
    // that follows at once already finds it.
    EXPECT_TRUE(preview.isRoll);
    preview.OnTapNextAlbum();
    preview.OnTapPrevAlbum();
    preview.StartTask(preview.OnSaveButton());
    EXPECT_EQ(preview.currentId, 1) << "ignored during a save";
    RunSeconds(2);
    EXPECT_FALSE(preview.isRoll);
    EXPECT_EQ(ShownMessage(), "Saved");
    EXPECT_EQ(ShownMarkup(), "[0e1438]Saved");
    EXPECT_THAT(Saved(), ElementsAre(stamp + "_b2.png"));
    // Two saves in the same second would share a file name, so the list of files can't tell
    // whether the second tap was ignored. A single gallery call can.
    EXPECT_THAT(HostRecord::SubjectsOf("Desktop::AddToGallery"),
                ElementsAre((ResourceStill::LocalDir() / (stamp + "_b2.png")).string()));
    // Held in a variable because scan points into it and is read further down.
    const std::vector<HostRecord::Entry> scans = HostRecord::Entries();
    const auto scan = std::ranges::find(scans, std::string("ResourceStill::MediaScan"), &HostRecord::Entry::call);
    ASSERT_NE(scan, scans.end());
    EXPECT_EQ(scan->subject, (ResourceStill::LocalDir() / (stamp + "_b2.png")).string());
    // The scan is given the picture's own name without the time, while its subject is the full
    // path of the stamped file.
    EXPECT_THAT(scan->fields,
                ElementsAre(std::pair<std::string, std::string>("relativePath", "Pictures/pelorin/Amberwick"),
                            std::pair<std::string, std::string>("fileName", "b2.png")));
    CommonPopupManager::ClosePopup();
    RunSeconds(1);
    // The gallery's folders are asked once for the run, named from its root, and lie below the reader's pictures.
    EXPECT_THAT(HostRecord::SubjectsOf("MediaScan::getKestleStorageDirectory"), ElementsAre("/pelorin/Amberwick"));
    EXPECT_THAT(HostRecord::SubjectsOf("MediaScan::getKestleMediaScanDirectory"), ElementsAre("/pelorin/Amberwick"));
    EXPECT_EQ(ResourceStill::LocalDir(), Desktop::GalleryFolder("pelorin/Amberwick"));

    // Each save is named by its own second: a second save within the same second writes the same file again.
    std::set<std::string> stamps{stamp + "_b2.png"};
    // Moves the clock to 10 milliseconds past the next full second. At 345 milliseconds into a
    // second it skips 1 - 0.345 + 0.01 = 0.665 seconds. This leaves nearly a whole second in which
    // the next two saves can start.
    Clock::Skip(1 - static_cast<double>(Clock::UnixMilliseconds() % 1000) / 1000 + 0.01);
    for (int save = 0; save < 2; ++save) {
        stamps.insert(DateTime::Now().ToString("yyyyMMddHHmmss") + "_b2.png");
        preview.StartTask(preview.OnSaveButton());
        // Waits just until the save is done, half a second at most. A fixed pause of a second, as
        // used elsewhere, would carry the next save into another second.
        ASSERT_TRUE(RunUntil([&] { return !preview.isRoll; }, 0.5));
        CommonPopupManager::ClosePopup();
    }
    // The set drops repeats, so two names mean the first save's and one shared by both saves of
    // the loop. Three would mean that the clock passed a full second between them.
    EXPECT_EQ(stamps.size(), 2u) << "both in one second";
    RunSeconds(1);
    stamps.insert(DateTime::Now().ToString("yyyyMMddHHmmss") + "_b2.png");
    preview.StartTask(preview.OnSaveButton());
    RunSeconds(1);
    EXPECT_EQ(stamps.size(), 3u);
    // A set is in sorted order, as is Saved, so the two can be compared directly. A second file
    // for the repeated second would make four names against three.
    EXPECT_EQ(Saved(), std::vector<std::string>(stamps.begin(), stamps.end()));
}

TEST_F(AlbumSaveTest, TheSinglePictureSavesUnderItsOwnNameAndSaysWhenItFailed) {
    const std::string a = Host("img/a1.png", "a");
    auto& popup = CommonPopupManager::ShowPopup<AlbumDownloadPopup>(KestleConfig::POPUP_DL_ALBUM);
    // The second argument decides whether the save button is shown; the end of this test passes
    // false and finds it hidden.
    popup.SetThumnailTexture(a, true);
    RunSeconds(1);
    EXPECT_TRUE(popup.Find("PopupBackGround/SaveButton").IsActiveSelf());
    popup.StartTask(popup.OnSaveButton());
    RunSeconds(2);
    EXPECT_EQ(ShownMarkup(), "[0e1438]Saved");
    // Unlike the preview, this popup puts no time before the name.
    EXPECT_THAT(Saved(), ElementsAre("a1.png"));
    CommonPopupManager::ClosePopup();
    RunSeconds(1);

    service.Command("fail /img/a1.png http 500");
    popup.StartTask(popup.OnSaveButton());
    RunSeconds(2);
    // A failed fetch first asks whether to try again. The save ends, and says that it failed, once
    // the reader quits.
    EXPECT_THAT(Buttons(), ElementsAre("Retry", "Quit"));
    Press("Quit");
    RunSeconds(1);
    EXPECT_EQ(ShownMarkup(), "[0e1438]Failed");
    // A failure has to lower the flag as well, just as a finished save does.
    EXPECT_FALSE(popup.isRoll);
    // The one gallery call is that of the first save; the failed one must not add a file to the
    // gallery.
    EXPECT_EQ(HostRecord::SubjectsOf("Desktop::AddToGallery").size(), 1u);

    auto& plain = CommonPopupManager::ShowPopup<AlbumDownloadPopup>(KestleConfig::POPUP_DL_ALBUM);
    plain.SetThumnailTexture(a, false);
    EXPECT_FALSE(plain.Find("PopupBackGround/SaveButton").IsActiveSelf());
}

// A picture that speaks shows its own picture and its spots in place of the save button, and a picture without voices
// brings the button back. A spot fetches its voice into the voices' folder the first time and plays it at the
// reader's voice volume, with its line.
TEST_F(AlbumSaveTest, APictureThatSpeaksTradesTheSaveButtonForItsSpots) {
    Await(CommonWebRequest::Api("/api/user_api.php", {}, false));  // the content host's address
    const std::string a = Host("img/a1.png", "a"), b = Host("img/b2.png", "b");
    Host("tv/ren/v01.mp3", Silence(2));
    Prefs::SetFloat(ScriptEngine::PlaySetting::VOICE_VOLUME, 0.8f);
    auto& preview = CommonPopupManager::ShowPopup<AlbumPreviewPopup>(KestleConfig::POPUP_PREVIEW_ALBUM);
    preview.SetThumnailTexture(a, {a, b});
    TouchVoiceListData voices;
    // The voices belong to the second picture alone, and the "3" is the number of the spot tapped
    // below, TouchVoiceButton3.
    voices.Set(b, {TouchVoiceInfoDto{"tv/ren/v01.mp3", "Hey!", "3"}});
    preview.SetTouchVoiceBaseData({voices});
    RunSeconds(1);
    const auto shown = [&](const char* part) { return preview.Find("PopupBackGround").Find(part).IsActiveSelf(); };
    // The preview starts on the first of two pictures. The first step reaches the one with voices
    // and the second wraps back to the one without, which gives the order true, false.
    for (const bool speaks : {true, false}) {
        preview.OnTapNextAlbum();
        RunSeconds(1);
        EXPECT_EQ(shown("SaveButton"), !speaks);
        EXPECT_EQ(shown("ThumbnailTexture"), !speaks);
        EXPECT_EQ(shown("TouchVoiceThumbnailTexture"), speaks);
        EXPECT_EQ(shown("TouchVoiceGrid"), speaks);
        if (!speaks) continue;
        // Drops the requests made while the pictures loaded, so that the voice's path found below
        // was asked for by the tap.
        TakePaths();
        Tap(preview.Find("PopupBackGround/TouchVoiceGrid/TouchVoiceButton3"));
        RunSeconds(1);
        EXPECT_THAT(TakePaths(), testing::Contains("/tv/ren/v01.mp3"));
        // The voice keeps the path the service gave it, below the voices' own folder.
        EXPECT_TRUE(
            Files::Exists(Files::Path(Tarnix::TXPlugin::GetPersistentDataPath()) / "Audio/TouchVoice/tv/ren/v01.mp3"));
        EXPECT_EQ(preview.Find<Label>("PopupBackGround/TouchVoiceCommentBg/Label").PlainText(), "Hey!");
        const Node* voice = Scene::TryFind("TouchVoice");
        ASSERT_TRUE(voice);
        EXPECT_FLOAT_EQ(voice->Get<AudioSource>().Volume(), 0.8f);
    }
}
