/*
 * Decides whether a file failure is one a reader may end with, by pairing its code with the exact
 * text it must carry. RequireKnownFileError tries the table first, then any other positive code,
 * and leaves codes of 0 and below to the count refusal. The two Is functions let a check demand
 * one particular failure.
 */
#include "known_failures.h"

#include <string>
#include <string_view>

namespace talevorn::fuzz {
namespace {

struct KnownCode {
  int code;
  const char* message;
};

constexpr KnownCode kKnownCodes[] = {
    {kFileNotFound, "File not found"},
    {kInvalidFilename, "Invalid filename"},
    {kTooManyOpenFiles, "Too many open files"},
    {kFileAccessDenied, "File access denied"},
    {kReadBeyondEnd, "Read beyond end of file"},
    {kDiskFull, "Disk full"},
    {kInvalidNumericInput, "Invalid numeric input"},
};

// "Za dużo zdarzeń w pliku: N (najwyżej 10000)" in Windows-1250.
constexpr std::string_view kCountRefusalHead = "Za du\xBFo zdarze\xF1 w pliku: ";

std::string CountRefusalMessage(std::int32_t count) {
  // The literal is split after \xBF because the next letter, e, is a hexadecimal digit and would
  // be taken into the escape.
  return std::string(kCountRefusalHead) + std::to_string(count) + " (najwy\xBF" "ej 10000)";
}

}  // namespace

void RequireKnownFileError(const FileError& error) {
  const std::string message = error.what();
  for (const KnownCode& known : kKnownCodes) {
    if (error.code() == known.code) {
      // The system's EIO is 5 as well; it is shown as "I/O error 5".
      Require(message == known.message || message == "I/O error " + std::to_string(known.code),
              "a known failure code with another message");
      return;
    }
  }
  if (error.code() > 0) {
    Require(message == "I/O error " + std::to_string(error.code()), "an I/O failure without its \"I/O error N\"");
    return;
  }
  // The count is not known here, so the head alone is compared; IsCountRefusal compares the whole
  // message.
  Require(message.starts_with(kCountRefusalHead), "a failure with no code that is not the count refusal");
}

bool IsInvalidNumericInput(const FileError& error) {
  return error.code() == kInvalidNumericInput && std::string(error.what()) == "Invalid numeric input";
}

bool IsCountRefusal(const FileError& error, std::int32_t count) {
  return count > 10000 && error.what() == CountRefusalMessage(count);
}

}  // namespace talevorn::fuzz
