/*
 * Turns a story back into scenario XML by walking down it: sheets, then the blocks of a sheet,
 * then the units of a block, with each level handing the node it created to the next. The nesting
 * of a block is flattened into one TEXT, whose elements follow the order of the units, except that
 * the lines are gathered on the way and written last as one element. Enum values become words
 * through FindRow on tables of rows. A value without a row mostly just leaves its element out, so
 * a gap in a table shows up as lost content and not as an error.
 */
#include "engine/EnumName.h"
#include "engine/SiteConfig.h"
#include "engine/model/Adapter.h"
#include "engine/model/ScenarioWords.h"

namespace ScriptEngine {
namespace {

using namespace Scenario;

void Append(const Xml& parent, std::string_view name, std::string_view value) {
    parent.Append(std::string(name), std::string(value));
}

// The text number of a label such as "s2.t15"; of any other label its first number, or 0.
void AppendLabelNumber(const Xml& parent, std::string_view name, std::string_view label) {
    // An empty label writes no element at all, while a label without digits still writes "0".
    if (label.empty()) return;
    constexpr std::string_view kDigits = "0123456789";
    size_t mark = label.find(".t");
    size_t start = label.find_first_of(kDigits, mark == label.npos ? 0 : mark);
    // In "s2.t15" the mark is 2 and the digits start at 4. They run to the end, so
    // find_first_not_of gives npos and substr cuts the huge count down to the two characters left.
    Append(parent, name,
           start == label.npos ? "0" : label.substr(start, label.find_first_not_of(kDigits, start) - start));
}

void AppendStorySelector(const Xml& scenario, const ArticleSelector& selector) {
    AppendLabelNumber(scenario, "SELECT_BEGIN_NO", selector.BeginLabel);
    // Every choice of the menu is written, also those after a unit that is no choice: stopping there would lose
    // them from the written document, and a story read back from it would offer fewer choices than it had.
    int position = 0;
    for (char letter : kChoiceLetters) {
        // Units that are no choice are passed over, so the letters run on without a gap; null
        // after the last choice ends the loop.
        auto choice = selector.NthChoice(position++);
        if (!choice) break;
        std::string key = std::string("SELECT_") + letter;
        Append(scenario, key, choice->Text.value_or(""));
        Append(scenario, key + "_POINT", std::to_string(choice->Point));
        // A ToSheet of 0 stands for the current sheet and is written by leaving the element out.
        if (choice->ToSheet > 0) Append(scenario, key + "_ID", std::to_string(choice->ToSheet));
        AppendLabelNumber(scenario, key + "_NO", choice->ToLabel);
    }
}

void AppendStoryParticles(const Xml& text, const std::string& image, const ActParticles& act) {
    const Particles* kind = FindRow(kParticles, &Particles::type, act.Type);
    const ParticleEffect* effect = Site::DefaultParticleConfig::ParseParticle(act.Type);
    // Both the words and the configured levels are needed; without either, nothing is written, not
    // even the picture.
    if (!kind || !effect) return;
    Append(text, kind->image, image);
    Append(text, kind->layer, EnumName(act.Far));
    // The levels are recognised by exact comparison with the configured values, so a volume
    // between them comes out as NORMAL. The speed below works alike, with MIDDLE as its fallback.
    Append(text, kind->volume,
           act.Volume == effect->VolumeLittle ? "LITTLE"
           : act.Volume == effect->VolumeMuch ? "MUCH"
                                              : "NORMAL");
    Append(text, kind->speed,
           act.Speed == effect->SpeedSlow   ? "SLOW"
           : act.Speed == effect->SpeedFast ? "FAST"
                                            : "MIDDLE");
}

void AppendScrollingBackground(const Xml& text, std::string name, const ActMove& move) {
    // The reader makes the far anchors; a document from elsewhere may use the near ones.
    static constexpr Scroll kNearScrolls[] = {{"R-L", AnchorType::RIGHT, AnchorType::LEFT, false},
                                              {"L-R", AnchorType::LEFT, AnchorType::RIGHT, false},
                                              {"T-B", AnchorType::TOP, AnchorType::BOTTOM, true},
                                              {"B-T", AnchorType::BOTTOM, AnchorType::TOP, true}};
    const Scroll* scroll = FindRow(kScrolls, &Scroll::origin, move.Origin);
    if (!scroll) scroll = FindRow(kNearScrolls, &Scroll::origin, move.Origin);
    // The rows are found by origin alone, so the destination is checked here: a move from RIGHT to
    // TOP finds a row but matches no scroll. Its name then stays as it is and TEXT_SCROLL is
    // written empty.
    if (scroll && scroll->destination != move.Destination) scroll = nullptr;
    // The reader names a scrolled picture after the pair of halves it is made of; written so, the name would be
    // built again on reading, into one that names no picture. It goes back to the name the reader was given.
    if (scroll) name = Text::Replace(name, std::string(scroll->PairSuffix()) + ".", "a.");
    Append(text, "TEXT_BACKIMG", name);
    Append(text, "TEXT_SCROLL", scroll ? scroll->word : "");
}

void AppendStoryImage(const Xml& text, const ArticleImage& image) {
    // A move decides the whole output: the picture becomes a background, and a placement, shake or
    // particles on the same image are not written.
    if (auto move = image.Search<ActMove>()) return AppendScrollingBackground(text, image.Name, *move);
    if (auto fix = image.Search<ActFix>()) {
        // BASE_C shares the element of BASE_L, so the difference between the two does not survive
        // in the document.
        FarType far = fix->Far == FarType::BASE_C ? FarType::BASE_L : fix->Far;
        if (const Layer* layer = FindRow(kLayers, &Layer::far, far)) Append(text, layer->element, image.Name);
    }
    if (image.Search<ActShake>()) Append(text, "TEXT_CHAR_VIVE", "YES");
    if (auto particles = image.Search<ActParticles>()) AppendStoryParticles(text, image.Name, *particles);
}

void AppendStoryEffect(const Xml& text, const ActEffect& effect) {
    const Blind* blind = FindRow(kBlinds, &Blind::camera, effect.Camera);
    // A blind is written in one of two places: an opening one ahead of the flash and the
    // vibration, a closing one after them.
    if (blind && blind->isOpening) Append(text, "TEXT_BLIND", blind->word);
    if (effect.Camera == CameraEffectType::FLASH) Append(text, "TEXT_FLASH", "YES");
    if (effect.Device == DeviceEffectType::VIBRATION) Append(text, "TEXT_DEVICE_VIVE", "YES");
    if (blind && !blind->isOpening) Append(text, "TEXT_BLIND", blind->word);
}

void AppendStoryLines(const Xml& text, const std::vector<std::shared_ptr<ArticleText>>& lines, bool isBig,
                      bool isVibrating) {
    // A block without lines is marked FULL instead, and the two flags are not looked at.
    if (lines.empty()) return Append(text, "TEXT_MODE", "FULL");
    // One speaker heads the whole text, that of the last line. Lines A of "[1]" and B of "[3]"
    // give "[3]", a newline, then A and B, each followed by the separator. Without a speaker the
    // text begins with the newline, which keeps the first row for the speaker.
    std::string joined = lines.back()->Speaker.value_or("") + "\n";
    for (const auto& line : lines) joined.append(line->Message).append(kLineSeparator);
    Append(text, "TEXT_TEXT", joined);
    if (isBig) Append(text, "TEXT_SIZE", "BIG");
    if (isVibrating) Append(text, "TEXT_STR_VIVE", "YES");
}

void AppendStoryBlock(const Xml& text, const ArticleBlock& block) {
    AppendLabelNumber(text, "TEXT_NO", block.Label);
    std::vector<std::shared_ptr<ArticleText>> lines;
    bool isBig = false, isVibrating = false;
    for (const UnitPtr& unit : block.Units) {
        if (auto image = As<ArticleImage>(unit)) {
            AppendStoryImage(text, *image);
        } else if (auto sound = As<ArticleSound>(unit)) {
            auto act = sound->Search<ActSound>();
            // A sound without an ActSound, or with a source that has no row, is left out, since
            // the source alone decides the element name.
            if (const Sound* row = act ? FindRow(kSounds, &Sound::source, act->Source) : nullptr)
                Append(text, row->element, sound->Name);
        } else if (auto movie = As<ArticleMovie>(unit)) {
            Append(text, "TEXT_MOVIE", movie->Name);
        } else if (As<ArticleCamera>(unit)) {
            if (auto effect = unit->Search<ActEffect>()) AppendStoryEffect(text, *effect);
        } else if (As<ArticlePiece>(unit)) {
            // Each line's own first motion marks the block: one line may make it big and another make it shake.
            for (const UnitPtr& child : unit->Units) {
                // Only lines and END jumps are taken from a piece. The camera and player that
                // AddTransition puts into one match neither branch, which is how transitions get
                // lost.
                if (auto line = As<ArticleText>(child)) {
                    lines.push_back(line);
                    if (auto motion = line->Search<ActTextMotion>()) {
                        isBig |= motion->Effect == TextEffectType::BIG;
                        isVibrating |= motion->Effect == TextEffectType::VIBRATION;
                    }
                } else if (auto jump = As<ActJump>(child); jump && jump->Switch == SwitchType::END) {
                    Append(text, "TEXT_END", "YES");
                }
            }
        }
    }
    // This has to wait until the loop is done, because the last piece may still add a line or set
    // a flag.
    AppendStoryLines(text, lines, isBig, isVibrating);
}

void AppendStorySheet(const Xml& scenario, const Sheet& sheet) {
    Append(scenario, "SCENARIO_ID", std::to_string(sheet.Number));
    if (auto selector = sheet.Search<ArticleSelector>()) AppendStorySelector(scenario, *selector);
    Xml texts = scenario.Append("TEXTS");
    for (const auto& block : sheet.Children<ArticleBlock>()) AppendStoryBlock(texts.Append("TEXT"), *block);
}

}  // namespace

Xml Adapter::SaveXml(const StoryBody& body) {
    Xml game = Xml::Create("GAME");
    // The index of a speaker is not written; only the order of the VIEW_NAME elements carries it.
    for (const auto& [index, speaker] : body.Speakers) game.Append("VIEW_NAME", speaker.Name);
    Xml scenarios = game.Append("SCENARIOS");
    for (const auto& [number, sheet] : body.Sheets) AppendStorySheet(scenarios.Append("SCENARIO"), *sheet);
    return game;
}

}  // namespace ScriptEngine
