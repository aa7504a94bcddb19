#pragma once

#include <string>

namespace hp::content_check {

// One problem the content check found: where (the file, the object path from
// the file's root objects, empty for a file as a whole) and what.
struct Finding {
    std::string file;
    std::string path;
    std::string what;
};

// "FILE: PATH: WHAT", or "FILE: WHAT" without a path.
inline std::string line_of(const Finding& f) {
    return f.file + ": " + (f.path.empty() ? std::string() : f.path + ": ") + f.what;
}

}  // namespace hp::content_check
