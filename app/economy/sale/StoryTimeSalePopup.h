// A story for less until a deadline, counted down to the second. Once bought, the story's page takes its place; once
// the time is out, the popup says so.
#pragma once

#include "platform/core/Binder.h"
#include "platform/data/DateTime.h"

class StoryTimeSalePopup : public Component {
public:
    static void Describe(Binder<StoryTimeSalePopup>& bind);

    static StoryTimeSalePopup& Open();
    /// The story shown is the server's sale, whatever `gstory` says.
    void ShowStoryTimeSale(int gstory);
    /// As `ShowStoryTimeSale`, but a sale fetched already is shown without a call.
    void Show();
    /// Shows the sale fetched already, without a call.
    void OneShowTimeSale();
    void OnExchangePopup(int exchangeItemId);

    /// Runs once the reader has bought the story here, so that whoever shows the sale can take it down.
    Action bought;

protected:
    void OnUpdate() override;

private:
    Task ShowTask();
    void SetPanel(int gstoryId);
    void SetClosePanel();
    void WriteTime();
    void SetTimeOut();
    Task OnStoryPurchaseButton();
    Task CloseCheck();
    void OnCloseButton();

    int gstoryId_ = 0;
    DateTime limitTime_, nowTime_;
    bool isTimeOut_ = false;
    bool isOpenPopup_ = false;
    bool isStartTimeLimit_ = true;
};
