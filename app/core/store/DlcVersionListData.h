// A copy of the downloadable content's version list for one play scene, which resets it when it is created.
#pragma once

#include "framework/download/DlcVersionList.h"

struct DlcVersionListData {
    static void Reset() {
        LocalDlcVersionList = {};
        IsFirstHashCheck = false;
    }

    static inline Tarnix::TXDownloadUtility::DlcVersionList LocalDlcVersionList;
    static inline bool IsFirstHashCheck = false;
};
