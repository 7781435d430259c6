// The two small popups of the icon chooser: one icon's name, picture and caption, and an icon offered for coins.
#pragma once

#include <string>

#include "platform/core/Binder.h"

class IconItemDetailPopup : public Component {
public:
    static void Describe(Binder<IconItemDetailPopup>& bind);

    void ShowDetailPopup(const std::string& name, const std::string& caption, const std::string& imageUrl);
    /// Closes once, however often it is tapped.
    void OnCloseButton();

private:
    bool isClose = false;
};

class IconItemExchangePopup : public Component {
public:
    static void Describe(Binder<IconItemExchangePopup>& bind);

    /// `exchanged` runs once the exchange popup and the editor under it have gone.
    void ShowProfileIconExchangePopup(const std::string& name, int point, int exchangeItemId,
                                      const std::string& imageUrl, Action exchanged);
    void OnExchangeButton(int itemId);
    void OnCloseButton();

private:
    Action exchanged_;
};
