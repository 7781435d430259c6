// The master data of the run: the catalogue's tables, the server's configuration and the addresses built from it.
//
//     if (Row<MTitleDto> title = MasterDao::mTitleDao.GetDto(titleId)) picture.SetUrl(title->ImgUrl());
#pragma once

#include <cstdint>
#include <string>

#include "app/data/AppealMovieDao.h"
#include "app/data/FunctionDao.h"
#include "app/data/master/BundleTables.h"
#include "app/data/master/ImageTables.h"
#include "app/data/master/MCharaDao.h"
#include "app/data/master/MGstoryDao.h"
#include "app/data/master/MTitleDao.h"
#include "app/data/master/TagTables.h"
#include "app/data/master/TitlePageTables.h"
#include "platform/core/Task.h"
#include "platform/data/DateTime.h"

// The server's configuration is keyed by these names.
// clang-format off
#define MASTER_KEYS(X)                                                                                               \
    X(none) X(common) X(m_home_announce_banner) X(m_home_feature_layout_group) X(m_home_layout)                      \
    X(m_home_layout_new_gstory) X(m_title) X(m_chara) X(m_title_announce_banner) X(m_title_layout)                   \
    X(m_title_sub_category) X(m_gstory) X(m_album) X(m_bgm) X(m_illust) X(m_movie) X(m_voice_file) X(m_dlc_version)  \
    X(m_more_popup_header) X(m_top_image) X(m_bundle) X(m_bundle_get_item) X(m_daily_free) X(m_daily_free_chara)     \
    X(m_random_free) X(m_random_free_story) X(m_random_free_chara) X(m_vote) X(m_vote_announce_banner)               \
    X(m_vote_chara) X(m_vote_fever) X(m_vote_help) X(m_vote_event) X(m_vote_image) X(m_novel) X(m_profile_image)     \
    X(m_coupon) X(m_challenge_clear_bonus)
#define MASTER_SUB_KEYS(X)                                                                                           \
    X(none) X(weekly) X(persistent) X(myroom) X(image_file_name) X(thumbnail_file_name) X(download_file_name)        \
    X(introduction_file_name) X(button_image_file_name) X(chara_image_file_name)                                     \
    X(chara_introduction_image_file_name) X(file_data) X(file_path) X(icon_image_file_name) X(common_file_name)      \
    X(background_image_file_name) X(bonus_item_image_file_name)
// clang-format on

class MasterDao {
public:
#define MASTER_ENUMERATOR(name) name,
    enum class KEY { MASTER_KEYS(MASTER_ENUMERATOR) };
    enum class SUB_KEY { MASTER_SUB_KEYS(MASTER_ENUMERATOR) };
#undef MASTER_ENUMERATOR

    // The top call. Once it has been answered it ends at once, with true, until the next `Reset`.
    static TaskOf<bool> Using(bool loading);
    static void Reset();
    // Whether the tables are more than 15 minutes old.
    static bool isTimeout();

    // Both take a reply's data. The first answers true when its block could NOT be read.
    static bool CheckCommonMasterData(const Json& data);
    static void CheckConfigData(const Json& data);

    // The address of a file name or path from the server; empty for an empty or "UNKNOWN" one. With keys, a bare name
    // gets its table's folder, and any path the cache parameter.
    static std::string SetPathUrl(std::string path, KEY key = KEY::none, SUB_KEY subKey = SUB_KEY::none,
                                  int titleId = 0, int gstoryId = 0, int voteId = 0);
    static std::string GetSrcFilePath(KEY key, SUB_KEY subKey, int titleId = 0, int gstoryId = 0, int storyType = 0);
    static std::string GetVoteSrcFilePath(KEY key, SUB_KEY subKey, int voteId);
    static std::string SetCacheType(KEY key, SUB_KEY subKey, const std::string& url);

    // With real line breaks.
    static std::string FooterVipMessage();

    static inline bool isDone = false;
    static inline DateTime refreshDate;

    // Each table is empty until a reply brings it.
    static inline MTitleDao mTitleDao;
    static inline MTitleLayoutDao mTitlePageDao;
    static inline MTitleSubCategoryDao mTitleSubCategoryDao;
    static inline MCharaDao mCharaDao;
    static inline MGstoryDao& mGstoryDao = MGstoryDao::Singleton();
    static inline MTagDao mTagDao;
    static inline MGenreDao mGenreDao;
    static inline MBundleDao mBundleDao;
    static inline MBundleGetItemDao mBundleGetItemDao;
    static inline RTitleTagDao rTitleTagDao;
    static inline RGstoryTagDao rGstoryTagDao;
    static inline MTopImageDao mTopImageDao;
    static inline MTitleAnnounceBannerDao mTitleAnnounceBannerDao;
    static inline MTitleIntroductionLabelDao mTitleIntroductionLabelDao;
    static inline MNovelDao mNovelDao;
    static inline MProfileImageDao mProfileImageDao;
    static inline FunctionDao& functionDao = FunctionDao::Singleton();
    static inline AppealMovieDao& appealMovieDao = AppealMovieDao::Singleton();
    // The last "m_tutorial_title_list" object read whole; null when none came or the last was no object.
    static inline Json tutorial_dic = Json(nullptr);
    // Title id to the link scheme of that title's own app, made again from `tutorial_dic` with every block.
    static inline OrderedMap<int, std::string> titleSchemeList;

    static inline std::string mSrcDomain;
    static inline std::string mFooterVipMessage;
    static inline std::string mPolicyVersion;
    static inline int mCacheKeepDays = 0;
    static inline int mCacheStoryResourceKeepDays = 0;
    static inline int64_t mCacheSizeLimit = 0;
    static inline std::string mCacheTypeParamName;
    static inline Json mCacheType;
    static inline Json mSrcFilePath;
    static inline int mShowOrmelTransferButton = 0;
    static inline int movieFlag = 1;

    // The loading indicator's choice of pictures; empty and 0 make it choose anew.
    static inline std::string loadingIconName;
    static inline int tibiIconNum = 0;
};
