// Every name the window library gives a key is one the key bindings accept, so a file naming a
// real key is never reported as unknown.
#include <SDL.h>
#include <gtest/gtest.h>

#include "kit/touch/KeyBindings.h"

TEST(SdlKeyNames, EveryKeyTheWindowNamesIsAKnownKeyName) {
  int named = 0;
  for (int sc = 0; sc < SDL_NUM_SCANCODES; ++sc) {
    const char* name = SDL_GetScancodeName(static_cast<SDL_Scancode>(sc));
    if (name == nullptr || name[0] == '\0') continue;
    ++named;
    EXPECT_TRUE(kit::KeyBindings::IsKeyName(name)) << "scancode " << sc << " '" << name << "'";
  }
  EXPECT_GT(named, 100);
  // Keys that type a character are named by it (letters in upper case).
  for (SDL_Keycode key = SDLK_SPACE; key < SDLK_DELETE; ++key) {
    const char* name = SDL_GetKeyName(key);
    EXPECT_TRUE(kit::KeyBindings::IsKeyName(name)) << "key " << key << " '" << name << "'";
  }
  EXPECT_FALSE(kit::KeyBindings::IsKeyName("w"));
  EXPECT_FALSE(kit::KeyBindings::IsKeyName("Left shift"));
}
