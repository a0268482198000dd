// Linked with the program's own main: a start-up hook that, once the editor
// is up, acts as an author by a seeded script (TALEVORN_AUTHOR_SEED): it
// types into the event's text and the title, moves with the up-down, and
// uses "Nowy", "Otwórz" and "Zapisz" on project files in
// TALEVORN_AUTHOR_FILES. After each action it prints one line,
//   INDEX KIND MILLISECONDS HASH UNSAVED
// KIND "step" for what commits the page, "type" for typing; MILLISECONDS on
// the system's monotonic clock once the action is done; HASH that of the
// story as the author sees it (the tables with the event's text and the
// title as typed); UNSAVED 0 when a file of the author's holds it.
// TALEVORN_AUTHOR_MODE: "run" pauses between actions as the seed says,
// "dry" does not and ends after the last; "check" does nothing but print
// the hash of the story once the start-up has restored what it restores,
// and ends.

#include <QApplication>
#include <QMetaObject>
#include <QTimer>

#include <time.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "editor/editor_window.h"
#include "model/story.h"
#include "toolkit/testing/dialog_seam.h"
#include "toolkit/text.h"
#include "user_driver.h"

namespace {

using talevorn::Form1;

constexpr int kActions = 80;

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

long long NowMs() {
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

void Mix(std::uint64_t& hash, const std::string& bytes) {
  for (const unsigned char c : bytes) hash = (hash ^ c) * 1099511628211ULL;
  hash = (hash ^ 0xFF) * 1099511628211ULL;
}

// The story as the author sees it: what a save as a project would keep.
std::uint64_t StoryHash() {
  using namespace talevorn;
  std::uint64_t hash = 14695981039346656037ULL;
  for (std::int32_t e = 1; e <= kEventsStored; ++e) {
    std::string text = EventTexts(e, 0);
    if (e == CurrentEvent) text = tk::Ansi(tk::Utf8(Form1->Memo1.Text()));
    if (text.empty()) continue;
    Mix(hash, std::to_string(e));
    Mix(hash, text);
  }
  Mix(hash, Form1->Edit50.Text());
  return hash;
}

struct Author {
  std::mt19937 actions;
  std::mt19937 pauses;
  bool dry = false;
  std::string files;
  int index = 0;
  bool unsaved = false;
  bool typedSinceStep = false;

  void Print(const char* kind) {
    std::printf("%d %s %lld %016llx %d\n", index, kind, NowMs(), static_cast<unsigned long long>(StoryHash()),
                unsaved ? 1 : 0);
    std::fflush(stdout);
  }

  // A step: the page committed, so what was typed is now in the story.
  void Stepped(bool saved) {
    unsaved = saved ? false : unsaved || typedSinceStep;
    typedSinceStep = false;
    Print("step");
  }

  // Typing comes in bursts, some longer than the 2 s the journal may lag.
  int burst = 0;

  void Act() {
    int pick = static_cast<int>(actions() % 100);
    const std::string word = "slowo" + std::to_string(actions() % 1000) + " ";
    if (burst > 0) {
      --burst;
      pick = 0;
    } else if (pick < 40) {
      burst = static_cast<int>(actions() % 30);
    }
    if (pick < 55) {
      tk_test::Type(Form1->Memo1, word);
      typedSinceStep = unsaved = true;
      Print("type");
    } else if (pick < 60) {
      tk_test::Type(Form1->Edit50, "T");
      typedSinceStep = unsaved = true;
      Print("type");
    } else if (pick < 78) {
      tk_test::ClickUpArrow(Form1->UpDown1);
      Stepped(false);
    } else if (pick < 86) {
      // Below event 1 the arrow would move nothing and commit nothing.
      if (talevorn::CurrentEvent > 1) {
        tk_test::ClickDownArrow(Form1->UpDown1);
      } else {
        tk_test::ClickUpArrow(Form1->UpDown1);
      }
      Stepped(false);
    } else if (pick < 89) {
      tk_test::Click(Form1->Button1);  // "Nowy"
      Stepped(true);
    } else if (pick < 94) {
      // b.prj only once a save has made it.
      const bool saved = std::filesystem::exists(files + "/b.prj");
      tk::testing::AnswerNextDialog(files + (actions() % 2 == 0 && saved ? "/b.prj" : "/a.prj"), 1);
      tk_test::Click(Form1->Button2);  // "Otwórz"
      Stepped(true);
    } else {
      tk::testing::AnswerNextDialog(files + "/b.prj", 1);
      tk_test::Click(Form1->Button3);  // "Zapisz" as a project
      Stepped(true);
    }
  }

  void Next() {
    if (++index > kActions) {
      if (dry) QApplication::exit(0);
      return;
    }
    Act();
    QTimer::singleShot(dry ? 0 : static_cast<int>(pauses() % 250), [this] { Next(); });
  }
};

Author* author = nullptr;

void Begin() {
  const std::string mode = Env("TALEVORN_AUTHOR_MODE");
  if (mode == "check") {
    // What the start-up said, for a failure's message.
    for (const tk::testing::ShownBox& box : tk::testing::TakeShownBoxes()) {
      std::fprintf(stderr, "shown: %s\n", tk::Utf8(box.text).c_str());
    }
    std::printf("%016llx\n", static_cast<unsigned long long>(StoryHash()));
    std::fflush(stdout);
    std::_Exit(0);
  }
  const unsigned seed = static_cast<unsigned>(std::strtoul(Env("TALEVORN_AUTHOR_SEED").c_str(), nullptr, 10));
  author = new Author{std::mt19937(seed), std::mt19937(seed * 7919U + 1U), mode == "dry", Env("TALEVORN_AUTHOR_FILES")};
  author->Print("step");
  QTimer::singleShot(0, [] { author->Next(); });
}

void WhenTheEditorIsUp() {
  if (Form1 == nullptr || !Form1->Visible() || talevorn::FirstActivationFlag != 1 ||
      QApplication::activeModalWidget() != nullptr) {
    QTimer::singleShot(1, WhenTheEditorIsUp);
    return;
  }
  // What the start-up posted before the message loop began runs first.
  QMetaObject::invokeMethod(qApp, Begin, Qt::QueuedConnection);
}

void QueueTheAuthor() {
  // The restore question, should one come, is answered as Enter answers it;
  // when checking, a second one (two programs were killed) with "Nie".
  tk::testing::AnswerNextQuestion(true);
  if (Env("TALEVORN_AUTHOR_MODE") == "check") tk::testing::AnswerNextQuestion(false);
  // A message would wait for a click the script never gives.
  tk::testing::RecordBoxes(true);
  QTimer::singleShot(0, WhenTheEditorIsUp);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(QueueTheAuthor)
