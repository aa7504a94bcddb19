// Whole-file reads take regular files below a limit and refuse the rest at
// once, without reading them.
#include "platform/engine/file_read.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace hp {
namespace {

namespace fs = std::filesystem;

// Builds one file of every kind in a scratch folder of its own, then reads each through
// read_regular_file with a limit and checks the result. The constructor makes the folder and the
// destructor removes it, so a test leaves nothing behind. A table pairs each file with a limit and
// the expected error text.
class FileRead : public ::testing::Test {
  protected:
    FileRead() {
        std::string tmpl = "/tmp/hp_file_read.XXXXXX";
        // mkdtemp overwrites the X's in place, so it needs a writable buffer.
        dir_ = mkdtemp(tmpl.data());
    }
    ~FileRead() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_F(FileRead, TakesRegularFilesUpToTheLimitOnly) {
    std::ofstream(dir_ / "ten") << "0123456789";
    std::ofstream(dir_ / "empty").close();
    std::ofstream(dir_ / "sparse").close();
    fs::resize_file(dir_ / "sparse", 5ull << 30);  // 5 GB that are never read
    fs::create_directory(dir_ / "folder");
    ASSERT_EQ(mkfifo((dir_ / "pipe").c_str(), 0600), 0);  // no writer: a read would wait
    fs::create_symlink("/dev/zero", dir_ / "zero.json");
    struct Case {
        fs::path file;
        std::uintmax_t limit;
        const char* error;  // empty: read
    };
    // The limit itself still passes: ten bytes are read at 10 and refused at 9.
    const Case cases[] = {
        {dir_ / "ten", 10, ""},
        {dir_ / "empty", 10, ""},
        {dir_ / "ten", 9, "the file's 10 bytes is more than the limit of 9 bytes"},
        {dir_ / "sparse", kMaxSceneFileBytes, "the file's 5 GB is more than the limit of 64 MB"},
        {dir_ / "folder", 10, "not a regular file (a folder)"},
        {dir_ / "pipe", 10, "not a regular file (a pipe)"},
        {dir_ / "zero.json", 10, "not a regular file (a character device)"},
        {dir_ / "missing", 10, "cannot open the file: No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.filename().string());
        const FileText r = read_regular_file(c.file, c.limit);
        // An empty expected text is found in every string, so for files that should be read the
        // next check decides.
        EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
        EXPECT_EQ(r.ok(), *c.error == '\0');
        if (r.ok()) {
            EXPECT_EQ(r.text.size(), fs::file_size(c.file));
        }
    }
    EXPECT_EQ(read_regular_file(dir_ / "ten", 10).text, "0123456789");
}

}  // namespace
}  // namespace hp
