// The room itself: his name, level and background, his picture with the face of what he says, and the comment that a
// tap on him brings, with his voice. A scoring tap plays the heart and leaves the rest to the affection part. A part of
// the room's scene.
#pragma once

#include <string>

#include "platform/core/Binder.h"

class MyRoomSceneController;
class Picture;

class MyRoomView : public Component {
public:
    static void Describe(Binder<MyRoomView>& bind);

    void SetInfo();
    void ChangeCharaImg(int faceType);
    void OnTapChara();
    void CommentDisplayTime(float time);
    void CommentFinish();

    bool isErase = false;
    bool isFirstCharaSet = false;
    int lastRandomComment = 0;
    bool isFirstRandomCommentFlag = true;

protected:
    void OnCreate() override;

private:
    MyRoomSceneController& Room() const;
    Task ShowPicture(Ref<Picture> picture, std::string url);
    Task ShowCharaImg(std::string url);
};
