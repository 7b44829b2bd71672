#pragma once
// Which keys and mouse buttons press each named button, kept in the data folder as
// bindings.json: {"Forward": ["W", "Up"], "Fire": ["MouseLeft"], ...}. Key names are the
// window's ("W", "Up", "Space", "Left Shift"); mouse buttons are "MouseLeft", "MouseRight" and
// "MouseMiddle". An action given as [] has no keys.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kit {

class KeyBindings {
 public:
  static constexpr std::size_t kMaxFileBytes = 64 * 1024;
  static constexpr std::size_t kMaxNameBytes = 32;

  // The buttons that can be bound, in file order.
  static const std::vector<std::string>& Actions();
  static KeyBindings Defaults();
  // DataPath()/bindings.json.
  static std::string DefaultPath();

  // An absent file is written with the defaults. A file that cannot be read or is not a JSON
  // object of lists gives the defaults with a warning and is left as it is; an entry that is
  // not a list of key names keeps that action's default, with a warning. Unknown actions are
  // skipped and unknown key names never press anything: one summary warning each, however
  // many there are; one more when no action is left with a key.
  static KeyBindings Load(const std::string& path);
  // Written whole to a side file first, so a crash never leaves half a file.
  bool Save(const std::string& path) const;

  const std::vector<std::string>& KeysFor(std::string_view action) const;
  // Unknown actions are ignored.
  void Set(std::string_view action, std::vector<std::string> keys);
  std::string ToJson() const;

  // Mouse button number (0 left, 1 right, 2 middle) for a mouse name, else -1.
  static int MouseButtonOf(std::string_view name);
  // A name the window reports for a key ("W", "Left Shift", "Keypad 0"), or a mouse name.
  static bool IsKeyName(std::string_view name);

 private:
  std::map<std::string, std::vector<std::string>, std::less<>> _keys;
};

}  // namespace kit
