// How a chat's line says what it is: "speech", (a thought), <stamp.png>, or else narration.
#pragma once

#include <string>

enum class ChatLineKind { Speech, InnerVoice, Stamp, Narration };

/// The marks may stand anywhere in the message; of several kinds the first above holds.
ChatLineKind KindOfChatLine(const std::string& message);
/// Without those marks.
std::string RemoveKakko(std::string text);
