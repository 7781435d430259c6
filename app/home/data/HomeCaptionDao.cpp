#include "app/home/data/HomeCaptionDao.h"

#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/data/Reply.h"
#include "app/data/home/HomeDao.h"
#include "app/home/HomePaths.h"

Task HomeCaptionDao::Using(Json sendDic) {
    co_await CommonWebRequest::AsynchronousAPI(KestleConfig::API_GET_HOME_CAPTION, sendDic, {}, [](const auto& reply) {
        ReadReply(reply, [](const Json& data) {
            // Only a list of captions by story is one; any other form changes nothing.
            if (const Json& captions = data["caption_list"]; captions.IsObject())
                HomeDao::SetGstoryCaptionList(captions);
        });
    });
}
