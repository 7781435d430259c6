// His new affection level and what it brought; or, once after his welcome story, the level that the stories
// already read have earned.
#pragma once

#include <string>

#include "platform/core/Binder.h"

class MyRoomLevelUpPopup : public Component {
public:
    static void Describe(Binder<MyRoomLevelUpPopup>& bind);

    void CreateItem(int index, const std::string& data);
    void OnCloseButton();

protected:
    void OnStart() override;

private:
    void SetLevelUp();
    void SetFirstLevel();
};
