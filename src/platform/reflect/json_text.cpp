/*
 * Turns the text of a scene or template file into ordered JSON, and reports a failure to read or
 * parse it as a SceneError naming the file. Nesting depth is checked first, then the text is
 * parsed in the ordinary way. Only when that parse fails is the text read again, with a Locator
 * receiving the parser's events. It keeps one frame for each object or array still open, so the
 * frames left when parsing stops tell which object entry and key the error is in.
 */
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/engine/file_read.hpp"
#include "platform/reflect/scene_error.hpp"
#include "platform/reflect/scene_parse.hpp"

namespace hp {

namespace {

using ojson = nlohmann::ordered_json;

// Follows the parser through a document that failed to parse, to tell which
// object entry and key the error is in. Entries are the objects of an
// "objects" or "children" list; inside a component the key is "Type.field".
class Locator {
  public:
    bool null() { return value(); }
    bool boolean(bool) { return value(); }
    bool number_integer(ojson::number_integer_t) { return value(); }
    bool number_unsigned(ojson::number_unsigned_t) { return value(); }
    bool number_float(ojson::number_float_t, const ojson::string_t&) { return value(); }
    // Keys arrive through key(), so only values come here. A "name" that stands after the error is
    // never seen, and where() then shows the entry by its index.
    bool string(ojson::string_t& s) {
        if (!frames_.empty() && frames_.back().object) {
            Frame& f = frames_.back();
            if (f.key == "name") f.name = s;
            if (f.key == "type") f.type = s;
        }
        return value();
    }
    bool binary(ojson::binary_t&) { return value(); }
    bool start_object(std::size_t) {
        // Counts the object as an element of the array around it, so this must come before its own
        // frame is pushed.
        value();
        frames_.emplace_back();
        frames_.back().object = true;
        return true;
    }
    bool key(ojson::string_t& k) {
        frames_.back().key = k;
        return true;
    }
    bool end_object() {
        frames_.pop_back();
        return true;
    }
    bool start_array(std::size_t) {
        value();
        frames_.push_back(Frame{});
        return true;
    }
    bool end_array() {
        frames_.pop_back();
        return true;
    }
    // Returning false stops the parser without end events for what is still open, which leaves
    // frames_ as it was at the error.
    bool parse_error(std::size_t, const std::string&, const ojson::exception& e) {
        what_ = e.what();
        return false;
    }

    const std::string& what() const { return what_; }

    // Object path and key at the point the parser stopped.
    std::pair<std::string, std::string> where() const {
        std::string path;
        std::size_t entry = frames_.size();
        // An entry takes three frames: an object whose last key is "objects" or "children", the
        // list, and the entry itself, hence the start at 2. An error in the second child of
        // "Yard", before its name is read, gives "Yard/children[1]". `entry` ends at the innermost
        // one.
        for (std::size_t i = 2; i < frames_.size(); ++i) {
            const Frame& owner = frames_[i - 2];
            if (!frames_[i].object || frames_[i - 1].object || !owner.object) continue;
            if (owner.key != "objects" && owner.key != "children") continue;
            std::string part = frames_[i].name.empty()
                                   ? owner.key + "[" + std::to_string(frames_[i - 1].index) + "]"
                                   : frames_[i].name;
            path += (path.empty() ? "" : "/") + part;
            entry = i;
        }
        if (entry == frames_.size()) return {"", frames_.empty() ? "" : frames_.front().key};
        const Frame& e = frames_[entry];
        std::string key = e.key;
        // A component lies two frames below its entry: the list, then the object. With type "Door"
        // and last key "speed" the key is "Door.speed"; if no type was read yet, it is
        // "components[0].speed".
        if (e.key == "components" && entry + 2 < frames_.size() && frames_[entry + 2].object) {
            const Frame& c = frames_[entry + 2];
            std::string slot = c.type.empty()
                                   ? "components[" + std::to_string(frames_[entry + 1].index) + "]"
                                   : c.type;
            key = c.key.empty() || c.key == "type" ? slot : slot + "." + c.key;
        } else if (e.key == "overrides" && entry + 1 < frames_.size() &&
                   frames_[entry + 1].object && !frames_[entry + 1].key.empty()) {
            key = frames_[entry + 1].key;
        }
        return {path, key};
    }

  private:
    struct Frame {
        bool object = false;
        std::string key;                   // objects: the last key read
        std::size_t count = 0, index = 0;  // arrays: elements begun, the current one
        std::string name;                  // objects: their "name" and "type" strings
        std::string type;
    };
    // Only array elements are counted: the first gets index 0 and leaves count at 1.
    bool value() {
        if (!frames_.empty() && !frames_.back().object)
            frames_.back().index = frames_.back().count++;
        return true;
    }
    std::vector<Frame> frames_;
    std::string what_;
};

// The parser's own message without its "[json.exception...] " prefix.
std::string plain_message(const std::string& what) {
    auto close = what.find("] ");
    return what.starts_with("[json.") && close != std::string::npos ? what.substr(close + 2) : what;
}

// Throws at the first bracket beyond kMaxJsonDepth, before any JSON value is built. Brackets
// inside strings do not count, and escapes are followed so that \" does not end a string.
// Unbalanced brackets are left for the parser to report.
void check_depth(std::string_view text, const std::filesystem::path& file) {
    int depth = 0;
    bool in_string = false, escaped = false;
    for (char c : text) {
        if (in_string) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                in_string = false;
        } else if (c == '"') {
            in_string = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxJsonDepth)
                throw SceneError(file,
                                 "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
}

}  // namespace

std::string read_text_file(const std::filesystem::path& file) {
    FileText read = read_regular_file(file, kMaxSceneFileBytes);
    if (!read.ok()) throw SceneError(file, read.error);
    // A member of a local is not moved implicitly on return, so without std::move the whole text
    // would be copied.
    return std::move(read.text);
}

ojson parse_json(std::string_view text, const std::filesystem::path& file) {
    check_depth(text, file);
    try {
        return ojson::parse(text.begin(), text.end());
    } catch (const ojson::exception& first) {
        // Parse again, following along, to say where the error is.
        Locator locator;
        try {
            ojson::sax_parse(text.begin(), text.end(), &locator);
        } catch (const ojson::exception&) {
        }
        auto [object, key] = locator.where();
        std::string what = locator.what().empty() ? first.what() : locator.what();
        throw SceneError(file, object, key, plain_message(what));
    }
}

}  // namespace hp
