// What the home's check of the reader tells of the room's messages: the message story waiting from the character in
// the room, and on a birthday the members' birthday messages, the reader's own or a character's. Only the richer world
// keeps the characters' birthdays (`birthday` "MM-dd" in catalogue/myroom.json).
#include "sample/server/core/Feature.h"
#include "sample/server/features/Birthdays.h"
#include "sample/server/features/MyRoom.h"
#include "sample/server/features/Passes.h"

void AddMyRoomMessages(const Call& call, Field home) {
    Field info = home["compel_message_info"];
    const View rooms = call.catalogue.File("myroom");
    const int current = call.reader["myroom"]["current"].Int();
    int waiting = 0, hisBirthday = 0;
    const Day today = DayOf(call.now);
    const bool isMember = IsPassMember(call);
    for (View person : rooms["characters"].Items()) {
        const int id = person["id"].Int();
        if (id == current && MyRoomIsOpen(call)) waiting = RoomWaitingMessage(call, person);
        // A year's birthday message has an id of its own, which the room remembers once shown.
        if (call.isRichWorld && isMember && hisBirthday == 0 && IsRoomCharaOpen(call, person) &&
            MonthDayOf(person["birthday"].Text()) == today.monthDay) {
            hisBirthday = id * 10000 + today.year;
        }
    }
    const bool isHers = isMember && IsReadersBirthday(call);
    info["your_birthday_flag"] = isHers ? 1 : 0;
    info["your_birthday_id"] = isHers ? today.year : 0;
    info["his_birthday_flag"] = hisBirthday != 0 ? 1 : 0;
    info["his_birthday_id"] = hisBirthday;
    info["normal_play_flag"] = waiting != 0 ? 1 : 0;
    info["normal_message_id"] = waiting;
}
