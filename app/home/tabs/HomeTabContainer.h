// The home tab: a column with one block for each row that the server laid out.
#pragma once

#include "app/data/home/HomeLayoutTables.h"
#include "platform/core/Binder.h"

class HomeTabContainer : public Component {
public:
    void SetHomeLayout();
    /// Builds the row's block from the tables that `setName` picks: "home" the home's, "new" the new tab's, and any
    /// other name the home's without the scenario choices and the reader's favourites.
    void CreateLayout(const Row<MHomeLayoutDto>& row, std::string_view setName);

protected:
    /// What the tab's design holds in its column is a placeholder, and never shows.
    void OnCreate() override;
    void OnStart() override { StartTask(Open()); }

private:
    Task Open();
};
