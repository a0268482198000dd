#pragma once

// Waiting in the GUI tests: always for a condition, with a time limit that
// fails the test with a message; never for a fixed time.

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <string>

namespace tk_test {

// Long enough for a loaded machine; reached only when something is wrong.
inline constexpr int kLimitMs = 20000;

// Lets events happen until `condition` holds. After the limit it fails the
// test, naming `what`, and returns false.
bool WaitFor(const std::function<bool()>& condition, const std::string& what, int limitMs = kLimitMs);

// Waits until the window is the application's active window.
bool WaitUntilActive(const QWidget* window);

// Handles every event already queued (posted events and those the window
// system queued), without waiting for any to come: afterwards, whatever the
// program was asked to do has been done, or will not be.
void Settle();

// Acts on the next modal dialog, from inside its own event loop, once it is
// shown and the active window (or on the next pop-up menu once it is
// shown). A dialog that does not come up within the limit fails the test;
// one that `act` leaves up is closed after the limit, with a failure, so
// that the test ends.
class OnNextModal {
 public:
  enum class Kind { Dialog, PopUp };
  explicit OnNextModal(std::function<void(QWidget& dialog)> act, Kind kind = Kind::Dialog, int limitMs = kLimitMs);
  OnNextModal(const OnNextModal&) = delete;
  OnNextModal& operator=(const OnNextModal&) = delete;

  // Whether the dialog came up and was acted on.
  bool Acted() const { return acted_; }

 private:
  void Poll();
  QWidget* Shown() const;

  std::function<void(QWidget&)> act_;
  Kind kind_;
  int limitMs_;
  bool acted_ = false;
  QElapsedTimer clock_;
  QTimer poll_;
};

}  // namespace tk_test
