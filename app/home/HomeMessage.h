// The texts of the home screen.
#pragma once

#include "app/core/Message.h"

namespace Message {

inline constexpr char TapHomeBanner[] =
    "HOME_TAP_ACTION : category_type={0} : layout_type={1} : home_layout_id={2} : layout_name={3} : param_id={4} : "
    "param_value={5} : pid={6}";
// {0} is "another" for an odd reader id and "normal" otherwise; arguments fill the places by
// number, so their order matters.
inline constexpr char TapABtestHomeAnnounceBanner[] =
    "ABTEST_OF_HOME_ANNOUNCE_BANNER : user_type={0} : abtest_id={1} : image_file_name={2}";

}  // namespace Message
