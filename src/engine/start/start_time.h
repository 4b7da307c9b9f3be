#pragma once

namespace zephra::engine {

// The clock time (hours x 100 + minutes) the game starts: 1300 by day, 1900
// at night, an hour later per time zone of the home team west of the east;
// played from the scheduled-games window, a doubleheader's first night game
// starts an hour earlier and its second game three hours later.
int GameStartTime(bool autoPlayActive);

}  // namespace zephra::engine
