// A home screen of many blocks whose covers all differ: the service gets shelves of titles made for it, each story with
// a cover of its own, so that nothing is shared between two tiles and every picture is fetched and decoded apart.
#include <cmath>
#include <future>

#include "platform/core/Screen.h"
#include "platform/data/Format.h"
#include "platform/data/Text.h"
#include "platform/draw/Texture.h"
#include "platform/io/Files.h"
#include "platform/io/Paths.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Placement.h"
#include "platform/ui/ScrollView.h"
#include "tools/drive/Journey.h"
#include "tools/drive/Sight.h"

namespace {

namespace fs = std::filesystem;
using Arguments = Journey::Arguments;

constexpr int kStoriesPerBlock = 6;
constexpr int kStoriesPerTitle = 96;
constexpr int kFirstTitle = 11;
/// The sample title that the shelves copy, and the story whose cover they vary.
constexpr const char* kModel = "cafe";
constexpr int kMostFlings = 1000;
/// How long a fling carries on before the next.
constexpr double kCoastSeconds = 0.1;

int StoryId(int index) {
    return (kFirstTitle + index / kStoriesPerTitle) * 100 + index % kStoriesPerTitle + 1;
}

/// The model's cover with a band of the story's own colour and its number in bars, so that no two are alike.
std::string CoverOf(const Texture& model, int storyId) {
    const TexturePtr cover = model.Copy();
    std::span<std::uint32_t> pixels = cover->EditPixels();
    const int width = cover->Width(), height = cover->Height();
    const std::uint32_t hue = 0xFF000000u | ((storyId * 2654435761u) & 0xFFFFFFu);
    for (int y = height - 48; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int bit = x * 16 / width;
            pixels[y * width + x] = y < height - 24 || ((storyId >> bit) & 1) ? hue : 0xFFFFFFFFu;
        }
    }
    return cover->EncodeJpeg(85);
}

Json TitleOf(const Json& model, int titleId) {
    Json title = model;
    const int modelId = model["id"].ToInt();
    const auto person = [&](const Json& id) { return titleId * 10 + id.ToInt() - modelId * 10; };
    title.Set("id", titleId).Set("domain", Format("shelf{0}", titleId)).Set("name", Format("Shelf {0}", titleId));
    title.Set("heroine", Json(model["heroine"]).Set("id", titleId * 10));
    Json characters = Json::Array();
    for (const Json& character : model["characters"].Items()) {
        characters.Add(Json(character).Set("id", person(character["id"])));
    }
    title.Set("characters", characters);

    const Json::ItemList& models = model["stories"].Items();
    Json stories = Json::Array();
    for (int number = 1; number <= kStoriesPerTitle; ++number) {
        const Json& like = models[(number - 1) % models.size()];
        const int id = titleId * 100 + number;
        Json chapters = Json::Array();
        for (int chapter = 1; const Json& row : like["chapters"].Items()) {
            chapters.Add(Json(row).Set("id", id * 10 + chapter++));
        }
        Json story = like;
        story.Set("id", id).Set("name", Format("{0}, {1}", like["name"].AsString(), id)).Set("flagship", false);
        story.Set("character", person(like["character"])).Set("chapters", chapters);
        story.Remove("secretChapters");
        stories.Add(std::move(story));
    }
    return title.Set("stories", stories);
}

/// Before the service starts: its catalogue and content are the sample's, and the shelves for `count` blocks.
void MakeLongHome(Journey& journey, Arguments words) {
    const int blocks = Text::ParseInt(words[0].text);
    const int titles = (blocks * kStoriesPerBlock + kStoriesPerTitle - 1) / kStoriesPerTitle;
    const fs::path share = journey.OwnShare();
    const fs::path sample = Paths::Share();

    fs::remove(share / "catalogue");
    fs::copy(sample / "catalogue", share / "catalogue", fs::copy_options::recursive);
    for (const fs::directory_entry& entry : fs::directory_iterator(sample / "content")) {
        if (entry.path().filename() != "titles")
            fs::create_symlink(entry.path(), share / "content" / entry.path().filename());
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(sample / "content/titles")) {
        fs::create_directories(share / "content/titles");
        fs::create_directory_symlink(entry.path(), share / "content/titles" / entry.path().filename());
    }

    const Json model = Json::Load(sample / "catalogue/titles" / (std::string(kModel) + ".json"));
    const fs::path modelFiles = sample / "content/titles" / kModel;
    const TexturePtr cover = Texture::Decode(
        Files::Read(modelFiles / "stories" / std::to_string(model["stories"][0]["id"].ToInt()) / "cover.jpg"));
    if (!cover) throw std::runtime_error("the model cover cannot be read");

    std::vector<std::future<void>> work;
    for (int titleId = kFirstTitle; titleId < kFirstTitle + titles; ++titleId) {
        const std::string domain = Format("shelf{0}", titleId);
        Files::Write(share / "catalogue/titles" / (domain + ".json"), TitleOf(model, titleId).Dump());
        const fs::path files = share / "content/titles" / domain;
        fs::create_directories(files / "stories");
        for (const char* name : {"banner.jpg", "characters", "intro.jpg", "jacket.jpg", "logo.png"}) {
            fs::create_symlink(modelFiles / name, files / name);
        }
        work.push_back(std::async(std::launch::async, [&cover, files, titleId] {
            for (int number = 1; number <= kStoriesPerTitle; ++number) {
                const int id = titleId * 100 + number;
                fs::create_directories(files / "stories" / std::to_string(id));
                Files::Write(files / "stories" / std::to_string(id) / "cover.jpg", CoverOf(*cover, id));
            }
        }));
    }
    for (std::future<void>& done : work) done.get();
}

/// Gives the reader `count` blocks of stories that no other block shows.
void LayOutLongHome(Journey& journey, Arguments words) {
    std::vector<std::string> blocks;
    for (int block = 0; block < Text::ParseInt(words[0].text); ++block) {
        Json stories = Json::Array();
        for (int index = 0; index < kStoriesPerBlock; ++index) stories.Add(StoryId(block * kStoriesPerBlock + index));
        blocks.push_back(Json{
            {"id", block + 1},
            {"kind", "stories"},
            {"name", Format("Shelf {0}", block + 1)},
            {"label", "Picked for you"},
            {"icon", "book"},
            {"stories",
             stories}}.Dump());
    }
    journey.GetService().Command("set homeBlocks [" + Text::Join(blocks, ",") + "]");
}

ScrollView& FindList(const Word& path) {
    Node* node = Sight::FindNode(path.text);
    ScrollView* list = node ? node->TryGet<ScrollView>() : nullptr;
    if (!list) throw std::runtime_error("there is no such list");
    return *list;
}

/// The pictures of the list that can be seen and show nothing, or only the stand-in for one that is coming back.
std::vector<std::string> Undrawn(const ScrollView& list, int& seen) {
    std::vector<std::string> undrawn;
    seen = 0;
    for (const Picture* picture : list.GetNode().AllBelow<Picture>()) {
        if (picture->GetNode().IsParked() || !Placement::Of(picture->GetNode()).IsVisible()) continue;
        ++seen;
        if (!picture->texture) undrawn.push_back(picture->GetNode().Path());
    }
    return undrawn;
}

/// The pictures of the list that can be seen and were decoded for fewer pixels than their widgets cover now, but for
/// those that came whole.
std::vector<std::string> Soft(const ScrollView& list, int& seen) {
    std::vector<std::string> soft;
    seen = 0;
    for (const Picture* picture : list.GetNode().AllBelow<Picture>()) {
        const TexturePtr& texture = picture->texture;
        if (!texture || texture->cover == Vec2() || picture->GetNode().IsParked()) continue;
        if (!Placement::Of(picture->GetNode()).IsVisible()) continue;
        ++seen;
        const Vec2 decoded = texture->cover, wanted = picture->Cover();
        const bool isWhole = texture->Width() < decoded.x || texture->Height() < decoded.y;
        if (!isWhole && (wanted.x > decoded.x || wanted.y > decoded.y)) soft.push_back(picture->GetNode().Path());
    }
    return soft;
}

/// Every picture of the list that can be seen is drawn, within a second.
void ExpectPicturesDrawn(Journey& journey, const ScrollView& list) {
    int seen = 0;
    if (journey.RunUntil([&] { return Undrawn(list, seen).empty(); }, 1) && seen > 0) return;
    if (seen == 0) throw std::runtime_error("no picture of the list can be seen");
    throw std::runtime_error("not drawn: " + Text::Join(Undrawn(list, seen), ", "));
}

/// Flings the list as a reader would, one fling after another while it still runs, until it is at its end or start.
/// With "checking", every picture that comes into view is drawn within a second of each fling.
void FlingThrough(Journey& journey, Arguments words) {
    ScrollView& list = FindList(words[0]);
    const bool isDown = words[1].Is("down");
    if (!isDown && !words[1].Is("up")) throw std::runtime_error("a list is flung down or up");
    const bool isChecking = words.size() > 2 && words[2].Is("checking");
    // Upwards from near the bottom scrolls down. Points count from the bottom.
    const float low = Screen::Height() * 0.15f, high = Screen::Height() * 0.8f;
    const float end = isDown ? 1 : 0;
    for (int fling = 0; std::abs(list.Amount() - end) > 1e-4f; ++fling) {
        if (fling == kMostFlings) {
            throw std::runtime_error("the list has no end (it rests at " + std::to_string(list.Amount()) + ")");
        }
        journey.Drag({Screen::Width() / 2, isDown ? low : high}, {Screen::Width() / 2, isDown ? high : low});
        journey.RunSeconds(kCoastSeconds);
        if (isChecking) ExpectPicturesDrawn(journey, list);
    }
    // The last one springs back from beyond the end.
    journey.RunSeconds(1);
}

const Journey::Command commands[] = {
    {"make-long-home", 1, 1, MakeLongHome, true},
    {"lay-out-long-home", 1, 1, LayOutLongHome},
    {"fling-through", 2, 3, FlingThrough},
    // For comparison: the list keeps every item, as lists did before they parked those far from view.
    {"keep-every-item", 1, 1, [](Journey&, Arguments words) { FindList(words[0]).keepsAround = 0; }},
    {"expect-pictures-drawn", 1, 1,
     [](Journey& journey, Arguments words) { ExpectPicturesDrawn(journey, FindList(words[0])); }},
    {"expect-pictures-sharp", 1, 1,
     [](Journey& journey, Arguments words) {
         const ScrollView& list = FindList(words[0]);
         int seen = 0;
         if (journey.RunUntil([&] { return Soft(list, seen).empty(); }, 2) && seen > 0) return;
         if (seen == 0) throw std::runtime_error("no picture of the list decoded for a size can be seen");
         throw std::runtime_error("decoded smaller than drawn: " + Text::Join(Soft(list, seen), ", "));
     }},
};

}  // namespace
