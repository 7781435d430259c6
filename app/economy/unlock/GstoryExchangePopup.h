// Asks whether a story is to be bought with coins or had on the monthly pass. It closes itself once the story is owned.
//
//     GstoryExchangePopup::Show(gstoryId, Bind(&Shelf::Refresh));
#pragma once

#include "app/data/master/MGstoryDao.h"
#include "platform/core/Binder.h"

class GstoryExchangePopup : public Component {
public:
    static void Describe(Binder<GstoryExchangePopup>& bind);

    static GstoryExchangePopup& Show(int gstoryId, Action close = {});

    void SetData(int gstoryId);

private:
    Task OnPointButton();
    void OnTicketButton();
    void OnCloseButton();
    void CloseCheck();

    Row<MGstoryDto> mGstoryDto_;
    bool isClose_ = false;
};
