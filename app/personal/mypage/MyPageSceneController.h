// My page: the reader's own profile in one tab, and in the other the sound settings and the ways to notifications,
// skins, language, the album, help and terms, account transfer, cache clearing and the support id.
#pragma once

#include <memory>

#include "engine/player/PlaySetting.h"
#include "platform/core/Binder.h"
#include "platform/core/Task.h"
#include "platform/draw/Texture.h"

namespace ScriptEngine {
class StoryHandler;
}
namespace Tarnix {
class TXSkeinBanner;
}
class AudioSource;
class Slider;

class MyPageSceneController : public Component {
public:
    static void Describe(Binder<MyPageSceneController>& bind);

    /// Whether the language popup has newly chosen a language other than the default, whose titles' captions the page
    /// then loads when the popup closes.
    static inline bool changeDefaultLang = false;

    /// Where a band of the settings page that the design places lies on ours: how far its top edge stands below the
    /// lower edge of our tabs, and its bottom edge above the top of the footer. The design's page begins at 377, under
    /// the tabs, and its units are ours; on a taller screen the page grows at the footer, so a bottom edge keeps to it.
    struct PageEdges {
        float belowTabs, aboveFooter;
    };
    static constexpr float kDesignPageTop = 377;
    /// From our tabs down to the footer (the layout's `view`), on the 480 by 854 screen that the design is drawn for.
    static constexpr float kPageHeight = 678;
    static constexpr PageEdges InOurFrame(Rect designed) {
        return {kDesignPageTop - designed.Top(), designed.Bottom() - (kDesignPageTop - kPageHeight)};
    }

    void OnShowProfileTab();
    void OnShowSettingsTab();
    void OnVolumeSliderChange();
    void OnPressVibrationOn();
    void OnPressVibrationOff();
    void OnOpenHelpTerms();
    void OnCloseHelpTerms();
    void OnToggleHelpTermsPanel(bool value);
    void OnHelpButton();
    void OnCloseHelpButton();
    void OnTermsButton();
    void OnCloseTermsButton();
    void OnHowToPlayButton();
    void OnFaqButton();
    void OnTermsOfUseButton();
    void OnPrivacyPolicyButton();
    void OnTransferButton();
    void OnNotificationPopup();
    Task OnSkinButton();
    Task OnAlbumButton();
    void OnLanguageButton();
    Task OnCacheClearButton();
    void OnSupportIdCopyButton();
    Task OnTapBanner();
    Task OnTapLink(std::string url);
    Task StartAd();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Task StartTask();
    Task QuietStage();
    static void UpdateFooterBadgeDate();
    void UnlimitedTicketFinishPopup();
    void SetButtomBanner();
    void SetLink(Node& button, const std::string& picture, const std::string& target);
    void SetBanner();
    /// Shows the banner's picture, or hides the banner when there is none.
    void ShowBanner(TexturePtr picture);
    /// Ties the clip of the settings page to the band that the design gives, and keeps the list's end clear of the
    /// footer's balloons.
    void SetPageClip(Rect designed);
    void SetVolumeSliders(const ScriptEngine::PlaySetting& setting);
    void EnableVibration(bool value);
    void HandSetting();
    /// The effects slider's thumb sounds at the loudness it sets, so that the reader hears what was chosen.
    void SetSeTapVolume(float volume);
    void PlaySeTapSound();

    Ref<Node> profilePage_, settingsPanel_, profileTab_, settingsTab_;
    Ref<Node> helpTermsPanel_, helpPanel_, termsPanel_, topMask_;
    Ref<Slider> sliderBgm_, sliderSe_;
    Ref<AudioSource> seTapSound_;
    Ref<Node> banner_;
    std::shared_ptr<Tarnix::TXSkeinBanner> skein_;
    bool alreadySetProfile = false;
    Ref<ScriptEngine::StoryHandler> story_;
    std::optional<ScriptEngine::PlaySetting> option_;
};
