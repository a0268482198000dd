#include "cli_run.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <iconv.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace talevorn::cli_test {
namespace {

// The running test's own folder under the system temp folder, made when it
// first needs one and removed when it ends; empty meanwhile.
std::string testFolder;

std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

CliRun RunCli(const std::vector<std::string>& args, const std::string& input,
              const std::vector<std::string>& env) {
  const std::string dir = FreshDir();
  const std::string inPath = dir + "/stdin", outPath = dir + "/stdout", errPath = dir + "/stderr";
  WriteBytes(inPath, input);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, inPath.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  std::vector<std::string> argv{TALEVORN_CLI};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<std::string> envp = env;
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, TALEVORN_CLI, &actions, nullptr, Pointers(argv).data(),
                                  Pointers(envp).data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) throw std::runtime_error("cannot start " TALEVORN_CLI);
  int wstatus = 0;
  waitpid(pid, &wstatus, 0);
  CliRun run;
  run.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
  run.out = ReadBytes(outPath);
  run.err = ReadBytes(errPath);
  return run;
}

std::string FreshDir() {
  if (testFolder.empty()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "talevorn-cli-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed for " + pattern);
    testFolder = pattern;
  }
  static int serial = 0;
  const std::filesystem::path dir = std::filesystem::path(testFolder) / std::to_string(++serial);
  std::filesystem::create_directory(dir);
  return dir.string();
}

void RemoveTestFolder() {
  if (testFolder.empty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(testFolder, ignored);
  testFolder.clear();
}

std::string ReadBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << bytes;
}

bool Exists(const std::string& path) { return std::filesystem::exists(path); }

namespace {

std::string Converted(const std::string& text, const char* from, const char* to) {
  iconv_t cd = iconv_open(to, from);
  std::string out(text.size() * 3, '\0');
  char* in = const_cast<char*>(text.data());
  char* dst = out.data();
  std::size_t inLeft = text.size(), outLeft = out.size();
  const std::size_t done = iconv(cd, &in, &inLeft, &dst, &outLeft);
  iconv_close(cd);
  if (done == static_cast<std::size_t>(-1)) throw std::runtime_error("not convertible: " + text);
  out.resize(out.size() - outLeft);
  return out;
}

}  // namespace

std::string Ansi(const std::string& utf8) { return Converted(utf8, "UTF-8", "WINDOWS-1250"); }

std::string Utf8(const std::string& ansi) { return Converted(ansi, "WINDOWS-1250", "UTF-8"); }

}  // namespace talevorn::cli_test
