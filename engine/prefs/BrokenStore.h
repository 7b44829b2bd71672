#pragma once
// Moving an SQLite store that is not one out of the way, so a fresh store can take its name.
// Used by the preferences store and by other SQLite stores built on the engine.
#include <string>
#include <string_view>

namespace engine {

// Renames `path` to "<path>.broken-YYYYmmdd-HHMMSS" (a number is added when that name is
// taken; nothing is ever overwritten), with the journal files SQLite keeps beside it. On
// failure returns false and sets *error; the file is then left where it was. Problems with the
// journal files are logged as warnings prefixed with `logTag` and a colon.
bool MoveStoreAside(const std::string& path, std::string_view logTag, std::string* aside,
                    std::string* error);

}  // namespace engine
