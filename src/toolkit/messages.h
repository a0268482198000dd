#pragma once

// How failures and the program's own message reach the user.

#include <functional>
#include <string>

namespace tk {

// The message dialog: modal, the application title as caption, no icon, one
// "OK" that is both default and cancel (Enter and Esc close it).
void ShowMessage(const std::string& ansi);

// A question with the buttons "Tak" and "Nie": modal, the application title
// as caption, the question icon; Enter answers "Tak", Esc and the close box
// "Nie". True for "Tak".
bool AskQuestion(const std::string& ansi);

// The error display: a modal message box with the error icon, one OK button,
// the application title as caption, and the message as WithFinalStop gives it.
void ShowErrorDisplay(const std::string& ansi);

// Runs a handler; an exception it throws ends it and goes to the error
// display, and nothing crosses into the message loop.
void Dispatch(const std::function<void()>& handler) noexcept;

}  // namespace tk
