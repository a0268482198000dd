// play on a real terminal (a pseudo-terminal): a resize shows the current
// event again wrapped to the new width, the command keys included, and what
// the user had typed before it is still read.

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "cli_run.h"

namespace talevorn::cli_test {
namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kLimit = std::chrono::seconds(20);

// talevorn-cli play on the terminal side of a pseudo-terminal.
class OnATerminal {
 public:
  OnATerminal(const std::string& game, unsigned short columns) {
    winsize size{.ws_row = 24, .ws_col = columns, .ws_xpixel = 0, .ws_ypixel = 0};
    pid_ = ::forkpty(&master_, nullptr, nullptr, &size);
    if (pid_ == 0) {
      char* argv[] = {const_cast<char*>(TALEVORN_CLI), const_cast<char*>("play"), const_cast<char*>(game.c_str()),
                      nullptr};
      char* envp[] = {const_cast<char*>("LC_ALL=C.UTF-8"), const_cast<char*>("TERM=dumb"), nullptr};
      ::execve(TALEVORN_CLI, argv, envp);
      ::_exit(127);
    }
  }
  ~OnATerminal() {
    if (pid_ > 0 && !ended_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0) ::close(master_);
  }

  bool Started() const { return pid_ > 0 && master_ >= 0; }

  // Reads the program's output until it holds `text` after everything
  // awaited before; false when the limit passes first.
  bool AwaitOutput(const std::string& text) {
    const auto deadline = Clock::now() + kLimit;
    for (;;) {
      if (const std::size_t at = output_.find(text, seen_); at != std::string::npos) {
        seen_ = at + text.size();
        return true;
      }
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      if (left <= 0) return false;
      pollfd out{.fd = master_, .events = POLLIN, .revents = 0};
      if (::poll(&out, 1, static_cast<int>(left)) <= 0) continue;
      char buffer[4096];
      const ssize_t got = ::read(master_, buffer, sizeof buffer);
      if (got <= 0) return false;  // the program has gone
      for (ssize_t i = 0; i < got; ++i) {
        if (buffer[i] != '\r') output_ += buffer[i];  // the terminal's CR LF as LF
      }
    }
  }

  void Type(const std::string& keys) { ASSERT_EQ(::write(master_, keys.data(), keys.size()), ssize_t(keys.size())); }

  // The window's new size, as a terminal emulator sets it; the system sends
  // SIGWINCH to the program.
  void Resize(unsigned short columns) {
    winsize size{.ws_row = 24, .ws_col = columns, .ws_xpixel = 0, .ws_ypixel = 0};
    ASSERT_EQ(::ioctl(master_, TIOCSWINSZ, &size), 0);
  }

  // The exit status once it has ended within the limit; -1 otherwise.
  int Ended() {
    const auto deadline = Clock::now() + kLimit;
    int status = 0;
    while (::waitpid(pid_, &status, WNOHANG) == 0) {
      if (Clock::now() > deadline) return -1;
      // Reading keeps the terminal's buffer from filling up while it ends.
      pollfd out{.fd = master_, .events = POLLIN, .revents = 0};
      if (::poll(&out, 1, 50) > 0) {
        char buffer[4096];
        if (::read(master_, buffer, sizeof buffer) < 0) continue;
      }
    }
    ended_ = true;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  const std::string& Output() const { return output_; }

 private:
  pid_t pid_ = -1;
  int master_ = -1;
  bool ended_ = false;
  std::string output_;
  std::size_t seen_ = 0;
};

TEST(CliPlayResize, ShowsTheEventAgainWrappedToTheNewWidthKeepingWhatWasTyped) {
  const std::string dir = FreshDir();
  const std::string game = dir + "/sala.gra";
  WriteGame(game, {.events = {{1, "Ala ma kota a kot ma Ale i jeszcze psa oraz rybki w akwarium.",
                               {{"Dalej", 0, 0, 0, 0, 2}}},
                              {2, "Druga sala z bardzo wysokim sufitem i oknami.", {}}},
                   .stateSaving = true});
  OnATerminal terminal(game, 80);
  ASSERT_TRUE(terminal.Started());
  ASSERT_TRUE(terminal.AwaitOutput(
      "\nAla ma kota a kot ma Ale i jeszcze psa oraz rybki w akwarium.\n\n  1. Dalej\n\n"
      "[r] Restart  [o] Otwórz  [s] Zapisz  [q] Koniec\n> "))
      << "at 80 columns:\n" << terminal.Output();

  terminal.Type("1");  // the choice typed, not yet entered
  ASSERT_TRUE(terminal.AwaitOutput("1")) << "the terminal's echo:\n" << terminal.Output();
  terminal.Resize(30);
  ASSERT_TRUE(terminal.AwaitOutput(
      "\nAla ma kota a kot ma Ale i\njeszcze psa oraz rybki w\nakwarium.\n\n  1. Dalej\n\n"
      "[r] Restart  [o] Otwórz\n[s] Zapisz  [q] Koniec\n> "))
      << "after the resize to 30 columns:\n" << terminal.Output();

  terminal.Type("\n");
  ASSERT_TRUE(terminal.AwaitOutput("\nDruga sala z bardzo wysokim\nsufitem i oknami.\n\n"
                                   "[r] Restart  [o] Otwórz\n[s] Zapisz  [q] Koniec\n> "))
      << "the choice typed before the resize leads on, at the new width:\n" << terminal.Output();
  terminal.Type("q\n");
  EXPECT_EQ(terminal.Ended(), 0);
}

}  // namespace
}  // namespace talevorn::cli_test
