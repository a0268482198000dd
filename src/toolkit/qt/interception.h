#pragma once

// Where something other than the user may answer the file dialogs and take
// the message boxes: a test, through the toolkit's test library. The
// program itself installs nothing here, and the user meets every dialog.

#include <optional>
#include <string>

namespace tk::detail {

struct DialogAnswer {
  bool chosen;
  std::string path;
  int filterIndex;
};

enum class BoxKind { Error, Message };

struct Interception {
  // The answer for the file dialog about to come up; none lets it come up.
  std::optional<DialogAnswer> (*answerDialog)();
  // Whether the box was taken here, not to be shown.
  bool (*takeBox)(BoxKind kind, const std::string& caption, const std::string& text);
  // The answer to the question about to come up; none lets it come up.
  std::optional<bool> (*answerQuestion)(const std::string& caption, const std::string& text);
};

// Installs the interception, or removes it with nullptr.
void Intercept(const Interception* interception);
const Interception* CurrentInterception();

}  // namespace tk::detail
