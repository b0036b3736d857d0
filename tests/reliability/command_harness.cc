/*
 * Drives the two commands and inspects what they leave behind, for the reliability tests. Click
 * builds a fresh RecordingWindow and TForm1 on every call but uses the caller's ModuleState, so
 * state carries from click to click while the window's record does not. Snapshot and
 * TemporaryFiles read the folder tree afterwards. InChild runs a body in a forked process and
 * brings its string back through a pipe.
 */
#include "tests/reliability/command_harness.h"

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "app/form1.h"
#include "centre/centre_texts.h"
#include "script/script_texts.h"

namespace vodosbor::testing {

std::string Click(Command command, const std::string& folder, const std::string& name,
                  ModuleState& state, std::function<void(std::string_view)> on_caption) {
  RecordingWindow window(folder, name);
  window.on_caption = std::move(on_caption);
  TForm1 form(window, state);
  // Only kScriptBuilder goes to Click1; any other command goes to Click2.
  if (command == Command::kScriptBuilder) form.Click1();
  else form.Click2();
  return window.Shown();
}

Tree Snapshot(const std::string& folder) {
  Tree tree;
  // Keys are paths relative to the folder, and the map keeps them sorted, so two snapshots compare
  // entry by entry.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    std::string relative = std::filesystem::relative(entry.path(), folder).string();
    if (entry.is_directory()) {
      tree[relative] = "<folder>";
    } else {
      std::ifstream in(entry.path(), std::ios::binary);
      tree[relative] = std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
  }
  return tree;
}

std::string TemporaryFiles(const Tree& tree) {
  std::string names;
  for (const auto& [path, bytes] : tree) {
    // Only the file name is checked for the ".vodosbor-" prefix, so such a file is found at any
    // depth.
    if (std::filesystem::path(path).filename().string().starts_with(".vodosbor-")) names += path + " ";
  }
  return names;
}

MemoryFolder::MemoryFolder()
    : ScratchFolder(access("/dev/shm", W_OK) == 0 ? "/dev/shm"
                                                  : std::filesystem::temp_directory_path().string()) {}

std::string InChild(const std::function<std::string()>& body) {
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) throw std::runtime_error("pipe failed");
  pid_t child = fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) {
    close(pipe_ends[0]);
    std::string result;
    try {
      result = body();
    } catch (const std::exception& e) {
      result = std::string("child threw: ") + e.what();
    }
    const char* data = result.data();
    size_t left = result.size();
    while (left > 0) {
      ssize_t written = write(pipe_ends[1], data, left);
      if (written <= 0) break;
      data += written;
      left -= static_cast<size_t>(written);
    }
    // _exit skips atexit handlers and stdio flushing, so the child's copy of the parent's state is
    // never flushed or torn down a second time.
    _exit(0);
  }
  // The parent closes its write end so that read returns 0 once the child has closed its own.
  close(pipe_ends[1]);
  std::string result;
  char block[4096];
  for (ssize_t count; (count = read(pipe_ends[0], block, sizeof block)) > 0;) {
    result.append(block, static_cast<size_t>(count));
  }
  close(pipe_ends[0]);
  int status = 0;
  waitpid(child, &status, 0);
  // A crash or a non-zero exit marks the result, even when part of it was read.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) result += " [child ended abnormally]";
  return result;
}

std::string ScriptCreatedText(const std::string& stem) { return texts::ScriptCreated(stem); }
std::string CentreCreatedText(const std::string& stem) { return texts::CentreCreated(stem); }

}  // namespace vodosbor::testing
