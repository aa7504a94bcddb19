#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace hp::script {

struct RunnerOptions {
    std::filesystem::path content_dir;  // scene and template files shared by every script
    bool echo_log = false;              // print the engine log while running
};

struct FileResult {
    std::string file;
    int expectations = 0;
    int failures = 0;
    bool error = false;  // the file stopped early (load error, bad line, ...)
    bool passed() const { return !error && failures == 0; }
};

// Runs scenario scripts headless, each file in a fresh engine; failures go to
// `out` as "FILE:LINE: ..." lines for people.
class Runner {
  public:
    Runner(RunnerOptions options, std::ostream& out);
    FileResult run_file(const std::filesystem::path& file);
    // Runs every file (the next one runs after a failure); 0 when all passed.
    int run(std::span<const std::filesystem::path> files);

  private:
    RunnerOptions options_;
    std::ostream& out_;
};

}  // namespace hp::script
