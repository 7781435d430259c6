/*
 * Turns a list of records into the blocks of a single sheet, then loads the files that the records
 * name. Conversion walks the records in order and holds what outlives one record: the music, the
 * particle effect, the speakers met and the file names registered. AddResource fills ResourcesList
 * while the blocks are built, so CreateStoryBody turns to the files after Run has returned. Within
 * a block, the articles stand in the order in which AddLine calls its helpers.
 */
#include "engine/model/StoryJsonConvert.h"

#include <set>
#include <stdexcept>
#include <unordered_set>

#include "engine/Config.h"
#include "engine/Host.h"
#include "engine/Log.h"
#include "engine/SiteConfig.h"
#include "engine/model/BlockParts.h"
#include "engine/model/FileName.h"
#include "framework/Debug.h"
#include "platform/data/Format.h"
#include "platform/io/Files.h"

namespace ScriptEngine {

// The two folders differ for the three audio kinds alone, which share "audio/" on the device.
// ReadResource looks a kind up with at(), so a new kind needs a row here or the lookup throws.
const std::map<StoryJsonConvert::ResourceType, std::array<std::string, 2>> StoryJsonConvert::ResourcePath{
    {ResourceType::BACKGROUND, {"img_s/animation/story/background/", "img_s/animation/story/background/"}},
    {ResourceType::CHARA_IMG, {"img_s/animation/story/chara/", "img_s/animation/story/chara/"}},
    {ResourceType::BGM, {"audio/bgm/", "audio/"}},
    {ResourceType::SE, {"audio/se/", "audio/"}},
    {ResourceType::VOICE, {"audio/voice/", "audio/"}},
    {ResourceType::MOVIE, {"movie/story/", "movie/story/"}},
    {ResourceType::FLA, {"img_s/animation/story/story_effect/", "img_s/animation/story/story_effect/"}},
};

namespace {

using ResourceType = StoryJsonConvert::ResourceType;

constexpr int kSlots = 3;  // for characters, and for choices

// An absent key reads as empty text, which the code below takes as not set.
std::string TextOf(const Json& record, std::string_view key) {
    return record.Get(key, "");
}

// Text that is no integer counts as 0, the same as an absent key.
int IntOf(const Json& record, std::string_view key) {
    return Text::TryParseInt(TextOf(record, key)).value_or(0);
}

// "theme.m4a" becomes "theme.mp3"; a name without ".m4a" passes unchanged.
std::string GetMp3Filename(const std::string& name) {
    return Text::Contains(name, ".m4a") ? FileName::Stem(name) + ".mp3" : name;
}

std::string WithReaderNames(const std::string& text) {
    const Host& host = Host::Instance();
    return Text::Replace(Text::Replace(text, "first_name", host.ReaderFirstName()), "last_name", host.ReaderLastName());
}

std::string MessageOf(const Json& record) {
    // Names written without a gap are parted before the reader's names go in, while the
    // placeholders can still be recognised. For a reader named A B, "first_namelast_name" gives "A
    // B" and not "AB".
    std::string text = Text::Replace(TextOf(record, "DownText_Area"), "first_namelast_name", "first_name last_name");
    return WithReaderNames(Text::Replace(text, "last_namefirst_name", "last_name first_name"));
}

bool IsChapterStart(const Json& record) {
    return TextOf(record, "Story_Start_Image_Flag") == "1";
}

// Chooses the one camera effect of a line. Besides the explicit codes, a first record that starts
// a chapter, has no code and has no text also fades in. A code that is not listed gives NONE.
CameraEffectType TransitionOf(const Json& record, bool isFirstRecord) {
    const std::string code = TextOf(record, "Shadow_Area");
    const bool hasText = !TextOf(record, "DownText_Area").empty();
    // These two codes fade in, except on a chapter start that has text.
    if (code == "storyEffect_58" || code == "storyEffect_59") {
        return IsChapterStart(record) && hasText ? CameraEffectType::NONE : CameraEffectType::FADE_IN;
    }
    if (code == "1" || (code.empty() && isFirstRecord && IsChapterStart(record) && !hasText))
        return CameraEffectType::FADE_IN;
    if (code == "2") return CameraEffectType::WHITE_IN;
    if (code == "3" || code == "storyEffect_60" || code == "storyEffect_61") return CameraEffectType::FADE_OUT;
    return code == "4" ? CameraEffectType::WHITE_OUT : CameraEffectType::NONE;
}

// AddLine passes the same effect for the opening and for the closing, and this lets it through on
// the matching side. FADE_IN and WHITE_IN open and the others close, so a line with FADE_OUT gets
// nothing from the two opening calls.
void CreateBlind(ArticleBlock& block, CameraEffectType camera, bool isOpening, bool isFirstRecord) {
    const bool opens = camera == CameraEffectType::FADE_IN || camera == CameraEffectType::WHITE_IN;
    if (camera == CameraEffectType::NONE || opens != isOpening) return;
    std::optional<float> span = Site::EffectConfig::Instance().ShutterSpan();
    // The opening of the first record goes without the configured span; a closing has it even
    // there.
    AddTransition(block, isOpening, camera, isOpening && isFirstRecord ? std::nullopt : span);
}

void CreateCharaImage(ArticleBlock& block, const std::shared_ptr<ActFix>& placement, const std::string& name, int layer,
                      int charaCount) {
    auto& image = block.Add<ArticleImage>();
    // AddCharacters passes names without the extension, while AddSingleFigure passes them as the
    // record has them, so it is added only where it is missing.
    image.Name = name.ends_with(".png") ? name : name + ".png";
    image.Layer = layer;
    image.CharaCount = charaCount;
    image.CorrectFar = placement->Far;
    Place(image, placement);
}

// Places a figure by its slot and by how many slots are filled. Alone, slot 1 or 2 stands in the
// centre and slot 3 on the right; when slots 1 and 2 are filled they stand left and right; three
// figures stand left, centre and right.
std::shared_ptr<ActFix> SlotPlacement(int slot, int count, const std::string& effect) {
    constexpr float kHeightScale = 0.75f;
    constexpr float kFadeSeconds = 0.5f;
    auto placement = std::make_shared<ActFix>(FarType::BASE_C, AnchorType::CENTER, kHeightScale);
    if (slot == 1 && count > 1) {
        placement->Far = FarType::BASE_L;
        placement->Origin = AnchorType::LEFT;
    } else if (slot == kSlots || (slot == 2 && count == 2)) {
        placement->Far = FarType::BASE_R;
        placement->Origin = AnchorType::RIGHT;
    }
    if (effect != "1" && effect != "2") return placement;
    // Effect "1" takes the fourth number of the colour from 0 to 1, and "2" from 1 to 0, over half
    // a second. The other three stay at 1.
    const float from = effect == "1" ? 0 : 1;
    // The copy is made while the placement has no units yet, and so comes before the colour
    // sequence among them.
    if (effect == "1") placement->UnitsAdd(placement->CloneShallow());
    placement->Add<ActColorSequence>().Add({1, 1, 1, from}).Add({1, 1, 1, 1 - from}).Span = kFadeSeconds;
    return placement;
}

// One conversion. The music and the particle effect carry over from line to line.
class Conversion {
public:
    explicit Conversion(StoryJsonConvert::ResourceNames& resources) : resources_(resources) {
        // Adding the sheet gives it number 1, which PrintLabel needs before the first block is
        // made.
        story_->AddSheet(sheet_);
    }

    std::shared_ptr<StoryBody> Run(const Json::ItemList& records) {
        ArticleBlock* previous = nullptr;
        for (const Json& record : records) {
            // The label counts the units already there, so the first record becomes "s1.t0". Each
            // record gets a block, even one that adds nothing to it, because choices name their
            // target by the record's position in the list.
            auto& block = sheet_->Add<ArticleBlock>(sheet_->PrintLabel(static_cast<int>(sheet_->Units.size())));
            if (record.IsObject()) AddRecord(block, previous, record);
            // The pointer stays good as the sheet grows, since the list holds shared pointers and
            // the blocks themselves do not move.
            previous = &block;
        }
        return story_;
    }

private:
    void AddRecord(ArticleBlock& block, ArticleBlock* previous, const Json& record) {
        const std::string kind = TextOf(record, "SetId");
        // Such a record leaves its block empty, which keeps the count of blocks in step with the
        // records.
        if (record.Has("version") || kind == "3") return;
        // This test comes before the one for choices, so a record with "Next_S_Id" ends the story
        // even if its kind is "1".
        if (kind == "2" || record.Has("Next_S_Id")) {
            AddEnd(block);
        } else if (kind != "1") {
            AddLine(block, record, !previous);
        } else if (previous) {
            // Choices belong to the line before them. They go into that line's block, and the
            // block of their own record stays empty. With no record before them they are dropped.
            AddChoices(*previous, record);
        }
    }

    void AddChoices(ArticleBlock& block, const Json& record) {
        auto selector = std::make_shared<ArticleSelector>();
        selector->BeginLabel = block.Label;
        for (int slot = 1; slot <= kSlots; ++slot) {
            std::string text = TextOf(record, "SelectText0" + std::to_string(slot));
            if (text.empty()) continue;
            auto& choice = selector->Add<ArticleChoice>();
            choice.Text = std::move(text);
            // The number is a position in the record list, counted from 0: 12 leads to "s1.t12".
            choice.ToLabel = sheet_->PrintLabel(IntOf(record, "SelectNo0" + std::to_string(slot)));
        }
        // A record in which no slot has text adds no piece, so the block never holds a selector
        // without choices.
        if (!selector->Units.empty()) block.Add<ArticlePiece>(block.Label + ".selector").UnitsAdd(selector);
    }

    void AddLine(ArticleBlock& block, const Json& record, bool isFirstRecord) {
        const CameraEffectType transition = TransitionOf(record, isFirstRecord);
        if (std::string name = TextOf(record, "Background_Area"); !name.empty()) {
            // The shared placement gains an empty move and scale for every background of the script.
            background_->Add<ActMoveSequence>().AssignFix(*background_);
            background_->Add<ActScaleSequence>().AssignFix(*background_);
            auto& image = block.Add<ArticleImage>();
            // AddResource hands the name back, so the article and the story's Resources use the
            // same key.
            image.Name = AddResource(ResourceType::BACKGROUND, name);
            image.UnitsAdd(background_);
        }
        if (std::string name = TextOf(record, "Sound_Se"); !name.empty()) {
            AddSound(block, AddResource(ResourceType::SE, name), SoundSourceType::SE);
        }
        // Two pieces share the opening's label. The label table keeps the later one, so it plays once.
        CreateBlind(block, transition, true, isFirstRecord);
        AddEffect(block, record);
        AddCharacters(block, record);
        AddMusic(block, record);
        CreateBlind(block, transition, true, isFirstRecord);
        AddText(block, record);
        CreateBlind(block, transition, false, isFirstRecord);
    }

    void AddEffect(ArticleBlock& block, const Json& record) {
        // A record that names no effect keeps the one before it, and its block gets the particles
        // again.
        if (std::string name = TextOf(record, "Effect_Animation"); !name.empty()) effect_ = name;
        // The stop wins over a name in the same record. Clearing the effect keeps the following
        // lines from starting it again.
        if (TextOf(record, "Effect_Animation_Stop") == "1") {
            AddParticles(block, "", ParticleType::NONE);
            effect_.clear();
            return;
        }
        bool isFadeIn = false;
        // One figure that fades in is enough to set the flag for the whole block.
        for (int slot = 1; slot <= kSlots; ++slot)
            isFadeIn |= TextOf(record, "People_Effect_" + std::to_string(slot)) == "1";
        CreateParticle(block, isFadeIn);
    }

    // The effects 42 to 55 are particles: the even ones dense, the odd ones like the configured fire.
    void CreateParticle(ArticleBlock& block, bool isFadeIn) {
        static constexpr ParticleEffect kDense{.Size = 5, .VolumeNormal = 80, .SpeedNormal = -0.17f};
        constexpr std::string_view kPrefix = "storyEffect_";
        // Two characters must follow the prefix, so "storyEffect_7" and "storyEffect_100" both end
        // here.
        if (!effect_.starts_with(kPrefix) || effect_.size() != kPrefix.size() + 2) return;
        int number = Text::TryParseInt(effect_.substr(kPrefix.size())).value_or(0);
        if (number < 42 || number > 55) return;

        auto& act = AddParticles(block, AddResource(ResourceType::FLA, effect_ + "_img_png01.png"), ParticleType::FIRE);
        // Number 42 takes the dense look and 43 the configured one. If there is no configured
        // look, the act stays as AddParticles made it.
        const ParticleEffect* look = number % 2 == 0 ? &kDense : Site::DefaultParticleConfig::ParseParticle(act.Type);
        if (!look) return;
        // The sign carries the fade: the dense volume of 80 is written as -80 when a figure fades
        // in.
        act.Volume = isFadeIn ? -look->VolumeNormal : look->VolumeNormal;
        act.Speed = look->SpeedNormal;
        act.Size = look->Size;
    }

    void AddCharacters(ArticleBlock& block, const Json& record) {
        auto areaOf = [&](int slot) -> const Json& { return record["People_Area_" + std::to_string(slot)]; };
        std::vector<int> slots;
        for (int slot = 1; slot <= kSlots; ++slot) {
            // The filled slots are gathered first because the place of each figure depends on how
            // many there are.
            if (!TextOf(areaOf(slot), "img").empty()) slots.push_back(slot);
        }
        // The face and body of a single figure are looked at only when no slot has a picture.
        if (slots.empty()) return AddSingleFigure(block, record);

        const int count = static_cast<int>(slots.size());
        for (int slot : slots) {
            std::string name = TextOf(areaOf(slot), "img");
            AddResource(ResourceType::CHARA_IMG, name + ".png");
            // A figure's "_02" picture is listed along with its "_01": "x_01" brings in "x_01.png"
            // and "x_02.png". A name without "_01" gives the same file twice, and AddResource
            // lists it once.
            AddResource(ResourceType::CHARA_IMG, Text::Replace(name, "_01", "_02") + ".png");
            auto placement = SlotPlacement(slot, count, TextOf(record, "People_Effect_" + std::to_string(slot)));
            CreateCharaImage(block, placement, name, IntOf(areaOf(slot), "layer"), count);
        }
    }

    void AddSingleFigure(ArticleBlock& block, const Json& record) {
        // The face is added before the body, and each is left out if the record does not name it.
        // Both use the shared placements rather than ones made for the line.
        for (const auto& [key, placement] : {std::pair{"People_Area_Face", face_}, {"People_Area_Base", body_}}) {
            std::string name = TextOf(record, key);
            if (!name.empty()) CreateCharaImage(block, placement, AddResource(ResourceType::CHARA_IMG, name), 0, 0);
        }
    }

    // A music article without a name is the stop.
    void AddMusic(ArticleBlock& block, const Json& record) {
        // Read before music_ changes, so that a stop after music still adds its nameless article.
        // A stop while nothing plays adds nothing.
        const bool wasPlaying = !music_.empty();
        // The stop wins over a piece of music named in the same record.
        if (TextOf(record, "Sound_Bgm_Stop") == "1") {
            music_.clear();
        } else if (std::string name = GetMp3Filename(TextOf(record, "Sound_Bgm")); !name.empty()) {
            music_ = AddResource(ResourceType::BGM, name);
        }
        // While the music goes on, each further line gets an article with the same name, even if
        // its record says nothing about music.
        if (wasPlaying || !music_.empty()) AddSound(block, music_, SoundSourceType::BGM);
    }

    void AddText(ArticleBlock& block, const Json& record) {
        const std::string speaker = TextOf(record, "DownName_Area");
        // The set lets a speaker in once, under the name as the record writes it. Keys follow the
        // order of appearance from 0, and a speaker counts even if the line has no message.
        if (!speaker.empty() && speakers_.insert(speaker).second) {
            story_->Speakers.Set(static_cast<int>(story_->Speakers.size()), {speaker});
        }
        const std::string message = MessageOf(record);
        if (message.empty()) return;
        auto& text = block.Add<ArticlePiece>(block.Label + ".l1").Add<ArticleText>();
        // The flag alone does not make a chapter card; the record must also have the key
        // "People_Area_1".
        const bool isChapter = record.Has("People_Area_1") && IsChapterStart(record);
        // The reader's names go into the text's speaker only. The Speakers table keeps the
        // placeholders.
        text.Speaker = (isChapter ? std::string(StoryJsonConvert::CHAPTER_TEXT_PREFIX) : "") + WithReaderNames(speaker);
        text.Message = Text::TrimEnd(message);
    }

    // Registers a file under its kind and gives the name back in each case, so callers can use the
    // result directly. A name turned down by TrySafeJoin is logged once and not listed, but still
    // returned.
    std::string AddResource(ResourceType type, std::string name) {
        // The kind is part of the key, so one name under two kinds is listed twice;
        // CreateStoryBody then throws on it.
        if (!registered_.emplace(type, name).second) return name;
        if (Files::TrySafeJoin(".", name)) {
            resources_[type].push_back(name);
        } else {
            Log::Singleton().Error("StoryJsonConvert: refused the file name " + name);
        }
        return name;
    }

    static std::shared_ptr<ActFix> FullStage(FarType far) {
        return std::make_shared<ActFix>(far, AnchorType::CENTER, 1);
    }

    std::shared_ptr<StoryBody> story_ = std::make_shared<StoryBody>();
    std::shared_ptr<Sheet> sheet_ = std::make_shared<Sheet>();
    // All lines share these three placements, which tells the stage that nothing has moved.
    std::shared_ptr<ActFix> background_ = FullStage(FarType::BACKGROUND);
    std::shared_ptr<ActFix> face_ = FullStage(FarType::VERTICAL_FACE);
    std::shared_ptr<ActFix> body_ = FullStage(FarType::VERTICAL_BASE);
    // Empty while no music plays.
    std::string music_;
    std::string effect_;
    std::unordered_set<std::string> speakers_;
    std::set<std::pair<ResourceType, std::string>> registered_;
    // The caller's own list, which must outlive the conversion.
    StoryJsonConvert::ResourceNames& resources_;
};

// None when the conversion only lists the files, or when the file cannot be read.
std::optional<std::string> ReadResource(const Config& config, ResourceType type, const std::string& name) {
    // Returns before a path is built, so listing the files needs no TempJsonDir.
    if (config.preLoadFlag == 1) return std::nullopt;
    auto folder = Files::Path(config.TempJsonDir.value_or("")) /
                  StoryJsonConvert::ResourcePath.at(type)[StoryJsonConvert::RES_LOCAL];
    // This stands outside the try, so a failure to join is not turned into a resource without
    // data. Only a failed read is.
    auto path = Files::SafeJoin(folder, name);
    try {
        return Files::Read(path);
    } catch (const FileError& error) {
        // A file that cannot be read does not stop the conversion; its resource stays in the story
        // without data.
        Debug::Log(Format("{0}. file:{1}", error.what(), path.string()));
        return std::nullopt;
    }
}

}  // namespace

std::shared_ptr<StoryBody> StoryJsonConvert::CreateStoryBody(std::string_view content) {
    if (Site::SystemConfig::Instance().ScriptFileFormat() != Site::ScriptFileFormat::JSON) return nullptr;
    // Cleared before the parse, so content that is no JSON list leaves an empty list and not the
    // names of the conversion before.
    ResourcesList.clear();
    auto script = Json::TryParse(content);
    if (!script || !script->IsArray()) return nullptr;

    auto story = Conversion(ResourcesList).Run(script->Items());
    const auto config = Config::Instance();
    for (const auto& [type, names] : ResourcesList) {
        for (const std::string& name : names) {
            // Resources are keyed by name without the kind. A name listed as both a background and
            // a figure would otherwise have one file replace the other.
            if (story->Resources.contains(name)) throw std::invalid_argument(name + " is named as two kinds of file");
            story->Resources.Set(name, Resource(name, ReadResource(*config, type, name)));
        }
    }
    return story;
}

}  // namespace ScriptEngine
