/*
 * Builds a story from the XML script of a game. LoadXml first makes the story with its title and
 * speakers, then turns each SCENARIO into a sheet and each TEXT in it into a labelled block. For
 * every block GenerateSheet calls a row of helpers in a fixed order; each reads its own tags and
 * adds what they ask for. The story must exist before the first sheet, since speaker tags are
 * looked up in it while the texts are made. An exception thrown on the way ends in LoadXml, which
 * logs it and reports failure.
 */
#include "engine/model/Adapter.h"

#include <stdexcept>

#include "engine/EnumName.h"
#include "engine/Log.h"
#include "engine/SiteConfig.h"
#include "engine/model/BlockParts.h"
#include "engine/model/ScenarioElement.h"
#include "engine/model/ScenarioLayers.h"
#include "engine/model/ScenarioLine.h"
#include "engine/model/ScenarioWords.h"
#include "platform/core/Trace.h"
#include "platform/data/Format.h"

namespace ScriptEngine {
namespace {

using namespace Scenario;

std::shared_ptr<StoryBody> GenerateStory(const Xml& document) {
    auto story = std::make_shared<StoryBody>();
    story->Title = document.SelectFirst("/GAME/GAME_NAME").InnerText();
    story->Id = document.SelectFirst("/GAME/APP_NAME").InnerText();
    int index = 0;
    // Plain names are numbered from 0 in document order. The NAMES entries, which also carry
    // images, are set afterwards under the VIEW_INDEX that each gives.
    for (const Xml& name : document.Select("/GAME/VIEW_NAME")) story->Speakers.Set(index++, {name.InnerText()});
    for (const Xml& name : document.Select("/GAME/NAMES/NAME")) {
        ScenarioElement element(name);
        Speaker speaker{element.ParseString("VIEW_NAME")};
        for (const Xml& image : name.Select("IMAGE_LIST/IMAGE")) speaker.Images.push_back(image.InnerText());
        story->Speakers.Set(element.ParseInt("VIEW_INDEX"), std::move(speaker));
    }
    return story;
}

std::shared_ptr<ArticleSelector> GenerateSelector(const Sheet& sheet, const ScenarioElement& scenario) {
    int begin = scenario.ParseInt("SELECT_BEGIN_NO");
    // 0 stands for a sheet without choices; GenerateSheet checks for the null.
    if (begin == 0) return nullptr;
    auto selector = std::make_shared<ArticleSelector>();
    selector->BeginLabel = sheet.PrintLabel(begin);
    // A script without a mini-game names none.
    if (std::string prefab = scenario.ParseString("SELECT_ANIMATION"); !prefab.empty()) selector->Prefab = prefab;
    selector->Style = EnumNamed<SelectorStyleType>(scenario.ParseString("SELECT_PATTERN"));
    if (selector->Style == SelectorStyleType::DEFAULT) selector->Style = Site::SelectorConfig::Instance().Style();

    // For a letter A the keys would be SELECT_A, SELECT_A_IMG, SELECT_A_NO and so on. A letter
    // without a caption gives no choice, whatever its other keys hold.
    for (char letter : kChoiceLetters) {
        std::string key = std::string("SELECT_") + letter;
        std::string caption = scenario.ParseString(key);
        if (caption.empty()) continue;
        auto& choice = selector->Add<ArticleChoice>();
        choice.Text = std::move(caption);
        choice.Image = scenario.ParseString(key + "_IMG");
        choice.Particle = scenario.ParseString(key + "_PARTICLE_IMG");
        choice.Point = scenario.ParseInt(key + "_POINT");
        choice.ToSheet = scenario.ParseInt(key + "_ID");
        choice.ToNextSheet = scenario.ParseInt(key + "_NEXT_ID");
        int target = scenario.ParseInt(key + "_NO");
        // 0 names no block and becomes the label "start"; other numbers get the same kind of label
        // as the blocks, so that the two can match.
        choice.ToLabel = target == 0 ? "start" : sheet.PrintLabel(target);
    }
    return selector;
}

void GenerateLive2D(ArticleBlock& block, const ScenarioElement& text) {
    constexpr struct {
        std::string_view model, body, face, layer;
        AnchorType origin;
    } kSlots[] = {{"TEXT_EFFECT_17", "TEXT_EFFECT_18", "TEXT_EFFECT_19", "TEXT_EFFECT_20", AnchorType::LEFT},
                  {"TEXT_EFFECT_21", "TEXT_EFFECT_22", "TEXT_EFFECT_23", "TEXT_EFFECT_24", AnchorType::RIGHT}};
    for (const auto& slot : kSlots) {
        std::string uri = text.ParseString(slot.model);
        if (uri.empty()) continue;
        auto& model = block.Add<ArticleLive2D>();
        model.Uri = std::move(uri);
        model.BodyMotion = text.ParseString(slot.body);
        model.FaceMotion = text.ParseString(slot.face);
        // Only the word BACK puts the model at the back; any other word, or none, means the front.
        model.Add<ActFix>(text.ParseString(slot.layer) == "BACK" ? FarType::BACK : FarType::FRONT, slot.origin);
    }
}

void GenerateSound(ArticleBlock& block, const ScenarioElement& text) {
    for (const Sound& sound : kSounds) {
        std::string name = text.ParseString(sound.element);
        if (name.empty()) continue;
        ActSound& act = AddSound(block, std::move(name), sound.source);
        // The change mode concerns the music alone, so other sources keep the effect that AddSound
        // gave them. So does music when the word is neither IN nor OUT.
        if (sound.source != SoundSourceType::BGM) continue;
        std::string change = text.ParseString("TEXT_VOICE_CHANGE_MODE");
        if (change == "IN") act.Effect = SoundEffectType::FADE_IN;
        if (change == "OUT") act.Effect = SoundEffectType::FADE_OUT;
    }
}

void GenerateMovie(ArticleBlock& block, const ScenarioElement& text) {
    if (auto name = text.ParseString("TEXT_MOVIE"); !name.empty()) block.Add<ArticleMovie>().Name = name;
}

void GeneratePrefab(ArticleBlock& block, const ScenarioElement& text) {
    if (auto uri = text.ParseString("LOAD_PREFAB"); !uri.empty()) block.Add<ArticlePrefab>().Uri = uri;
}

// In seconds. An effect without a case of its own lasts as long as a fade.
float SpanOf(CameraEffectType camera) {
    const auto& config = Site::EffectConfig::Instance();
    switch (camera) {
        case CameraEffectType::SHUTTER_IN:
        case CameraEffectType::SHUTTER_OUT: return config.ShutterSpan();
        case CameraEffectType::WINK_IN:
        case CameraEffectType::WINK_OUT: return config.WinkSpan();
        case CameraEffectType::WINK_IN_SLOWLY: return config.WinkSlowlySpan();
        default: return config.FadeSpan();
    }
}

void GenerateTransition(ArticleBlock& block, const ScenarioElement& text, bool isOpening) {
    const Blind* blind = FindRow(kBlinds, &Blind::word, text.ParseString("TEXT_BLIND"));
    // Called twice for a block, once for each value of isOpening, so a blind is added at only one
    // of the two places. A word without a row adds nothing.
    if (blind && blind->isOpening == isOpening) AddTransition(block, isOpening, blind->camera, SpanOf(blind->camera));
}

void GenerateCameraEffect(ArticleBlock& block, const ScenarioElement& text) {
    struct Filter {
        std::string_view word;
        CameraEffectType camera;
    };
    static constexpr Filter kFilters[] = {{"SEPIA", CameraEffectType::SEPIA},
                                          {"MONO", CameraEffectType::GRAY},
                                          {"NOISE", CameraEffectType::NOISE},
                                          {"WRAP", CameraEffectType::TWIRL}};
    // Flash, vibration and filter do not exclude each other, so this one article may carry up to
    // three effects. It joins the block only if it has at least one.
    auto camera = std::make_shared<ArticleCamera>();
    if (text.IsYes("TEXT_FLASH")) camera->Add<ActEffect>().Camera = CameraEffectType::FLASH;
    if (text.IsYes("TEXT_DEVICE_VIVE")) camera->Add<ActEffect>().Device = DeviceEffectType::VIBRATION;
    if (const Filter* filter = FindRow(kFilters, &Filter::word, text.ParseString("TEXT_EFFECT"))) {
        camera->Add<ActEffect>().Camera = filter->camera;
    }
    if (!camera->Units.empty()) block.UnitsAdd(camera);
}

void GenerateParticles(ArticleBlock& block, const ScenarioElement& text) {
    for (const Particles& kind : kParticles) {
        std::string image = text.ParseString(kind.image);
        if (image.empty()) continue;
        ActParticles& act = AddParticles(block, std::move(image), kind.type);
        // Set before the effect is looked up, so that a kind without a configured effect still
        // gets its layer, though none of the numbers below.
        act.Far = EnumNamed<TinyFarType>(text.ParseString(kind.layer));
        const ParticleEffect* effect = Site::DefaultParticleConfig::ParseParticle(kind.type);
        if (!effect) continue;
        std::string volume = text.ParseString(kind.volume);
        std::string speed = text.ParseString(kind.speed);
        act.Size = effect->Size;
        // Any word but the two tested means normal, and so does an empty one. With the default
        // configuration, RAIN with MUCH and no speed word gets volume 90 and speed 0.5.
        act.Volume = volume == "MUCH"     ? effect->VolumeMuch
                     : volume == "LITTLE" ? effect->VolumeLittle
                                          : effect->VolumeNormal;
        act.Speed = speed == "FAST" ? effect->SpeedFast : speed == "SLOW" ? effect->SpeedSlow : effect->SpeedNormal;
    }
}

void GenerateAlarm(ArticlePiece& piece, const ScenarioElement& text) {
    std::optional<std::string> service = text.ParseOptionalString("TEXT_EFFECT_25");
    std::optional<std::string> uri = text.ParseOptionalString("TEXT_EFFECT_26");
    // One of the two is enough for an alarm; the other is then stored as it was read, unset or
    // empty.
    if (service.value_or("").empty() && uri.value_or("").empty()) return;
    auto& alarm = piece.Add<ArticleAlarm>();
    alarm.Service = std::move(service);
    alarm.Uri = std::move(uri);
}

// The speaker that a tag such as "[3]" names; "[03]" names none.
const Speaker* FindSpeaker(const StoryBody& story, std::string_view tag) {
    if (tag.empty()) return nullptr;
    // Drops the first and last characters: "[3]" leaves "3". Printing the number again must give
    // the same text, which is why "03" fails. For a tag of one character the length wraps round to
    // a huge value, substr stops at the end, and the empty rest matches no number.
    std::string_view digits = tag.substr(1, tag.size() - 2);
    auto index = Text::TryParseInt(digits);
    return index && std::to_string(*index) == digits ? story.Speakers.Find(*index) : nullptr;
}

}  // namespace

// Story is replaced before the sheets are read. When a later sheet fails, those already added
// stay, so a false result can leave a partial story in place of the previous one. Only exceptions
// derived from std::exception are caught.
bool Adapter::LoadXml(const Xml& document) {
    try {
        Story = GenerateStory(document);
        for (const Xml& scenario : document.Select("//SCENARIO")) GenerateSheet(scenario);
        return true;
    } catch (const std::exception& error) {
        Log::Singleton().Error(Format("{0}@{1}", error.what(), CurrentTrace()));
        return false;
    }
}

// Gives the first match in the order of Speakers, in the form that FindSpeaker reads: index 3
// becomes "[3]". The result is empty when no speaker has the image. Story must be set before the
// call.
std::string Adapter::SpeakerImage2Index(const std::string& image) const {
    for (const auto& [index, speaker] : Story->Speakers) {
        if (speaker.ContainImage(image)) return Format("[{0}]", index);
    }
    return {};
}

void Adapter::GenerateSheet(const Xml& scenario) {
    ScenarioElement head(scenario);
    auto sheet = std::make_shared<Sheet>();
    sheet->Number = head.ParseInt("SCENARIO_ID");  // the labels keep this number; AddSheet then gives another
    sheet->NextNumber = head.ParseInt("NEXT_NO");
    // Has to follow the setting of Number, because the selector's labels are printed from this
    // sheet.
    auto selector = GenerateSelector(*sheet, head);

    for (const Xml& element : scenario.Select("TEXTS/TEXT")) {
        ScenarioElement text(element);
        auto& block = sheet->Add<ArticleBlock>(sheet->PrintLabel(text.ParseInt("TEXT_NO")));
        GenerateLayerImage(block, text);
        GenerateLayerAnimation(block, text);
        GenerateLive2D(block, text);
        GenerateSound(block, text);
        GenerateMovie(block, text);
        GenerateTransition(block, text, true);
        GenerateCameraEffect(block, text);
        GenerateParticles(block, text);
        GeneratePrefab(block, text);
        // An alarm needs a piece to sit in. When the text yields none, the alarm's tags are not
        // even read.
        if (ArticlePiece* piece = GenerateTexts(block, text)) GenerateAlarm(*piece, text);
        // The choices come after the block's texts, in a piece of their own. A selector whose
        // label matches no block is never shown in the sheet.
        if (selector && selector->BeginLabel == block.Label) {
            block.Add<ArticlePiece>(block.Label + ".selector").UnitsAdd(selector);
        }
        GenerateTransition(block, text, false);
        if (text.IsYes("TEXT_END")) AddEnd(block);
    }
    // Comes last, so a sheet that throws halfway does not reach the story.
    Story->AddSheet(std::move(sheet));
}

// Gives the piece that an alarm belongs to, if there is one.
ArticlePiece* Adapter::GenerateTexts(ArticleBlock& block, const ScenarioElement& text) const {
    // A FULL text may lack TEXT_TEXT, so this has to come before the check that throws.
    if (text.ParseString("TEXT_MODE") == "FULL") return &block.Add<ArticlePiece>(block.Label + ".full");
    // Ends the whole load, not just this block, since the exception is caught only in LoadXml.
    if (!text.Has("TEXT_TEXT")) throw std::runtime_error(block.Label + " has no TEXT_TEXT");

    const bool isBig = text.ParseString("TEXT_SIZE") == "BIG";
    const bool isVibrating = text.IsYes("TEXT_STR_VIVE");
    // Read once for the block; each of its lines with a known speaker gets the same figures.
    const Figures figures{text.ParseString("TEXT_CHARIMGL"), text.ParseString("TEXT_CHARIMGR"),
                          text.ParseString("TEXT_ACCESSORY_2")};
    ArticlePiece* last = nullptr;
    int position = 0;
    for (const std::string& line : Text::SplitNonEmpty(text.ParseString("TEXT_TEXT"), kLineSeparator)) {
        // Counted before the test below, so a line holding nothing but NO_NAME uses up a number
        // too: with such a line between two others, the pieces end in ".l0", ".full" and ".l2".
        std::string suffix = ".l" + std::to_string(position++);
        if (Text::Replace(line, Config::NO_NAME, "").empty()) {
            block.Add<ArticlePiece>(block.Label + ".full");
            continue;
        }
        auto article = MakeArticleText(line, language_ == Config::Language::ENGLISH);
        if (isBig) article->Add<ActTextMotion>().Effect = TextEffectType::BIG;
        if (isVibrating) article->Add<ActTextMotion>().Effect = TextEffectType::VIBRATION;
        if (const Speaker* speaker = FindSpeaker(*Story, article->Speaker.value_or("")))
            GenerateTextBalloon(*article, *speaker, figures);
        // Overwritten by each line that has text, so an alarm goes to the final one. A NO_NAME
        // line does not count, and if there is nothing else the result stays null.
        last = &block.Add<ArticlePiece>(block.Label + suffix);
        last->UnitsAdd(article);
    }
    return last;
}

}  // namespace ScriptEngine
