#pragma once
// Text made safe for a URL's query, the way web forms send it: letters, digits and "-_.*" stay,
// a blank becomes "+", every other byte (UTF-8 included) becomes %XX in capitals.
#include <string>
#include <string_view>

namespace engine {

std::string EscapeURL(std::string_view text);

}  // namespace engine
