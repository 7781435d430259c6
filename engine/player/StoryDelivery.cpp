// How the host hands what the cursor holds to the stage, the sound players and the app.
#include "engine/EnumName.h"
#include "engine/Host.h"
#include "engine/Log.h"
#include "engine/player/StoryHandler.h"
#include "engine/player/audio/AudioEffectPlayer.h"
#include "engine/player/audio/AudioPlayer.h"
#include "engine/player/cache/TextureManager.h"
#include "engine/player/stage/AnimationEffect.h"
#include "engine/player/stage/BlindEffect.h"
#include "engine/player/stage/FlashEffect.h"
#include "engine/player/stage/ImageEffect.h"
#include "engine/player/stage/MoviePlayer.h"
#include "engine/player/stage/ParticleEffects.h"
#include "engine/player/stage/PlayerEffect.h"
#include "engine/player/stage/PrefabEffect.h"
#include "platform/host/Device.h"

namespace ScriptEngine {
namespace {

template <class Effect>
using Layers = std::array<Ref<Effect>, kLayerCount>;

// A list may be shorter than the number of layers or channels; a place past its end reads as null,
// like an empty slot.
template <class T>
std::shared_ptr<T> SlotAt(const Slots<T>& slots, size_t index) {
    return index < slots.size() ? slots[index] : nullptr;
}

// An effect serves the layer that its node is named after.
template <class Effect>
void Collect(const Node& stage, Layers<Effect>& layers) {
    for (Effect* effect : stage.AllBelow<Effect>(Node::Search::All)) {
        // The enum value of the layer is the index, the same as in `Slots`, so that an effect and
        // its article meet at one number. Of two effects with the same layer name the later one
        // stays.
        layers[static_cast<size_t>(String2Enum<FarType>(effect->GetNode().name))] = effect;
    }
}

// An effect is called even when its layer has no article, and then gets null. In this way a layer
// that the new piece leaves empty hears of the change too. Layers without an effect are passed
// over.
template <class Effect, class Show, class T>
void Distribute(const Layers<Effect>& layers, Show show, const Slots<T>& articles) {
    for (size_t layer = 0; layer < kLayerCount; ++layer) {
        if (layers[layer]) std::invoke(show, *layers[layer], SlotAt(articles, layer));
    }
}

template <class... Effects>
void FindSingletons() {
    (Effects::Singleton(), ...);
}

}  // namespace

// OnStart calls this before anything is shown, since the loading picture and the pieces all reach
// the stage through these arrays.
void StoryHandler::CollectLayers() {
    // A chat hides the stage, and what is hidden cannot be searched for when its script ends.
    FindSingletons<BlindEffect, FlashEffect, DropEffect, SmokeEffect, RainEffect, FireEffect, SparkEffect>();
    Collect(GetNode(), _ImageEffects);
    Collect(GetNode(), _AnimationEffects);
    Collect(GetNode(), _PrefabEffects);
}

// Outside novel mode one piece goes to the stage. In novel mode the cursor runs ahead to the next
// choice or the end, and the app gets all the lines on the way as one block. Building that block
// may already end the story.
void StoryHandler::AssignStoryUnits() {
    if (_Setting.PlayMode != E_PlayMode::novel) {
        AssignStageUnits();
    } else if (Host::Instance().IsChatOrComicStory()) {
        Engine2Site.OnShowChatBlock(ChatLoadToSelector());
    } else {
        Engine2Site.OnShowNovelBlock(LoadToSelector());
    }
}

// The pictures of the first piece are decoded on the workers while the loading picture is up.
void StoryHandler::PrepareFirstPictures() {
    if (_Setting.PlayMode == E_PlayMode::novel) return;
    std::vector<std::pair<std::string, bool>> pictures;
    for (size_t layer = 0; layer < kLayerCount; ++layer) {
        const auto image = SlotAt(Player.CurrentImages, layer);
        // The effect decides on edge correction, so a picture whose layer has no effect cannot be
        // prepared and is left out.
        if (image && _ImageEffects[layer])
            pictures.emplace_back(image->Name, _ImageEffects[layer]->NeedsEdgeCorrection());
    }
    // The false matches the one that AssignStoryActParticles passes when it gets this texture.
    if (Player.ParticlesImage) pictures.emplace_back(Player.ParticlesImage->Name, false);
    TextureManager::Singleton().Prepare(pictures);
}

// Piece by piece

void StoryHandler::AssignStageUnits() {
    Log::Singleton().Info(Player.CurrentPointerString());
    // Old textures are dropped before the new pictures are set up. While a choice is up nothing is
    // dropped; otherwise NeedToClean decides between a full Clear and a Sweep.
    if (!Player.CurrentSelector) {
        Player.NeedToClean ? TextureManager::Singleton().Clear() : TextureManager::Singleton().Sweep();
    }

    AssignStoryArticleImages(Player.CurrentImages);
    Engine2Site.OnShowText(Player.CurrentText);
    AssignStoryActParticles(Player.ParticlesImage);
    Distribute(_AnimationEffects, &AnimationEffect::On, Player.CurrentAnimations);
    Distribute(_PrefabEffects, &PrefabEffect::On, Player.CurrentPrefabs);
    PlayerEffect::Singleton()->Setup(Player.CurrentPlayer);

    // A choice leaves the camera effects, the movie and the sounds as the piece before it set
    // them. The skip and forward marks are taken down in the app, but `_Progress` itself is not
    // changed here.
    if (Player.CurrentSelector) {
        Engine2Site.OnShowSelector(Player.CurrentSelector, Bind(&StoryHandler::OnSelectChoice));
        if (_Progress.IsSkip()) Engine2Site.OnShowSkip(false);
        if (_Progress.IsAutoForward()) Engine2Site.OnShowForward(std::nullopt);
    } else {
        AssignStoryActEffect(Player.CurrentCamera);
        // The end of the movie steps the story on through this callback.
        Engine2Site.OnPlayMovie(Player.CurrentMovie, Bind(&StoryHandler::MoveNextUnit));
        AssignStoryArticleSound(Player.Sounds);
    }
}

void StoryHandler::AssignStoryArticleImages(const Slots<ArticleImage>& images) {
    Distribute(_ImageEffects, &ImageEffect::Setup, images);
}

// The list has a single entry, so the picture goes to layer 0 and the effects of the other layers
// get null.
void StoryHandler::AssignLoadingImage() {
    const auto image = std::make_shared<ArticleImage>();
    image->Name = BG_LOADING_NAME;
    image->Add<ActFix>();
    AssignStoryArticleImages({image});
}

// All five effects are called for each piece. `acts[...]` yields null for a type that the image
// does not have, and a null image gives a null texture and five null acts, which is how OnEndStory
// uses it. Of several acts of one type the last counts.
void StoryHandler::AssignStoryActParticles(const std::shared_ptr<ArticleImage>& image) {
    TexturePtr texture;
    std::map<ParticleType, std::shared_ptr<ActParticles>> acts;
    if (image) {
        texture = TextureManager::Singleton().Get(image->Name, false);
        for (const auto& act : image->Children<ActParticles>()) acts[act->Type] = act;
    }
    DropEffect::Singleton()->On(texture, acts[ParticleType::DROP]);
    SmokeEffect::Singleton()->On(texture, acts[ParticleType::SMOKE]);
    RainEffect::Singleton()->On(texture, acts[ParticleType::RAIN]);
    FireEffect::Singleton()->On(texture, acts[ParticleType::FIRE]);
    SparkEffect::Singleton()->On(texture, acts[ParticleType::SPARK]);
}

// A flash and a blind can run together: the acts FLASH and then some other camera type switch on
// both. Of several blinds the last wins. What the piece does not name is switched off, so a null
// camera, as OnEndStory passes, ends both.
void StoryHandler::AssignStoryActEffect(const std::shared_ptr<ArticleCamera>& camera) {
    auto blind = CameraEffectType::NONE;
    bool flashes = false;
    bool vibrates = false;
    for (const auto& act : camera ? camera->Children<ActEffect>() : Slots<ActEffect>()) {
        if (act->Camera == CameraEffectType::FLASH) {
            flashes = true;
        } else if (act->Camera != CameraEffectType::NONE) {
            blind = act->Camera;
        }
        vibrates |= act->Device == DeviceEffectType::VIBRATION;
    }
    blind != CameraEffectType::NONE ? BlindEffect::Singleton()->On(blind) : BlindEffect::Singleton()->Off();
    flashes ? FlashEffect::Singleton()->On() : FlashEffect::Singleton()->Off();
    if (vibrates && _Setting.EnableVibrate) Device::Vibrate();
}

void StoryHandler::PlayMovieDefault(std::shared_ptr<ArticleMovie> movie, Action onPlayed) {
    // Without a movie, both the front and the back player are given null, and no callback goes
    // along, so the story is not stepped from here.
    if (!movie) {
        for (const auto& [layer, player] : MoviePlayers) player->Play(nullptr, nullptr);
        return;
    }
    Log::Singleton().Info("PlayingMovieDefault(): " + movie->Name);
    // Only a movie fixed to the FRONT layer goes to the front player; one with another layer or no
    // ActFix goes to the back.
    const auto fix = movie->Search<ActFix>();
    const auto player = MoviePlayers.find(fix && fix->Far == FarType::FRONT ? TinyFarType::FRONT : TinyFarType::BACK);
    if (player != MoviePlayers.end()) player->second->Play(movie, std::move(onPlayed));
}

void StoryHandler::OnAudioChanged(const Slots<ArticleSound>& sounds) {
    AssignStoryArticleSound(sounds);
}

// Each player is called for every list, with null when its slot is empty or past the end.
void StoryHandler::AssignStoryArticleSound(const Slots<ArticleSound>& sounds) {
    AudioPlayerBgm->Play(SlotAt(sounds, 0));
    AudioPlayerSe->Play(SlotAt(sounds, 1));
    AudioPlayerVoice->Play(SlotAt(sounds, 2));
}

void StoryHandler::AssignTextOption() {
    Engine2Site.OnSetTextOption(_Progress.CurrentSpeedValue(), _Progress.CurrentWaitValue(), _Setting.BackBoardColor);
}

void StoryHandler::AssignTextStream() {
    AssignTextOption();
    // The music alone has a level of its own for novel mode; the other two channels use the same
    // setting in every mode.
    AudioPlayerBgm->SetMasterVolume(_Setting.PlayMode == E_PlayMode::novel ? _Setting.BgmOnOFf : _Setting.BgmVolume);
    AudioPlayerSe->SetMasterVolume(_Setting.SeVolume);
    AudioPlayerVoice->SetMasterVolume(_Setting.VoiceVolume);
    AudioEffectPlayer::Singleton()->SetPlaySetting(_Setting);
}

// In blocks

// Begins after the piece that the cursor stands on.
NovelBlockData StoryHandler::LoadToSelector() {
    NovelBlockData block;
    FillBlock(block, false, [&] { block.Lines.emplace_back(Player); });
    return block;
}

// Unlike LoadToSelector, this starts with the piece that the cursor stands on. The line and the
// image are read from the same cursor state, so equal indexes in Lines and Images belong to the
// same piece.
ChatBlockData StoryHandler::ChatLoadToSelector() {
    ChatBlockData block;
    FillBlock(block, true, [&] {
        block.Lines.emplace_back(Player);
        block.Images.emplace_back(Player);
    });
    return block;
}

// Runs the cursor forward and calls `addLine` once for each piece. The caller's `addLine` reads
// the cursor itself, so it must run before the next step.
void StoryHandler::FillBlock(NovelBlockData& block, bool takesCurrent, const Action& addLine) {
    block.playStatus = Player::StatusType::Playing;
    for (int count = 0; count < kMostPiecesAhead && Player.Status == Player::StatusType::Playing; ++count) {
        // A step past the end leaves the last piece in the cursor, and that has its line already.
        const bool isNew = (count == 0 && takesCurrent) || Player.Next() || Player.CurrentSelector;
        if (isNew) addLine();
        if (Player.CurrentSelector) break;
    }
    block.CallBack_SelectChoice = Bind(&StoryHandler::OnSelectChoice);
    // The lines and the status are already in the block, because OnEndStory empties the cursor. It
    // also runs before the caller hands the block over, so the app hears OnEndScript first and
    // gets the last block after it.
    if (Player.Status == Player::StatusType::Finished) {
        block.playStatus = Player::StatusType::Finished;
        OnEndStory();
    }
}

}  // namespace ScriptEngine
