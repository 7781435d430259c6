// Confirms the use of a member story ticket on one story, uses it, and closes itself once the story is owned.
//
//     GstoryExchangeTicketPopup::Show(gstoryId, Bind(&GstoryExchangePopup::CloseCheck));
#pragma once

#include "app/data/master/MGstoryDao.h"
#include "platform/core/Binder.h"

class GstoryExchangeTicketPopup : public Component {
public:
    static void Describe(Binder<GstoryExchangeTicketPopup>& bind);

    static GstoryExchangeTicketPopup& Show(int gstoryId, Action close = {});

    void SetData(int gstoryId);

private:
    void SetText();
    void OnExchangeButton();
    Task ExecTicketUseApi();
    void CloseCheck();
    void OnCloseButton();

    bool isClose_ = false;
    bool isRequesting_ = false;
    Row<MGstoryDto> mGstoryDto_;
};
