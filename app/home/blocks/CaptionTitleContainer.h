// One title in the spotlight: its picture opens the title's page, and a button its prologue.
#pragma once

#include "app/core/widgets/IHomeBanner.h"

class CaptionTitleContainer : public IHomeBanner {
public:
    static void Describe(Binder<CaptionTitleContainer>& bind);
    /// The title of the first entry; the others are not shown.
    void SetLayout(const MHomeLayoutDto& layout, const Rows<MHomeLayoutBannerDto>& bannerList);

private:
    void ShowPopupTitleDetail();
    void OnTapPrologue();
    void LogTapOf(const char* path) const;

    int titleId = 0;
};
