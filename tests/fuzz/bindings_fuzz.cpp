// The bindings file as a player (or a broken editor) may leave it: whatever it holds, loading
// gives usable bindings, and what is saved from them loads back the same.
#include <cstdint>
#include <fstream>
#include <string>

#include "kit/touch/KeyBindings.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

using fuzzsupport::Check;

void CheckUsable(const kit::KeyBindings& b) {
  for (const auto& action : kit::KeyBindings::Actions())
    for (const auto& key : b.KeysFor(action))
      Check(!key.empty() && key.size() <= kit::KeyBindings::kMaxNameBytes,
            "every bound key name is non-empty and short");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzsupport::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = (fuzzsupport::ScratchDir() / "bindings.json").string();
  const std::string copy = (fuzzsupport::ScratchDir() / "saved" / "bindings.json").string();
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<long>(size));

  const kit::KeyBindings loaded = kit::KeyBindings::Load(path);
  CheckUsable(loaded);
  Check(loaded.Save(copy), "loaded bindings can be saved");
  const kit::KeyBindings again = kit::KeyBindings::Load(copy);
  for (const auto& action : kit::KeyBindings::Actions())
    Check(again.KeysFor(action) == loaded.KeysFor(action), "saved bindings load back the same");
  Check(again.ToJson() == loaded.ToJson(), "saved bindings write the same file");

  fuzzsupport::ClearScratch();
  return 0;
}
