/*
 * Turns the layer elements of a step into pictures and animations of a block. Both entry points go
 * through ItemsOf, which reads a file name for each row of kLayers, has the given function build
 * the placement, arranges the characters and puts them behind the other items. For pictures,
 * MovingPlacement starts from PlainPlacement, adds the motions and lets a swap or a shake replace
 * the result. Nothing is kept between calls.
 */
#include "engine/model/ScenarioLayers.h"

#include "engine/model/BlockParts.h"
#include "engine/model/FileName.h"
#include "engine/model/ScenarioMotions.h"
#include "engine/model/ScenarioWords.h"

namespace ScriptEngine::Scenario {
namespace {

using Placement = std::shared_ptr<ActFix>;

// A picture that a step names.
struct Item {
    std::string name;
    Placement placement;
};

bool IsCharacter(FarType far) {
    return far == FarType::BASE_L || far == FarType::BASE_R;
}

Placement PlainPlacement(const Layer& layer, const ScenarioElement&) {
    AnchorType origin = layer.far == FarType::BASE_L   ? AnchorType::LEFT
                        : layer.far == FarType::BASE_R ? AnchorType::RIGHT
                                                       : AnchorType::CENTER;
    return std::make_shared<ActFix>(layer.far, origin, 1);
}

Placement ScrollingBackground(const std::string& word) {
    auto move = std::make_shared<ActMove>();
    move->Far = FarType::BACKGROUND;
    // A word that kScrolls lacks still gives an ActMove on the background, with its origin,
    // destination and scales untouched.
    if (const Scroll* scroll = FindRow(kScrolls, &Scroll::word, word)) {
        move->Origin = scroll->origin;
        move->Destination = scroll->destination;
        (scroll->isVertical ? move->HeightScale : move->WidthScale) = 2;
    }
    return move;
}

void ModifyBackgroundImage(Placement& placement, const ScenarioElement& text) {
    // A scroll replaces the whole placement, so the position and scale elements are not read
    // beside it.
    if (std::string scroll = text.ParseString("TEXT_SCROLL"); !scroll.empty()) {
        placement = ScrollingBackground(scroll);
        return;
    }
    float time = text.ParseFloat("TEXT_BACKIMG_TIME");
    placement->UnitsAdd(GenerateMoveSequence(text.ParseString("TEXT_BACKIMG_POS_START"),
                                             text.ParseString("TEXT_BACKIMG_POS_END"), time));
    // An absent scale counts as 1. One that holds no number counts as 0, for which
    // GenerateScaleSequence makes a sequence without passes.
    placement->UnitsAdd(GenerateScaleSequence(text.ParseFloat("TEXT_BACKIMG_SCALE_START", 1),
                                              text.ParseFloat("TEXT_BACKIMG_SCALE_END", 1), time));
}

void ModifyLayerImage(ActFix& placement, const ScenarioElement& text, const std::string& prefix) {
    const std::string motion = prefix + "_MOTION", scale = prefix + "_SCALE", visibility = prefix + "_VISIBILITY";
    // A time or a warmup alone adds nothing. With one of the three codes there, the others are
    // read as empty words and give sequences without passes.
    if (!text.Has(motion) && !text.Has(scale) && !text.Has(visibility)) return;
    if (float warmup = text.ParseFloat(prefix + "_WARMUP"); warmup > 0) placement.Add<ActSleep>().Span = warmup;
    float time = text.ParseFloat(prefix + "_TIME");
    placement.UnitsAdd(GenerateColorSequence(text.ParseString(visibility), time));
    placement.UnitsAdd(GenerateScaleSequence(text.ParseString(scale), time));
    placement.UnitsAdd(GenerateMoveSequence(text.ParseString(motion), time));
}

// A swap or a shake takes the place of the layer's motions.
void ApplySpecialAction(Placement& placement, const ScenarioElement& text) {
    struct Target {
        std::string_view word;
        FarType far;
    };
    static constexpr Target kTargets[] = {{"BG_IMG", FarType::BACKGROUND},
                                          {"ACCESSORY1", FarType::BACK},
                                          {"ACCESSORY2", FarType::FRONT},
                                          {"CHARA_RIGHT", FarType::BASE_R},
                                          {"CHARA_LEFT", FarType::BASE_L}};
    // The element rules out the shake on every layer, even one it does not name: with CHARA_LEFT
    // here, TEXT_CHAR_VIVE does not shake the right character.
    if (text.Has("TEXT_CHANGE_CLASS")) {
        const Target* target = FindRow(kTargets, &Target::word, text.ParseString("TEXT_CHANGE_CLASS"));
        if (!target || target->far != placement->Far) return;
        placement =
            GenerateSwap(*placement, text.ParseString("TEXT_CHANGE_IMG"), text.ParseString("TEXT_CHANGE_SPEED"));
    } else if (IsCharacter(placement->Far) && text.IsYes("TEXT_CHAR_VIVE")) {
        placement = std::make_shared<ActShake>(placement.get());
    }
}

Placement MovingPlacement(const Layer& layer, const ScenarioElement& text) {
    Placement placement = PlainPlacement(layer, text);
    if (layer.far == FarType::BACKGROUND) {
        ModifyBackgroundImage(placement, text);
    } else {
        ModifyLayerImage(*placement, text, std::string(layer.element));
    }
    ApplySpecialAction(placement, text);
    return placement;
}

// Gives 0 where the placement has no scale sequence, so ArrangeCharacters ranks such a character
// below one that is scaled.
float SizeOf(const Item& item) {
    auto scale = item.placement->Search<ActScaleSequence>();
    return scale ? scale->Average() : 0;
}

// One character stands in the centre. Of two, the larger takes the layer BASE_L, whichever side it stands on.
void ArrangeCharacters(std::vector<Item>& characters) {
    if (characters.size() == 1) {
        characters[0].placement->Origin = AnchorType::CENTER;
        characters[0].placement->Far = FarType::BASE_C;
    } else if (characters.size() == 2 && SizeOf(characters[1]) > SizeOf(characters[0])) {
        // Far and the places in the list change hands, but Origin does not, so each character
        // keeps its side. With sizes 0.8 and 1.2 the second moves to the front and takes the first
        // one's layer; equal sizes change nothing.
        std::swap(characters[0].placement->Far, characters[1].placement->Far);
        std::swap(characters[0], characters[1]);
    }
}

std::vector<Item> ItemsOf(const ScenarioElement& text, Placement (*place)(const Layer&, const ScenarioElement&)) {
    std::vector<Item> items, characters;
    for (const Layer& layer : kLayers) {
        std::string name = text.ParseString(layer.element);
        if (!name.empty())
            (IsCharacter(layer.far) ? characters : items).push_back({std::move(name), place(layer, text)});
    }
    // Has to follow the placing: ApplySpecialAction compares Far with BASE_L and BASE_R, so a lone
    // character that was already BASE_C would match no target and never shake.
    ArrangeCharacters(characters);
    std::ranges::move(characters, std::back_inserter(items));
    return items;
}

// A scrolling background whose name ends in "a" or "b" stands for both halves.
std::string PictureName(const Item& item, const std::string& extension) {
    auto move = As<ActMove>(item.placement);
    const Scroll* scroll = move ? FindRow(kScrolls, &Scroll::origin, move->Origin) : nullptr;
    if (!scroll) return item.name;
    // For "bg/sky_a.JPG" the result is "sky_", the scroll's suffix and ".jpg": the folder is
    // dropped, and the extension is the lower-case one that the caller passes.
    std::string stem = FileName::Stem(item.name);
    if (!stem.ends_with('a') && !stem.ends_with('b')) return item.name;
    stem.pop_back();
    return stem.append(scroll->PairSuffix()) + "." + extension;
}

}  // namespace

void GenerateLayerImage(ArticleBlock& block, const ScenarioElement& text) {
    for (const Item& item : ItemsOf(text, MovingPlacement)) {
        std::string extension = Text::ToLower(FileName::Extension(item.name));
        if (extension != "png" && extension != "jpg") continue;
        auto& image = block.Add<ArticleImage>();
        image.Name = PictureName(item, extension);
        Place(image, item.placement);
        // The picture's name keeps groups apart: a group "X" becomes "X.girl.png" here, so another
        // picture of the step with the same code gets a different group.
        for (const UnitPtr& act : image.Units) {
            if (!act->Group.empty()) act->Group += "." + image.Name;
        }
    }
}

void GenerateLayerAnimation(ArticleBlock& block, const ScenarioElement& text) {
    for (const Item& item : ItemsOf(text, PlainPlacement)) {
        // Filtered only after ItemsOf has arranged the characters, so one that comes from a
        // picture file still counts when it decides whether a character stands alone.
        if (FileName::Extension(item.name) != "swf") continue;
        auto& animation = block.Add<ArticleAnimation>();
        animation.Uri = item.name;
        animation.UnitsAdd(item.placement);
    }
}

}  // namespace ScriptEngine::Scenario
