// The notifications that wait for the reader, one button for each kind, stacked, with the number of those behind the
// top one. Opening one tells the server that its kind was seen, and then shows the news, a message or the shop.
#pragma once

#include "platform/core/Binder.h"

class Label;

class NotificationContainer : public Component {
public:
    static constexpr char NewsTopicsUrl[] = "/webview/news_topics.php";

    static void Describe(Binder<NotificationContainer>& bind);

    void OnClickButton(int actionType);
    /// Hides the label while there is no more than one.
    void ShowNoticeCount();

protected:
    void OnStart() override;

private:
    void CreateButton(int actionType);
    Task openSend(int actionType);
    void actionNotification(int actionType);

    Ref<Label> mPopupCountLabel;
    Ref<Node> mPopupButtonBase, empty_;
    int mCountLabelDepth = 0;
};
