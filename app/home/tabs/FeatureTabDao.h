// What the home call brings for the feature tab: its blocks and their tables.
#pragma once

#include "app/home/tabs/HomeTabTables.h"

class FeatureTabDao {
public:
    /// Reads the "feature" block. At a bad row it stops, keeps what came before, and answers false.
    static bool homeFeatureDataDao(const Json& block);

    static inline HomeTabTables tables;
};
