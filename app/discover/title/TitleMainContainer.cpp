/*
 * Turns a ring of character cells and keeps the story list below in step with it. Build makes the
 * cells once; then the arrow buttons, a drag released between cells and a preselected character
 * all set a target offset and a pending index, and OnUpdate moves the offset there frame by frame.
 * FinishSettle turns the pending index into the current one and, if it changed, calls ShowGstory,
 * which replaces any list still being filled. A cell's own TitleMainChara works out its size,
 * depth and tint from where RepositionChara has put it.
 */
#include "app/discover/title/TitleMainContainer.h"

#include "app/core/SessionData.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/core/widgets/TitleTint.h"
#include "app/data/MasterDao.h"
#include "app/data/UserDao.h"
#include "app/discover/title/CharaIntroductionPopup.h"
#include "app/discover/title/TitleMessage.h"
#include "app/discover/title/TitleSceneController.h"
#include "framework/Debug.h"
#include "platform/animation/Tween.h"
#include "platform/core/Clock.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/data/Format.h"
#include "platform/data/Text.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/TapArea.h"
#include "platform/ui/Widget.h"

REGISTER_COMPONENT(TitleMainContainer);
REGISTER_COMPONENT(TitleMainChara);

using namespace SessionDataKey;

void TitleMainContainer::Describe(Binder<TitleMainContainer>& bind) {
    bind.Base<TitleStoryTab>();
    bind.Handler("OnLeftCharaButton", &TitleMainContainer::OnLeftCharaButton);
    bind.Handler("OnRightCharaButton", &TitleMainContainer::OnRightCharaButton);
    bind.Handler("OnPressChara", &TitleMainContainer::OnPressChara);
    bind.Handler("OnReleaseChara", &TitleMainContainer::OnReleaseChara);
    bind.Handler("OnIntroductionButton", &TitleMainContainer::OnIntroductionButton);
}

void TitleMainContainer::OnEnable() {
    // Being enabled again must not build again, or the ring would get a second set of cells.
    if (std::exchange(isBuilt_, true)) return;
    Build();
}

void TitleMainContainer::Build() {
    // Pointer movement comes in screen pixels and the ring is laid out in units of which 854 fill
    // the screen's height. On a screen 1708 pixels high the rate is 0.5, so a drag of 40 pixels
    // moves the ring by 20.
    screenRate_ = 854.0f / static_cast<float>(Screen::Height());
    titleId_ = SessionData::Get(TITLE_SCENE_TITLE_ID);
    isSortAscending = ReadSortAscending(titleId_, "MAIN");
    if (titleId_ == 0) {
        Debug::LogError("SessionDataKey.TITLE_SCENE_TITLE_IDにID設定して遷移して下さい");
        Debug::LogError("今はとりあえずID1として動かします");
        titleId_ = 1;
    }
    mMTitleDto = MasterDao::mTitleDao.GetDto(titleId_);
    const Rows<MCharaDto>* characters = MasterDao::mCharaDao.GetDtoListTitle(titleId_);
    mMCharaDtoList = characters ? *characters : Rows<MCharaDto>();
    if (!mMTitleDto || !characters) {
        Debug::LogError("ERROR");
        Scene::StartTask(CommonSceneManager::ErrorScene());
        return;
    }
    Find<Label>("Empty").SetText("");
    mCharaBase = Find("CharaContainer/CharaGrid/CharaBase");
    Find("StoryBase").SetActive(false);

    // The wish is read and cleared at once, so that it holds for this opening alone. A value that
    // matches no character leaves the index at 0, the first cell.
    const int preselected = SessionData::Get(TITLE_SCENE_SELECT_CHARA);
    SessionData::Set(TITLE_SCENE_SELECT_CHARA, 0);
    int preselectedIndex = 0;
    for (int index = 0; index < std::ssize(mMCharaDtoList); ++index) {
        CreateChara(index, *mMCharaDtoList[index]);
        if (mMCharaDtoList[index]->charaId == preselected) preselectedIndex = index;
    }
    const bool turns = mMCharaDtoList.size() > 1;
    Find("CharaContainer/LeftButton").SetActive(turns);
    Find("CharaContainer/RightButton").SetActive(turns);
    // The template leaves the grid once the clones are made, so that it does not stay among the
    // cells of the ring.
    mCharaBase->SetParent(&GetNode());
    mCharaBase->SetActive(false);

    const bool isSpecialTitle = titleId_ == TITLE_BREWMOSS;
    Node& label = Find("CharaContainer/CharaButton/Label");
    label.Get<Label>().SetText(isSpecialTitle ? Message::TitleIntroduction : Message::CharaIntroduction);
    label.position = {0, isSpecialTitle ? 0.0f : -12.0f};
    PaintHeader();
    TitleTint::Paint(GetNode(), *mMTitleDto);

    // Each Step adds one cell to the same settle, so index 3 gives an offset of -330 and a pending
    // index of 3. The ring slides there in OnUpdate, about 0.6 seconds at 550 units a second, and
    // FinishSettle then loads the stories. Index 0 has no settle to end, so its stories are asked
    // for directly.
    if (preselectedIndex != 0) {
        RepositionChara(0);
        for (int step = 0; step < preselectedIndex; ++step) Step(1);
    } else {
        RepositionChara(0);
        ShowGstory(0);
    }
}

void TitleMainContainer::CreateChara(int index, const MCharaDto& dto) {
    Node& grid = Find("CharaContainer/CharaGrid");
    Node& cell = mCharaBase->Clone(grid);
    // The name carries the cell's index, such as 007, and OnReleaseChara parses it back to learn
    // which character was dragged to the middle.
    cell.name = Text::PadLeft(std::to_string(index), 3, '0');
    cell.SetActive(true);
    const Rows<MGstoryDto> own = MGstoryDao::Singleton().GetDtoListTitleChara(titleId_, dto.charaId);
    // Title-wide stories do not count here: a character without stories of its own is greyed and
    // announced as coming, and StoriesOf gives it an empty list.
    if (own.empty()) {
        cell.Find<Widget>("Texture").color = Color(0.5f, 0.5f, 0.5f, 1);
        cell.Find<Picture>("Texture").material = Material(Material::Kind::Grey);
        cell.Find("ComingSoon").SetActive(true);
        cell.Find<Label>("ComingSoon").SetText(Message::CharaCommingSoon);
    }
    // One main story with the flag is enough for the badge.
    const bool isAllFree = std::ranges::any_of(own, [](const Row<MGstoryDto>& story) {
        return story->storyType == MGstoryDao::TYPE_MAIN && story->allStoryFreeFlag == 1;
    });
    cell.Find("FreeAnnounceLabel").SetActive(isAllFree);
    cell.Find<Label>("FreeAnnounceLabel/Label").SetText(Message::FreeAnnounceLabel);
    // The picture may arrive after the cell is gone, so the callback holds a Ref and tests it
    // before touching the cell.
    LazyLoadTexture::Show(cell.Find<Picture>("Texture"), dto.ImgUrl(), [cell = Ref(cell)](const TexturePtr& texture) {
        if (!cell) return;
        cell->Find("Loading").SetActive(false);
        // As high as laid out, as wide as its own proportions make it, short of its last edge of pixels.
        auto& picture = cell->Find<Picture>("Texture");
        if (texture && texture->OwnSize().y > 0) {
            const Vec2 own = texture->OwnSize();
            // With a laid-out height of 200, a texture of 300 by 400 gets a width of 200 * 300 /
            // 400 = 150. The check above keeps a texture without height from dividing by zero.
            picture.SetWidth(static_cast<int>(picture.Height() * own.x / own.y));
        }
        picture.uv = Rect{0, 0, 0.99f, 0.99f};
        cell->Find<TweenAlpha>("Texture").Restart();
        if (cell->Find("ComingSoon").IsActiveSelf()) cell->Find<TweenAlpha>("ComingSoon").Restart();
    });
    mCharaImgList.push_back(cell);
}

// Places the cells 110 apart around the current one and wraps those beyond half the ring's length
// to the other side. With five cells, index 0 current and no offset, half is 275: cells 0 to 4
// start at 0, 110, 220, 330 and 440, and the last two wrap to -220 and -110.
void TitleMainContainer::RepositionChara(float moveTotalX) {
    // The ring keeps the order the cells were made in; how near each is to the centre gives its depth.
    const std::vector<Ref<Node>>& ring = mCharaImgList;
    const float half = ring.size() * CHARA_CELL / 2;
    for (int n = 0; n < std::ssize(ring); ++n) {
        float x = (n - mCenterCharaIndex) * CHARA_CELL + moveTotalX;
        while (x > half) x -= 2 * half;
        while (x < -half) x += 2 * half;
        ring[n]->position = {x, 0};
    }
}

// Moves the target by one cell; way 1 brings in the next character, so the ring goes left. During
// a settle the target is pushed on instead of restarted, which lets quick taps add up. The double
// modulo keeps the index in range when going back: from 0 of 5, -1 gives 4. The current index
// stays as it is until FinishSettle.
void TitleMainContainer::Step(int way) {
    const int count = mMCharaDtoList.size();
    if (count < 2) return;
    if (mIsCentering) {
        mCenteringX -= way * CHARA_CELL;
    } else {
        mTotalX = 0;
        mCenteringX = -way * CHARA_CELL;
        mIsCentering = true;
    }
    mCenterCharaIndexTmp = ((mCenterCharaIndexTmp + way) % count + count) % count;
}

void TitleMainContainer::OnPressChara() {
    if (mMCharaDtoList.size() < 2) return;
    // A press during a settle lets the settle finish first, so that the cells and the offset agree.
    if (mIsCentering) FinishSettle();
    mIsDragChara = true;
    // The direction of the drag is still open; OnUpdate decides between turning the ring and
    // scrolling the page.
    mIsCheckScroll = true;
    const Vec2 pointer = Input::Pointer();
    mBeforeX = pointer.x;
    mBeforeY = pointer.y;
    mTotalY = 0;
    mTotalX = 0;
    // The area is cut off from its scroller while the drag may belong to the ring. Both ways out
    // of a drag, the release and the vertical case in OnUpdate, have to restore it.
    Find<TapArea>("CharaContainer").SetScroller(nullptr);
}

// Picks the cell less than half a cell from the middle and lets the ring settle on it. Example:
// from index 0 a drag of -80 leaves cell 1 at 30, so the target offset is -80 - 30 = -110 and the
// remaining 30 units are covered in OnUpdate.
void TitleMainContainer::OnReleaseChara() {
    if (!mIsDragChara) return;
    mIsDragChara = false;
    Find<TapArea>("CharaContainer").RestoreScroller();
    for (const Ref<Node>& cell : mCharaImgList) {
        if (std::abs(cell->position.x) >= CHARA_CELL / 2) continue;
        const int index = Text::ParseInt(cell->name);
        // A cell exactly in the middle needs no settle. That is also the case of a press that
        // never reached the deciding distance, since the ring has not moved then.
        if (cell->position.x != 0) {
            mCenterCharaIndexTmp = index;
            mCenteringX = mTotalX - cell->position.x;
            mIsCentering = true;
        } else {
            mCenterCharaIndexTmp = index;
            const bool changed = index != mCenterCharaIndex;
            mCenterCharaIndex = index;
            mTotalX = 0;
            RepositionChara(0);
            if (changed) ShowGstory(index);
        }
        return;
    }
}

void TitleMainContainer::OnUpdate() {
    if (mIsDragChara) {
        const Vec2 pointer = Input::Pointer();
        const float dx = (pointer.x - mBeforeX) * screenRate_;
        const float dy = (pointer.y - mBeforeY) * screenRate_;
        mBeforeX = pointer.x;
        mBeforeY = pointer.y;
        mTotalX += dx;
        if (mIsCheckScroll) {
            mTotalY += dy;
            // The sideways total is tested first, so it wins when both pass 10 units in the same
            // frame. Until one does, the ring stands still, but the total is kept and the ring
            // then catches up with the finger.
            if (std::abs(mTotalX) >= kDecide) {
                mIsCheckScroll = false;
            } else if (std::abs(mTotalY) >= kDecide) {
                // The page scrolls instead.
                mIsDragChara = false;
                mTotalX = 0;
                RepositionChara(0);
                Find<TapArea>("CharaContainer").RestoreScroller();
                return;
            } else {
                return;
            }
        }
        if (dx != 0) RepositionChara(mTotalX);
        return;
    }
    if (!mIsCentering) return;
    // Five cells, or 550 units, a second: about 9 units a frame at 60 frames a second.
    const float step = Clock::DeltaTime() * CHARA_CELL * kSettleSpeed;
    const float left = mCenteringX - mTotalX;
    // The last step lands on the target itself instead of passing it, which is what makes the
    // exact comparison below work.
    mTotalX = std::abs(left) <= step ? mCenteringX : mTotalX + (left > 0 ? step : -step);
    RepositionChara(mTotalX);
    if (mTotalX == mCenteringX) FinishSettle();
}

// Moves the origin to the new current cell. Changing the index and clearing the offset together
// leaves the cells where they are: index 0 with offset -110 looks the same as index 1 with offset
// 0. A full turn back to the same character does not reload the list.
void TitleMainContainer::FinishSettle() {
    const bool changed = mCenterCharaIndexTmp != mCenterCharaIndex;
    mCenterCharaIndex = mCenterCharaIndexTmp;
    mCenteringX = 0;
    mTotalX = 0;
    mIsCentering = false;
    RepositionChara(0);
    if (changed) ShowGstory(mCenterCharaIndex);
}

void TitleMainContainer::OnIntroductionButton() {
    if (mMCharaDtoList.empty()) return;
    const MCharaDto& chara = *mMCharaDtoList[mCenterCharaIndex];
    // Without a first picture there is nothing to show, so neither the popup nor the log entry is
    // made.
    if (chara.introductionImgUrl1.value_or("").empty()) return;
    CharaIntroductionPopup::Show(chara.IntroductionImgUrl1(), chara.IntroductionImgUrl2());
    StartTask(EventLogDao::DoEventLogAPI(EventLogDao::ACTION_POPUP_VIEW, ToString(SessionData::Get(SCENE_NAME)), "", "",
                                         Format("|title={0}|chara={1}|", titleId_, chara.charaId)));
}

void TitleMainContainer::ShowGstory(int charaIndex) {
    // The task waits while old rows are cleared. Stopping the earlier one keeps two characters'
    // stories from being added to the same list.
    mShowGstoryTask.Stop();
    mShowGstoryTask = StartTask(ShowGstoryTask(charaIndex));
}

Rows<MGstoryDto> TitleMainContainer::StoriesOf(int titleId, int charaId) {
    const MGstoryDao& stories = MGstoryDao::Singleton();
    const Rows<MGstoryDto> common = stories.GetDtoListTitleChara(titleId, 0);
    const Rows<MGstoryDto> own = stories.GetDtoListTitleChara(titleId, charaId);
    // Title-wide stories are not listed on their own for a character that has none.
    if (own.empty()) return {};
    const auto sortOf = MasterDao::mGenreDao.GetGenreSortMap();
    const auto sort = [&](const MGstoryDto& story) {
        const auto found = sortOf.find(story.genreId);
        // A genre without a sort number counts as 0.
        return found == sortOf.end() ? 0 : found->second;
    };
    // A title-wide prologue goes only with the characters that have a story in its genre.
    std::vector<std::pair<int, Row<MGstoryDto>>> grouped;
    for (const Row<MGstoryDto>& story : common) {
        const bool isPrologue =
            story->storyType == MGstoryDao::TYPE_PROLOGUE || story->storyType == MGstoryDao::TYPE_JSON_PROLOGUE;
        const bool genreShared =
            std::ranges::any_of(own, [&](const Row<MGstoryDto>& each) { return each->genreId == story->genreId; });
        if (isPrologue && !genreShared) continue;
        grouped.emplace_back(sort(*story), story);
    }
    // Own stories go in after the title-wide ones, so with equal sort numbers the stable sort
    // keeps the title-wide ones first. Title-wide A with 2, own B with 1 and own C with 2 come out
    // as B, A, C.
    for (const Row<MGstoryDto>& story : own) grouped.emplace_back(sort(*story), story);
    // Groups follow their sort numbers, each in master order.
    std::ranges::stable_sort(grouped, {}, &std::pair<int, Row<MGstoryDto>>::first);
    Rows<MGstoryDto> list;
    for (auto& [sortNumber, story] : grouped) list.push_back(story);
    return list;
}

Task TitleMainContainer::ShowGstoryTask(int charaIndex) {
    const MCharaDto& chara = *mMCharaDtoList.at(charaIndex);
    Find<Label>("StoryHeader/CharaName").SetText(chara.name.value_or(""));
    Find<Label>("CharaContainer/CharaButton/Name").SetText(chara.name.value_or(""));
    Find<Label>("CharaContainer/Count").SetText(std::to_string(charaIndex + 1));
    Find<Label>("CharaContainer/CountMax").SetText("/" + std::to_string(mMCharaDtoList.size()));
    co_await ClearRows();

    mMGstoryDtoList = StoriesOf(titleId_, chara.charaId);
    const std::vector<StoryRow> rows = RowsOf(mMGstoryDtoList);
    for (const StoryRow& row : rows) CreateStory(row.index, *mMGstoryDtoList[row.index], row.number, row.hasBadge);
    // The notice is for a refine tab that hides all of a character's stories. A character with no
    // stories at all leaves it blank.
    Find<Label>("Empty").SetText(!rows.empty() || mMGstoryDtoList.empty() ? "" : Message::NotExistStory);
    ShowRows(false);
}

std::vector<TitleMainContainer::StoryRow> TitleMainContainer::RowsOf(const Rows<MGstoryDto>& stories) const {
    std::vector<StoryRow> rows;
    for (int index = 0, numbered = 0; index < std::ssize(stories); ++index) {
        const MGstoryDto& story = *stories[index];
        // Counted before the filter. For story numbers 1, 2, 1, 1 with the third row hidden, the
        // badges left show 1 and 3.
        if (story.number == 1) ++numbered;
        if (IsRefinedIn(story)) rows.push_back({index, numbered, story.number == 1});
    }
    return rows;
}

void TitleMainChara::Describe(Binder<TitleMainChara>&) {}

void TitleMainChara::OnStart() {
    // Read once, so the notice must be set before the cell starts.
    isCommingSoon = Find("ComingSoon").IsActiveSelf();
    ChangePosition();
}

void TitleMainChara::OnUpdate() {
    const Vec2 now = GetNode().position;
    const Vec2 gap = now - beforePosition;
    // Compares the squared distance, so a cell that has moved less than 0.00001 units skips the
    // work.
    if (gap.x * gap.x + gap.y * gap.y >= 1e-10f) ChangePosition();
}

void TitleMainChara::ChangePosition() {
    beforePosition = GetNode().position;
    const float a = std::abs(beforePosition.x);
    Node& texture = Find("Texture");
    Node& badge = Find("FreeAnnounceLabel");
    if (a < CHARA_CELL) {
        // Falls from 1 in the middle to 0 one cell away. At 55 units it is 0.5, which gives the
        // picture a scale of 0.95 and the badge 0.85.
        const float s = (CHARA_CELL - a) / CHARA_CELL;
        texture.scale = Vec2(0.9f + 0.1f * s, 0.9f + 0.1f * s);
        badge.scale = Vec2(0.7f + 0.3f * s, 0.7f + 0.3f * s);
        badge.Get<Widget>().color.a = 0.7f + 0.3f * s;
    } else {
        texture.scale = Vec2(0.9f, 0.9f);
        badge.scale = Vec2(0.7f, 0.7f);
    }
    // Nearer cells are drawn over farther ones, each cell's notice over its own picture.
    const auto [pictureDepth, noticeDepth] = a < 55    ? std::pair(21, 22)
                                             : a < 165 ? std::pair(11, 12)
                                             : a < 275 ? std::pair(8, 9)
                                                       : std::pair(6, 7);
    texture.Get<Picture>().depth = pictureDepth;
    Find<Label>("ComingSoon").depth = noticeDepth;
    // Darkens with distance: about 0.57 one cell away and 0.34 two cells away.
    const float grey = 0.8f - a / 480;
    // Within half a cell of the middle the picture goes to full white, except for a character
    // still to come, which keeps the tint it had.
    if (a >= 55) {
        texture.Get<Widget>().color = Color(grey, grey, grey, 1);
    } else if (!isCommingSoon) {
        texture.Get<Widget>().color = Color(1, 1, 1, 1);
    }
}
