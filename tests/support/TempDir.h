#pragma once
// The one way tests get a folder of their own. It is made fresh under the system temp folder
// and removed with the object, unless the test that made it failed: then it stays, and its path
// is printed, so what the test left behind can be looked at.
#include <filesystem>
#include <string>
#include <string_view>

namespace testsupport {

class TempDir {
 public:
  explicit TempDir(std::string_view prefix = "nf-test");
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& Path() const { return _path; }
  std::filesystem::path operator/(const std::filesystem::path& rel) const { return _path / rel; }
  std::string String() const { return _path.string(); }

 private:
  std::filesystem::path _path;
};

// A folder for the test that is running now (screenshots, logs), made on first use and removed
// when that test ends — kept, like a TempDir, when it failed.
const std::filesystem::path& CurrentTestDir();

}  // namespace testsupport
