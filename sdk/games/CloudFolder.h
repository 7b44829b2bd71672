#pragma once
// The folder the local games service keeps its one database in, outside the device's data
// folder: two data folders on one cloud are two devices of one player, and a cloud folder that
// a file-sync tool shares between machines carries the progress across.
#include <string>

namespace sdk::cloudfolder {

// $XDG_DATA_HOME/ninefronts-cloud, else $HOME/.local/share/ninefronts-cloud.
std::string DefaultPath();
// The desktop user's login name; "Player" when the system has none to give.
std::string LoginName();
// "" when the folder is there (or can be made) and can be written; otherwise why not, in
// words for a log line. Touches nothing on disk.
std::string WhyUnreachable(const std::string& path);
// Makes the folder and its parents; "" or why it could not.
std::string Create(const std::string& path);

}  // namespace sdk::cloudfolder
