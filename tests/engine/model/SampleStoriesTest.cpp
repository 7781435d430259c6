// The hosted sample scripts as the app's loader sees them: all that they name must be there to fetch.
#include "tests/engine/model/StoryTest.h"

namespace ScriptEngine {
namespace {

namespace fs = std::filesystem;

// Calls `check(script, title id, the title's folder)` for each hosted script of a kind, and counts them.
template <class Check>
int ForEachScript(const char* extension, Check check) {
    int count = 0;
    for (const fs::path& file : fs::directory_iterator(Paths::Share() / "catalogue/titles")) {
        // Each catalogue file describes one title, and its "domain" names the folder that is
        // searched, with all folders below it.
        const Json title = Json::Parse(Files::Read(file));
        const fs::path folder = Paths::Share() / "content/contents" / title["domain"].ToString();
        for (const fs::path& script : fs::recursive_directory_iterator(folder)) {
            if (script.extension() != extension) continue;
            SCOPED_TRACE(script.filename());
            check(Files::Read(script), title["id"].Dump(), folder);
            // Taken after each script, so that an error is reported under the script that caused
            // it and does not reach the next one.
            EXPECT_EQ(TakeErrors(), "");
            ++count;
        }
    }
    // Callers must check that this is above zero; with no script of the kind found, `check` would
    // not have run and nothing could fail.
    return count;
}

void CheckPacked(const StoryBody& story, const Unit& sheet) {
    auto expectPacked = [&](const std::string& name) {
        // An empty name means that the element names no file, as a choice without a picture does,
        // and passes.
        EXPECT_TRUE(name.empty() || story.Resources.contains(name)) << name;
    };
    for (const auto& image : sheet.SearchUnits<ArticleImage>()) expectPacked(image->Name);
    for (const auto& choice : sheet.SearchUnits<ArticleChoice>()) {
        expectPacked(choice->Image);
        expectPacked(choice->Particle);
    }
    for (const auto& animation : sheet.SearchUnits<ArticleAnimation>()) {
        // An animation is packed under its name with another extension: "moth.swf" is looked up as
        // "moth.bytes".
        expectPacked(fs::path(animation->Uri).replace_extension(".bytes"));
    }
}

void CheckTemplates(const Unit& sheet) {
    auto expectBuiltIn = [](const std::string& name) {
        // A template is named without folder or extension, so "Lantern" stands for
        // assets/Story/Lantern.xml.
        EXPECT_TRUE(name.empty() || fs::exists(SourceFile("assets/Story") / (name + ".xml"))) << name;
    };
    for (const auto& object : sheet.SearchUnits<ArticlePrefab>()) expectBuiltIn(object->Uri);
    for (const auto& menu : sheet.SearchUnits<ArticleSelector>()) expectBuiltIn(menu->Prefab.value_or(""));
}

TEST(SampleStories, PackagesLoadAndFindTheirFiles) {
    int count = ForEachScript(".bytes", [](const std::string& bytes, const std::string& title, const fs::path&) {
        // A failed ASSERT_TRUE leaves just this lambda. The walk goes on with the next script,
        // which is why the story can be used freely below.
        const auto story = Loader().TryLoad(bytes);
        ASSERT_TRUE(story);
        const fs::path group = Paths::Share() / "content/dlc" / title;
        auto isHosted = [&](const std::string& name) {
            return fs::exists(Paths::Share() / "content/dlc/common/1.0.0" / title / name);
        };
        for (const auto& [number, sheet] : story->Sheets) {
            // Only a stage shows pictures from its package. A chat names its icons and stamps in the same elements.
            const bool isStage = !story->Resources.empty();
            // In a chat these names would not be in the package, which has no files at all, so
            // there the images are looked up among the hosted files.
            if (isStage) CheckPacked(*story, *sheet);
            for (const auto& image : sheet->SearchUnits<ArticleImage>()) {
                EXPECT_TRUE(isStage || isHosted(image->Name)) << image->Name;
            }
            CheckTemplates(*sheet);
            for (const auto& sound : sheet->SearchUnits<ArticleSound>()) {
                EXPECT_TRUE(sound->Name.empty() || isHosted(sound->Name)) << sound->Name;
            }
            for (const auto& movie : sheet->SearchUnits<ArticleMovie>()) EXPECT_TRUE(isHosted(movie->Name));
        }
        for (const auto& [index, speaker] : story->Speakers) {
            // A speaker whose name begins with a digit needs a page picture: "12" needs
            // "12_page.png" in the title's own folder. Other names need none. An empty name throws
            // at at(0) and fails the test.
            const bool isPage = std::isdigit(speaker.Name.at(0));
            EXPECT_TRUE(!isPage || fs::exists(group / (speaker.Name + "_page.png"))) << speaker.Name;
        }
    });
    EXPECT_GT(count, 0);
}

TEST(SampleStories, VerticalScriptsLoadAndFindTheirFiles) {
    // This has to come before the walk, since scripts that are bare JSON load under a vertical
    // host.
    Host::Install(std::make_unique<VerticalHost>());
    int count = ForEachScript(".json", [](const std::string& bytes, const std::string&, const fs::path& folder) {
        ASSERT_TRUE(Loader().TryLoad(bytes));
        const auto used = Loader().GetJsonUseImageList(bytes);
        for (const auto& [type, names] : used.value()) {
            for (std::string name : names) {
                // Character pictures may be named without their extension, so "rowan" is looked up
                // as "rowan.png". The loop copies each name in order to extend it here.
                if (type == StoryJsonConvert::ResourceType::CHARA_IMG && !name.ends_with(".png")) name += ".png";
                EXPECT_TRUE(fs::exists(folder / StoryJsonConvert::ResourcePath.at(type)[0] / name)) << name;
            }
        }
    });
    EXPECT_GT(count, 0);
}

}  // namespace
}  // namespace ScriptEngine
