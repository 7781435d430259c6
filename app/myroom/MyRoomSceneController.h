// The character's room. The top call decides, once a visit, between the room and the entrance that offers the
// choice of a character (or the pass). In the room the reader taps him for a comment, his face and his voice; a
// scoring tap plays the heart and then sends the affection call, whose reply moves the meter, may level him up, and
// may start a break that counts down here. Around the room: his welcome story, the first-time hint, the entrance
// notices, the message stories he sends, the trial's notice line, the banners and the buttons to the other rooms.
//
// This is the frame: it starts the scene and hands each part its share. The parts are components beside it on the
// scene's screen, each in a file named for it: what greets the reader (`MyRoomEntrance`), the room's view and his
// comments (`MyRoomView`), the meter and the break (`MyRoomAffection`), the small buttons (`MyRoomButtons`); and his
// voice and the room's music (`MyRoomVoices`), which the frame holds.
//
//     StartTask(CommonSceneManager::LoadScene(SceneName::MyRoomScene));
#pragma once

#include <optional>
#include <string>

#include "app/core/scene/SceneName.h"
#include "app/myroom/MyRoomDao.h"
#include "app/myroom/MyRoomVoices.h"
#include "platform/core/Binder.h"
#include "platform/data/DateTime.h"

class MyRoomAffection;
class MyRoomButtons;
class MyRoomEntrance;
class MyRoomView;

class MyRoomSceneController : public Component {
public:
    static constexpr int DEFALT_FACE_TYPE = 1;
    static constexpr float commentTimeEn = 6;
    static constexpr int BREAK_PUSH_ID_BASE = 1000;
    static constexpr char GACHA_BUTTON_OBJECT_NAME[] = "FirstFreeGachaButtonEn";

    static void Describe(Binder<MyRoomSceneController>& bind);
    static MyRoomSceneController* Running();

    /// The address of his first picture with that face, or empty.
    static std::string getImgFaceType(int faceType);
    /// "HH:mm:ss" as a span; nothing for a text that is no time of a day.
    static std::optional<TimeSpan> ReadLimitTime(const std::string& text);
    /// The comment with the reader's names in it.
    static std::string FillNames(std::string comment);
    /// Whether the free play's mark is due: a server date newer than the one last seen.
    static bool IsFreeGachaNew(const std::string& serverDate, const std::string& seenDate);
    /// Leaves the room for another scene.
    static void Open(SceneName scene);

    MyRoomEntrance& Entrance() const;
    MyRoomView& View() const;
    MyRoomAffection& Affection() const;
    MyRoomButtons& Buttons() const;

    /// Set once the scene has started: the break's countdown and the meter move from then on.
    bool IsStarted() const { return isStarted_; }
    /// The room's own panel, the entrance's panel, and the room's head with his name, level, meter and break.
    Node& ScrollPanel() const { return *scrollPanel_; }
    Node& EntrancePanel() const { return *entrancePanel_; }
    Node& Info() const { return *info_; }
    /// His comment, whose audio source speaks it.
    Node& Comment() const { return *comment_; }

    int titleId = 0, charaId = 0;
    int liteFlag = 0;
    /// His voice and the room's music.
    MyRoomVoices voices{*this};

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Task StartRoom();

    Ref<Node> scrollPanel_, entrancePanel_, info_, comment_;
    bool isStarted_ = false;
};
