/*
 * Runs a story as a dialogue of lines: Run shows the event, then prompts, reads and handles one
 * line at a time until input ends or the player quits. Answers come from PlaySession; this code
 * wraps them to the width and converts them on the way out. A resize only sets a flag in the
 * signal handler, and the redrawing happens in ReadLine, between reads. The flag and the signal
 * setup belong to the whole process, so one play at a time may follow resizes.
 */
#include "cli/terminal_play.h"

#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "cli/play_session.h"
#include "cli/text_wrap.h"
#include "files/file_error.h"
#include "files/state_file.h"
#include "toolkit/error_text.h"

namespace talevorn::cli {
namespace {

constexpr int kDefaultWidth = 80;
constexpr int kOptionIndent = 5;  // "  1. "

// The handler may do no more than set this flag. WaitForInput tests it and ShowResized clears it.
volatile std::sig_atomic_t resized = 0;

void NoteResize(int) { resized = 1; }

// SIGWINCH, while play lasts: blocked except while waiting for input, so
// that a resize is taken between two reads, never inside one.
class ResizeSignal {
 public:
  ResizeSignal() {
    struct sigaction action {};
    action.sa_handler = NoteResize;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGWINCH, &action, &previous_);
    sigset_t resize;
    sigemptyset(&resize);
    sigaddset(&resize, SIGWINCH);
    ::sigprocmask(SIG_BLOCK, &resize, &outside_);
    // Starts from the mask found on entry and only lets SIGWINCH through, so other signals the
    // caller had blocked stay blocked during the wait.
    waiting_ = outside_;
    sigdelset(&waiting_, SIGWINCH);
  }
  // The mask goes back before the handler does, so if the old mask lets SIGWINCH through, a resize
  // still pending lands in NoteResize and not in the previous handler.
  ~ResizeSignal() {
    ::sigprocmask(SIG_SETMASK, &outside_, nullptr);
    ::sigaction(SIGWINCH, &previous_, nullptr);
  }
  ResizeSignal(const ResizeSignal&) = delete;
  ResizeSignal& operator=(const ResizeSignal&) = delete;

  // Waits until fd can be read (or has ended). False when a resize came first.
  bool WaitForInput(int fd) const {
    pollfd input{.fd = fd, .events = POLLIN, .revents = 0};
    // ppoll swaps the mask and starts waiting in one step, so a resize that arrived while SIGWINCH
    // was blocked interrupts this call and is not missed. An interruption by another signal leaves
    // the flag at 0 and the wait resumes.
    while (::ppoll(&input, 1, nullptr, &waiting_) < 0) {
      if (errno != EINTR) return true;  // the read that follows reports it
      if (resized != 0) return false;
    }
    return true;
  }

 private:
  struct sigaction previous_ {};
  sigset_t outside_{};
  sigset_t waiting_{};
};

std::string Trimmed(const std::string& line) {
  const std::size_t first = line.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  // For "  2 \r" both searches find index 2, so the length is 2 - 2 + 1 = 1 and "2" remains.
  return line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
}

// The terminal's side of play: lines in, the session's views and answers
// out, wrapped to the width and in the terminal's character set.
class TerminalPlay {
 public:
  explicit TerminalPlay(const Terminal& terminal) : t_(terminal), session_(terminal.game, terminal.from), width_(terminal.width) {
    // The signal is taken over only when there is a descriptor to wait on; otherwise ReadLine
    // reads without waiting for resizes.
    if (t_.followsResizes && t_.inFd >= 0) resizes_.emplace();
  }

  void Run() {
    const std::string caption = session_.Caption();
    if (!caption.empty()) t_.out << Story(PrintableText(caption, false)) << '\n';
    Show();
    std::string line;
    // The comma puts the prompt before each read, while the result of ReadLine alone decides
    // whether the loop goes on.
    while (Prompt("> "), ReadLine(line)) {
      if (!Handle(Trimmed(line))) break;
    }
    t_.out.flush();
  }

 private:
  std::string Story(std::string_view bytes) const { return t_.text.story(bytes); }
  void Say(const std::string& utf8) { t_.out << t_.text.own(utf8) << '\n'; }

  void Prompt(const char* utf8) {
    // Only the pointer is kept, so the text must outlive the wait, as a string literal does.
    prompt_ = utf8;
    if (!t_.interactive) return;
    t_.out << t_.text.own(utf8);
    t_.out.flush();
  }

  // As std::getline, but no longer than kMaxInputLine. A resize while it
  // waits shows the event again; what was typed stays with the terminal.
  bool ReadLine(std::string& line) {
    line.clear();
    std::streambuf& in = *t_.in.rdbuf();
    // Bytes already in the stream's buffer are used up before waiting, because ppoll sees only the
    // descriptor and would block although a typed line is at hand.
    for (;;) {
      while (resizes_ && in.in_avail() <= 0 && !resizes_->WaitForInput(t_.inFd)) ShowResized();
      const int c = in.sbumpc();
      if (c == std::char_traits<char>::eof()) {
        t_.in.setstate(std::ios::eofbit);
        // A last line without a newline still counts; the end is reported only when nothing was
        // read.
        return !line.empty();
      }
      if (c == '\n') return true;
      // Exactly kMaxInputLine bytes followed by a newline are accepted. One byte more throws out
      // of Run, since the handlers here catch only FileError.
      if (line.size() == kMaxInputLine) {
        throw std::length_error("Za długi wiersz wejścia: ponad " + std::to_string(kMaxInputLine) + " bajtów");
      }
      line += static_cast<char>(c);
    }
  }

  void ShowResized() {
    // Left set, the flag would make the next interruption by any signal look like a resize.
    resized = 0;
    width_ = ResizedTerminalWidth(width_);
    Show();
    if (t_.interactive && prompt_ != nullptr) t_.out << t_.text.own(prompt_);
    t_.out.flush();
  }

  void Show() {
    const PlaySession::View view = session_.Show();
    t_.out << '\n';
    const std::string text = PrintableText(view.text, true);
    for (std::string_view line : WrapText(text, width_)) t_.out << Story(line) << '\n';
    for (std::size_t i = 0; i < view.options.size(); ++i) {
      if (i == 0) t_.out << '\n';
      ShowOption(static_cast<int>(i) + 1, view.options[i]);
    }
    t_.out << '\n';
    const std::vector<std::string> keys =
        session_.Saving() ? std::vector<std::string>{"[r] Restart", "[o] Otwórz", "[s] Zapisz", "[q] Koniec"}
                          : std::vector<std::string>{"[r] Restart", "[q] Koniec"};
    for (const std::string& line : WrapItems(keys, width_)) t_.out << t_.text.own(line) << '\n';
  }

  void ShowOption(int number, std::string_view caption) {
    const std::string indent(kOptionIndent, ' ');
    const std::string printable = PrintableText(caption, false);
    const auto lines = WrapText(printable, width_ - kOptionIndent);
    // An option with an empty caption still gets its numbered line, so the number stays visible to
    // choose.
    t_.out << "  " << number << ". " << (lines.empty() ? "" : Story(lines[0])) << '\n';
    for (std::size_t i = 1; i < lines.size(); ++i) t_.out << indent << Story(lines[i]) << '\n';
  }

  // False when play ends.
  bool Handle(const std::string& line) {
    if (line.empty()) return true;
    // The cast matters: isdigit and tolower are undefined for negative char values, which bytes
    // outside ASCII can be.
    if (std::isdigit(static_cast<unsigned char>(line[0]))) {
      Choose(line);
      return true;
    }
    const char command = static_cast<char>(std::tolower(static_cast<unsigned char>(line[0])));
    const std::string rest = Trimmed(line.substr(1));
    if (command == 'q' && rest.empty()) return false;
    if (command == 'r' && rest.empty()) {
      session_.Restart();
      Show();
      return true;
    }
    // No blank is needed after the letter: "s las" and "slas" both save to "las". In a story
    // without saving, both letters end in the hint.
    if (session_.Saving() && (command == 's' || command == 'o')) {
      std::string path = rest;
      if (path.empty()) {
        Prompt("Plik stanu gry: ");
        // Input that ends at the file name prompt ends play too.
        if (!ReadLine(path)) return false;
        path = Trimmed(path);
        if (path.empty()) return true;  // as a cancelled dialog
      }
      if (command == 's') {
        Save(path);
      } else {
        Load(path);
      }
      return true;
    }
    Hint();
    return true;
  }

  void Choose(const std::string& line) {
    int number = 0;
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), number);
    // "2x" parses as 2 but leaves the x, so it counts as not offered and brings the hint. Stays
    // prints nothing.
    const PlaySession::Choice choice = error == std::errc() && end == line.data() + line.size()
                                           ? session_.Choose(number)
                                           : PlaySession::Choice::NotOffered;
    if (choice == PlaySession::Choice::NotOffered) Hint();
    if (choice == PlaySession::Choice::Moves) Show();
  }

  void Save(const std::string& path) {
    try {
      // A FileError is shown and play continues with the next prompt.
      if (session_.Save(path) == PlaySession::Saved::OverTheGame) {
        Say("To jest plik tej gry: zapisz stan w innym pliku.");
      } else {
        Say("Stan gry zapisany.");
      }
    } catch (const FileError& failure) {
      ShowFailure(failure);
    }
  }

  void Load(const std::string& path) {
    try {
      if (session_.Load(path) == PlaySession::Loaded::Done) {
        Show();
      } else {
        Say(kRefusedStateFile);
      }
    } catch (const FileError& failure) {
      ShowFailure(failure);
    }
  }

  void ShowFailure(const FileError& failure) {
    t_.out << Story(tk::WithFinalStop(failure.what())) << '\n';
  }

  void Hint() {
    const int count = session_.OfferedCount();
    std::string choices;
    // With three options and saving allowed the line reads "Wpisz numer opcji 1–3 albo polecenie:
    // r, o, s, q."; with none offered only the commands are named.
    if (count == 1) choices = "numer opcji 1 albo ";
    if (count > 1) choices = "numer opcji 1–" + std::to_string(count) + " albo ";
    Say("Wpisz " + choices + (session_.Saving() ? "polecenie: r, o, s, q." : "polecenie: r, q."));
  }

  // Held by reference, so the Terminal must outlive the play.
  const Terminal& t_;
  PlaySession session_;
  std::optional<ResizeSignal> resizes_;
  int width_;
  const char* prompt_ = nullptr;  // the last one shown, shown again after a resize
};

}  // namespace

void PlayStory(const Terminal& terminal) { TerminalPlay(terminal).Run(); }

// COLUMNS is not consulted here, as the environment value would not follow the window. If the
// terminal reports no width, the old one stays.
int ResizedTerminalWidth(int width) {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
  return width;
}

int TerminalWidth() {
  // COLUMNS wins if it is wholly a positive number: "100" gives 100, while "0" or "80x" falls
  // through to the terminal's own size, then to the default.
  if (const char* columns = std::getenv("COLUMNS")) {
    int width = 0;
    const std::string_view text(columns);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), width);
    if (error == std::errc() && end == text.data() + text.size() && width > 0) return width;
  }
  winsize size{};
  if (isatty(STDOUT_FILENO) && ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) {
    return size.ws_col;
  }
  return kDefaultWidth;
}

}  // namespace talevorn::cli
