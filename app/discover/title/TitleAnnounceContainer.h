// The head of a title's page: the title's intro movie while the top tab is open, and a carousel of the title's
// banners on the other tabs or when the title has no movie. The movie is downloaded once and kept.
#pragma once

#include "app/data/master/TitlePageTables.h"
#include "platform/core/Binder.h"

class TitleAnnounceContainer : public Component {
public:
    static void Describe(Binder<TitleAnnounceContainer>& bind);
    static TitleAnnounceContainer* Running();

    /// Once the title's data is there.
    void Begin(int titleId);
    void ShowBanner();
    /// Only once the movie is on the device.
    void ShowMovie();
    /// For a menu that covers the page: the movie holds while it is hidden, and goes on when it is shown again.
    void SwitchMovie();

    /// The banner that has the tutorial goes first only when its hint is due, six days have passed since the title's
    /// hint date and the title is not bought; a hint that is due but not shown so is marked as seen.
    static Rows<MTitleAnnounceBannerDto> BannerSort(const Rows<MTitleAnnounceBannerDto>& announceBannerList,
                                                    int titleId);

    bool isMovie = false;
    bool isNoMovie = true;
    bool isBanner = false;

protected:
    void OnUpdate() override;

private:
    Task DownloadMovie(std::string movieUrl);
    void movieActive();
    void ClearBanners();
    void OnTapBanner(Row<MTitleAnnounceBannerDto> banner);

    int titleId_ = 1;
    std::string movieFile_;
    Rows<MTitleAnnounceBannerDto> banners_;
};
