#include "files/story_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "files/file_error.h"
#include "files/number_chars.h"
#include "files/os_failure.h"

namespace talevorn {
namespace {

constexpr char kCr = '\r';
constexpr char kLf = '\n';
constexpr char kCtrlZ = '\x1a';
constexpr int kHighestBlank = 0x20;  // number reads skip 0x00..0x20 and stop at them
constexpr std::size_t kMaxNumberChars = 32;
// Files are read in pieces small enough to stay in the processor's cache,
// and written out in larger ones, so that a save takes few system calls.
constexpr std::size_t kReadPiece = std::size_t{1} << 16;
constexpr std::size_t kWriteBuffer = std::size_t{1} << 20;
// Keeps a temporary file's name within the file system's limit of 255.
constexpr std::size_t kMaxNameKept = 200;
constexpr int kMaxLinkHops = 40;

enum class Mode { Closed, Reading, Writing };

struct Handle {
  Mode mode = Mode::Closed;
  int fd = -1;
  // An existing destination, held open and locked until the new file replaces it.
  int destinationFd = -1;
  // The path whose folder decides between "File not found" and "Invalid filename".
  std::string path;
  // Writing: where the finished file goes, and the file being written there
  // (empty when the destination is written in place).
  std::string destination;
  std::string temporary;
  // Reading: the piece of the file being parsed, size bytes from pos on.
  // Writing: the size bytes held back.
  std::unique_ptr<char[]> buffer;
  std::size_t size = 0;
  std::size_t pos = 0;
  bool endOfData = false;
};

Handle StoryFile;

void CloseFd(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

void Discard() noexcept {
  CloseFd(StoryFile.fd);
  CloseFd(StoryFile.destinationFd);
  if (!StoryFile.temporary.empty()) ::unlink(StoryFile.temporary.c_str());
  StoryFile.temporary.clear();
  StoryFile.mode = Mode::Closed;
  StoryFile.size = 0;
  StoryFile.pos = 0;
  StoryFile.endOfData = false;
}

// Every failure closes the file (and removes an unfinished one) before it is reported.
[[noreturn]] void Abandon(int err) {
  const std::string path = StoryFile.path;
  Discard();
  ThrowOsFailure(err, path);
}

void RequireMode(Mode mode) {
  if (StoryFile.mode != mode) {
    throw std::logic_error(mode == Mode::Reading ? "StoryFile is not open for reading"
                                                 : "StoryFile is not open for writing");
  }
}

int OpenFd(const std::string& path, int flags, mode_t mode = 0) {
  int fd;
  do {
    fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NOCTTY, mode);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

// Another program that honours locks is refused at once rather than waited
// for. A file system without lock support still gets its file read or written.
void Lock(int fd, int how) {
  if (::flock(fd, how | LOCK_NB) != 0 && errno == EWOULDBLOCK) Abandon(errno);
}

// ---- reading ----

bool Refill() {
  if (StoryFile.endOfData) return false;
  ssize_t n;
  do {
    n = ::read(StoryFile.fd, StoryFile.buffer.get(), kReadPiece);
  } while (n < 0 && errno == EINTR);
  if (n < 0) Abandon(errno);
  const char* data = StoryFile.buffer.get();
  if (const void* ctrlZ = std::memchr(data, kCtrlZ, static_cast<std::size_t>(n))) {
    n = static_cast<const char*>(ctrlZ) - data;
    StoryFile.endOfData = true;
  } else if (n == 0) {
    StoryFile.endOfData = true;
  }
  StoryFile.size = static_cast<std::size_t>(n);
  StoryFile.pos = 0;
  return n > 0;
}

// The next byte, or -1 at the end of data.
int Peek() {
  if (StoryFile.pos == StoryFile.size && !Refill()) return -1;
  return static_cast<unsigned char>(StoryFile.buffer[StoryFile.pos]);
}

// The bytes from the position up to the next CR or the end of the piece in
// memory; the position moves past them and past the CR. True if a CR ended them.
bool TakeUntilCr(std::string_view& piece) {
  const char* start = StoryFile.buffer.get() + StoryFile.pos;
  const std::size_t left = StoryFile.size - StoryFile.pos;
  if (const void* cr = std::memchr(start, kCr, left)) {
    piece = std::string_view(start, static_cast<std::size_t>(static_cast<const char*>(cr) - start));
    StoryFile.pos += piece.size() + 1;
    return true;
  }
  piece = std::string_view(start, left);
  StoryFile.pos = StoryFile.size;
  return false;
}

void SkipLfAfterCr() {
  if (Peek() == kLf) ++StoryFile.pos;
}

void SkipToNextLine() {
  if (StoryFile.pos < StoryFile.size && StoryFile.buffer[StoryFile.pos] == kCr) {
    ++StoryFile.pos;
    SkipLfAfterCr();
    return;
  }
  std::string_view piece;
  bool ended = TakeUntilCr(piece);
  while (!ended && Refill()) ended = TakeUntilCr(piece);
  if (ended) SkipLfAfterCr();
}

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= kHighestBlank; }

// The common case read straight from the piece in memory: blanks, then up to
// ten decimal digits, with or without "-", and the byte after them. Anything
// else leaves the position after the blanks for the general reading.
bool NumberInPiece(std::int32_t& number) {
  constexpr std::ptrdiff_t kMaxPlainDigits = 10;
  const char* buffer = StoryFile.buffer.get();
  const char* p = buffer + StoryFile.pos;
  const char* end = buffer + StoryFile.size;
  while (p < end && IsBlank(*p)) ++p;
  StoryFile.pos = static_cast<std::size_t>(p - buffer);
  const bool negative = p < end && *p == '-';
  if (negative) ++p;
  const char* digits = p;
  std::uint64_t value = 0;
  const int count = end - p >= 8 ? EightByteDigits(p, value) : 8;
  if (count < 8) {
    p += count;
  } else {
    while (p < end && p - digits < kMaxPlainDigits && static_cast<unsigned char>(*p - '0') <= 9) {
      value = value * 10 + static_cast<std::uint64_t>(*p - '0');
      ++p;
    }
  }
  if (p == digits || p == end || !IsBlank(*p) || value > MagnitudeLimit(negative)) return false;
  StoryFile.pos = static_cast<std::size_t>(p - buffer);
  number = Signed(value, negative);
  return true;
}

// ---- writing ----

void WriteOut(const char* data, std::size_t left) {
  while (left > 0) {
    const ssize_t n = ::write(StoryFile.fd, data, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      Abandon(errno);
    }
    data += n;
    left -= static_cast<std::size_t>(n);
  }
}

void Flush() {
  WriteOut(StoryFile.buffer.get(), StoryFile.size);
  StoryFile.size = 0;
}

// Holds bytes back until the buffer is full; a text longer than the buffer goes out at once.
void Put(std::string_view bytes) {
  if (bytes.size() > kWriteBuffer - StoryFile.size) {
    Flush();
    if (bytes.size() > kWriteBuffer) {
      WriteOut(bytes.data(), bytes.size());
      return;
    }
  }
  std::memcpy(StoryFile.buffer.get() + StoryFile.size, bytes.data(), bytes.size());
  StoryFile.size += bytes.size();
}

bool BreaksLine(std::string_view text) {
  // Written so that the compiler checks many bytes at a time.
  std::uint8_t found = 0;
  for (const char c : text) found |= static_cast<std::uint8_t>((c == kCr) | (c == kCtrlZ));
  return found != 0;
}

void AllocateBuffer() {
  static_assert(kWriteBuffer >= kReadPiece);
  if (!StoryFile.buffer) StoryFile.buffer = std::make_unique_for_overwrite<char[]>(kWriteBuffer);
}

std::string FolderPrefixOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// A symbolic link is saved through: the file it names is replaced, the link stays.
std::string FollowLinks(std::string path) {
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    char target[PATH_MAX];
    const ssize_t n = ::readlink(path.c_str(), target, sizeof target);
    if (n < 0) return path;
    const std::string_view link(target, static_cast<std::size_t>(n));
    path = link.starts_with('/') ? std::string(link) : FolderPrefixOf(path) + std::string(link);
  }
  Abandon(ELOOP);
}

// The new file is made beside the destination, so that the rename that puts
// it in place stays within one file system.
void CreateTemporary(const struct stat* replaced) {
  static unsigned serial = 0;
  const std::string& destination = StoryFile.destination;
  const std::string folder = FolderPrefixOf(destination);
  const std::string name = destination.substr(folder.size(), kMaxNameKept);
  for (;;) {
    std::string candidate = folder + "." + name + "." + std::to_string(::getpid()) + "-" +
                            std::to_string(++serial) + ".tmp";
    StoryFile.fd = OpenFd(candidate, O_WRONLY | O_CREAT | O_EXCL, 0666);
    if (StoryFile.fd >= 0) {
      StoryFile.temporary = std::move(candidate);
      break;
    }
    if (errno != EEXIST) Abandon(errno);
  }
  if (replaced != nullptr) {
    // The owner can be kept only by a privileged saver; otherwise the saver owns the new file.
    if (replaced->st_uid != ::geteuid() || replaced->st_gid != ::getegid()) {
      [[maybe_unused]] const int ignored = ::fchown(StoryFile.fd, replaced->st_uid, replaced->st_gid);
    }
    if (::fchmod(StoryFile.fd, replaced->st_mode & 07777) != 0) Abandon(errno);
  }
}

}  // namespace

void OpenForReading(const std::string& path) {
  Discard();
  StoryFile.path = path;
  StoryFile.fd = OpenFd(path, O_RDONLY);
  if (StoryFile.fd < 0) Abandon(errno);
  struct stat st {};
  if (::fstat(StoryFile.fd, &st) != 0) Abandon(errno);
  if (S_ISDIR(st.st_mode)) Abandon(EISDIR);
  // A device such as /dev/zero never ends, and a read would wait on it for
  // ever: only a regular file is read.
  if (!S_ISREG(st.st_mode)) Abandon(EACCES);
  Lock(StoryFile.fd, LOCK_SH);
  AllocateBuffer();
  StoryFile.mode = Mode::Reading;
}

void CreateForWriting(const std::string& path) {
  Discard();
  StoryFile.path = path;
  StoryFile.destination = FollowLinks(path);
  StoryFile.path = StoryFile.destination;
  struct stat st {};
  const bool exists = ::stat(StoryFile.destination.c_str(), &st) == 0;
  if (!exists && errno != ENOENT) Abandon(errno);
  if (exists && S_ISDIR(st.st_mode)) Abandon(EISDIR);
  if (exists && !S_ISREG(st.st_mode)) {
    // A device or a FIFO cannot be replaced by another file; it is written in place.
    StoryFile.fd = OpenFd(StoryFile.destination, O_WRONLY | O_TRUNC);
    if (StoryFile.fd < 0) Abandon(errno);
    Lock(StoryFile.fd, LOCK_EX);
  } else {
    if (exists) {
      // Opening the old file for writing, without emptying it, refuses a
      // file that may not be written before anything else happens.
      StoryFile.destinationFd = OpenFd(StoryFile.destination, O_WRONLY);
      if (StoryFile.destinationFd < 0) Abandon(errno);
      Lock(StoryFile.destinationFd, LOCK_EX);
    }
    CreateTemporary(exists ? &st : nullptr);
  }
  AllocateBuffer();
  StoryFile.mode = Mode::Writing;
}

void AppendOneLine(std::string& out, std::string_view text) {
  if (!BreaksLine(text)) {
    out.append(text);
    return;
  }
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != kCr && text[i] != kCtrlZ) continue;
    out.append(text.substr(start, i - start));
    out += ' ';
    if (text[i] == kCr && i + 1 < text.size() && text[i + 1] == kLf) ++i;
    start = i + 1;
  }
  out.append(text.substr(start));
}

void WriteTextLine(std::string_view text) {
  RequireMode(Mode::Writing);
  if (BreaksLine(text)) {
    std::string line;
    AppendOneLine(line, text);
    Put(line);
  } else {
    Put(text);
  }
  Put("\r\n");
}

void WriteNumberLine(std::int32_t number) {
  RequireMode(Mode::Writing);
  constexpr std::size_t kLongestNumberLine = 13;  // "-2147483648" CR LF
  if (kWriteBuffer - StoryFile.size < kLongestNumberLine) Flush();
  char* const start = StoryFile.buffer.get() + StoryFile.size;
  char* end = std::to_chars(start, start + kLongestNumberLine, number).ptr;
  *end++ = kCr;
  *end++ = kLf;
  StoryFile.size += static_cast<std::size_t>(end - start);
}

void ReadTextLineInto(std::string& text) {
  RequireMode(Mode::Reading);
  std::string_view piece;
  bool ended = TakeUntilCr(piece);
  if (ended) {
    text.assign(piece);
  } else {
    // The line runs on into the next pieces of the file.
    std::string line(piece);
    while (!ended && Refill()) {
      ended = TakeUntilCr(piece);
      line.append(piece);
    }
    text = std::move(line);
  }
  if (ended) SkipLfAfterCr();
}

std::string ReadTextLine() {
  std::string text;
  ReadTextLineInto(text);
  return text;
}

// The line as the writer leaves it, well inside the piece in memory: up to
// seven digits, with or without "-", right at the position and then CR LF.
// Every line of a file this program wrote takes this way, with one look at
// the position and one move of it.
bool WrittenNumberLine(std::int32_t& number) {
  constexpr std::size_t kLookAhead = 16;  // sign, eight bytes of digits, CR LF
  if (StoryFile.size - StoryFile.pos < kLookAhead) return false;
  const char* buffer = StoryFile.buffer.get();
  const char* p = buffer + StoryFile.pos;
  const bool negative = *p == '-';
  const char* digits = p + (negative ? 1 : 0);
  std::uint64_t value = 0;
  const int count = EightByteDigits(digits, value);
  const char* after = digits + count;
  if (count == 0 || count == 8 || after[0] != kCr || after[1] != kLf) return false;
  StoryFile.pos = static_cast<std::size_t>(after + 2 - buffer);
  number = Signed(value, negative);
  return true;
}

std::int32_t ReadNumberLine() {
  RequireMode(Mode::Reading);
  std::int32_t number = 0;
  if (WrittenNumberLine(number)) return number;
  if (!NumberInPiece(number)) {
    // Any other form, or blanks and digits that run on into the next piece.
    int c;
    while ((c = Peek()) >= 0 && c <= kHighestBlank) ++StoryFile.pos;
    if (c < 0) return 0;
    char chars[kMaxNumberChars];
    std::size_t length = 0;
    while (length < kMaxNumberChars && (c = Peek()) > kHighestBlank) {
      chars[length++] = static_cast<char>(c);
      ++StoryFile.pos;
    }
    if (!NumberValue(std::string_view(chars, length), number)) {
      Discard();
      throw FileError(kInvalidNumericInput);
    }
  }
  SkipToNextLine();
  return number;
}

void CloseStoryFile() {
  if (StoryFile.mode == Mode::Writing) {
    Flush();
    const bool replacing = !StoryFile.temporary.empty();
    if (replacing && ::fsync(StoryFile.fd) != 0) Abandon(errno);
    const int fd = StoryFile.fd;
    StoryFile.fd = -1;
    if (::close(fd) != 0 && errno != EINTR) Abandon(errno);
    if (replacing) {
      if (::rename(StoryFile.temporary.c_str(), StoryFile.destination.c_str()) != 0) Abandon(errno);
      StoryFile.temporary.clear();
    }
  }
  Discard();
}

StoryFileGuard::~StoryFileGuard() { Discard(); }

}  // namespace talevorn
