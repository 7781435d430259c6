// The ways into the reader's own corner from other features: account transfer, the album's pictures, movies and music,
// a title's album, the profile editor, the terms and the notification settings.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/core/Event.h"

class Node;

/// The transfer form; `close` runs when it closes.
void OpenTransfer(Action close = {});
/// The choice of how to transfer the account, which may hand over to the form; `close` runs when the choice closes.
void OpenTransferChoice(Action close);
/// Whether the transfer form is open.
bool IsTransferOpen();
/// The address of a take-over that was sent and never confirmed; empty when there is none.
std::string UnconfirmedTransferMail();
/// Forgets that take-over, for a reader who will not make it.
void ForgetUnconfirmedTransfer();

/// A still at its address; `isSaveable` offers to save it into the pictures folder.
void OpenStill(std::string url, bool isSaveable, Action close = {});
/// Plays a movie, fetching it into the folder of that name first.
void OpenMovie(const std::string& url, const std::string& folder, Action close = {});
/// Plays music that is kept on the device; `isRoomMusic` looks for it among the room's.
void OpenMusic(const std::string& url, bool isRoomMusic, Action close = {});
/// A title's album; gives the popup, for an opener that watches whether it is still open.
Node& OpenTitleAlbum(int titleId);

/// The profile editor, filled from these. `saved` hears what was saved; `close` runs when the editor closes;
/// `iconExchanged` once an icon was bought from its list, which closes it. `isChoosingIcon` opens it at the icons.
void OpenProfileEditor(std::string introduction, int privateFlag, int imageId, bool isChoosingIcon,
                       std::function<void(std::string introduction, int privateFlag, int imageId)> saved = {},
                       Action close = {}, Action iconExchanged = {});

/// Whether the profile editor is open.
bool IsProfileEditorOpen();

/// What the open profile editor holds beside the reader's names.
struct ProfileDraft {
    int imageId = 0;
    std::string introduction;
    int privateFlag = 0;
};
/// The open profile editor's picture, introduction and private flag; none while no editor is open.
std::optional<ProfileDraft> OpenProfileDraft();

/// The terms of use.
void OpenTerms();
/// The privacy policy.
void OpenPrivacyPolicy();

/// The notification settings; `close` runs when they close.
void OpenNotificationSettings(Action close = {});
/// Only the guide to the system's notification settings; `back` runs once the reader is back from them.
void OpenNotificationGuide(Action back);
