// Fetches the tables that a block's whole list needs when the home data does not hold them yet, and adds them to
// `HomeDao`'s.
#pragma once

#include "app/home/tabs/HomeTabTables.h"
#include "platform/core/Task.h"

class SeemoreInfoDao {
public:
    /// Takes "layout_id" with "layout_type" or "group_id", and "popup_id". It ends after a failure with nothing added.
    static Task Using(Json sendDic);
    /// Reads a reply's tables into these and `HomeDao`'s. At a row that lacks a key it stops, keeps what came before,
    /// and answers false; any other bad value it throws.
    static bool Read(const Json& data);

    /// What the last reply that carried each brought.
    static inline HomeTabTables tables;
};
