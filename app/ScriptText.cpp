/*
 * Turns the bytes of a script file into numbered command lines, and supplies the strict number
 * parsers and quoting helpers for their arguments and messages. ReadScriptFile fetches the whole
 * text under a size limit; ParseScript then cuts it into lines, drops blank and comment lines, and
 * collects errors instead of stopping at the first bad line. No state is kept between calls.
 */
#include "app/ScriptText.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace app {
namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr std::string_view kBlanks = " \t\r\v\f";

// Counts errors past the limit but does not store them: 12 bad lines give errorCount 12 and 10
// messages, so ok() stays right.
void AddError(ParsedScript& out, int line, std::string message) {
  ++out.errorCount;
  if (out.errors.size() < ParsedScript::kMaxErrors)
    out.errors.push_back({line, std::move(message)});
}

ScriptLine SplitLine(std::string_view raw, int number) {
  ScriptLine line;
  line.number = number;
  std::size_t pos = 0;
  while (true) {
    const std::size_t start = raw.find_first_not_of(kBlanks, pos);
    if (start == std::string_view::npos) break;
    // Two words are already taken, so start is at the second argument. For "type Name a  b" rest
    // becomes "a  b"; blanks at the end of the line stay in it too.
    if (line.words.size() == 2) line.rest = std::string(raw.substr(start));
    const std::size_t end = std::min(raw.find_first_of(kBlanks, start), raw.size());
    line.words.emplace_back(raw.substr(start, end - start));
    pos = end;
  }
  return line;
}

std::string Bytes(std::size_t n) { return std::to_string(n) + " bytes"; }

}  // namespace

ParsedScript ParseScript(std::string_view text,
                         const std::function<bool(std::string_view)>& isVerb) {
  ParsedScript out;
  if (text.size() > kMaxScriptBytes) {
    AddError(out, 0,
             "the script is " + Bytes(text.size()) + ", more than " + Bytes(kMaxScriptBytes));
    return out;
  }
  if (text.substr(0, kBom.size()) == kBom) text.remove_prefix(kBom.size());
  int number = 0;
  while (!text.empty()) {
    ++number;
    const std::size_t eol = text.find('\n');
    std::string_view raw = text.substr(0, eol);
    text.remove_prefix(eol == std::string_view::npos ? text.size() : eol + 1);
    // The CR must go before splitting: it counts as a blank between words, but rest runs to the
    // end of raw and would keep it.
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    if (raw.size() > kMaxScriptLineBytes) {
      AddError(out, number,
               "the line is " + Bytes(raw.size()) + ", more than " + Bytes(kMaxScriptLineBytes));
      continue;
    }
    ScriptLine line = SplitLine(raw, number);
    // Only a '#' that opens the first word makes a comment; in "click #a" it is part of the
    // argument.
    if (line.words.empty() || line.words[0][0] == '#') continue;
    // An empty isVerb lets every verb through.
    if (isVerb && !isVerb(line.words[0])) {
      AddError(out, number, "unknown command " + QuoteScriptText(line.words[0]));
      continue;
    }
    out.lines.push_back(std::move(line));
  }
  return out;
}

bool ReadScriptFile(const std::string& path, std::string* text, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = "cannot read script " + path + ": " + why;
    return false;
  };
  // Non-blocking, so opening a FIFO nobody writes to returns at once and is refused below.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return fail(std::strerror(errno));
  struct Closer {
    int fd;
    ~Closer() { close(fd); }
  } closer{fd};
  struct stat st {};
  if (fstat(fd, &st) != 0) return fail(std::strerror(errno));
  if (!S_ISREG(st.st_mode)) return fail("not a regular file");
  if (static_cast<std::uintmax_t>(st.st_size) > kMaxScriptBytes)
    return fail("it is " + Bytes(static_cast<std::size_t>(st.st_size)) + ", more than " +
                Bytes(kMaxScriptBytes));
  // One byte more than allowed tells a file that grew since fstat from one that fits.
  std::string buffer(kMaxScriptBytes + 1, '\0');
  std::size_t used = 0;
  // read may return fewer bytes than asked for, so the loop goes on until end of file or a full
  // buffer.
  while (used < buffer.size()) {
    const ssize_t n = read(fd, buffer.data() + used, buffer.size() - used);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return fail(std::strerror(errno));
    if (n == 0) break;
    used += static_cast<std::size_t>(n);
  }
  if (used > kMaxScriptBytes) return fail("it is more than " + Bytes(kMaxScriptBytes));
  buffer.resize(used);
  *text = std::move(buffer);
  return true;
}

std::optional<double> ParseScriptNumber(std::string_view text, double min, double max) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::general);
  // from_chars stops at the first character it cannot use, so "2s" leaves ptr before end and is
  // refused. It does accept "inf" and "nan", hence the isfinite test.
  if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
  if (value < min || value > max) return std::nullopt;
  return value;
}

std::optional<int> ParseScriptInt(std::string_view text, int min, int max) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  if (value < min || value > max) return std::nullopt;
  return value;
}

std::string CutScriptText(std::string_view text) {
  std::size_t keep = text.size();
  if (keep > kMaxQuotedBytes) {
    // text[keep] is the first byte dropped. If a three-byte character fills bytes 199 to 201, byte
    // 200 is a continuation byte, so keep falls to 199 and the whole character goes.
    keep = kMaxQuotedBytes;
    // Back to the start of a UTF-8 character (continuation bytes are 10xxxxxx).
    while (keep > 0 && (static_cast<unsigned char>(text[keep]) & 0xC0) == 0x80) --keep;
  }
  std::string out;
  out.reserve(keep + 3);
  for (char c : text.substr(0, keep)) {
    const auto u = static_cast<unsigned char>(c);
    out += (u < 0x20 || u == 0x7f) ? '?' : c;
  }
  if (keep < text.size()) out += "...";
  return out;
}

std::string QuoteScriptText(std::string_view text) { return "'" + CutScriptText(text) + "'"; }

}  // namespace app
