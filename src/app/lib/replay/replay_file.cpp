/*
 * Turns a Recording into bytes and back, and moves those bytes to and from disk. encode and decode
 * walk the same order: magic, version, start, frame count, frames, end, and a check sum over
 * everything before it. A change to one side therefore needs the same change on the other, and a
 * new kFormatVersion so that older files are refused rather than misread. Both sides carry the
 * last duration from frame to frame, since a frame stores its own just when it changes. Reading
 * errors travel as exceptions up to decode, which turns them into an error text.
 */
#include "app/lib/replay/replay_file.hpp"

#include <algorithm>
#include <bit>
#include <cstring>
#include <fstream>
#include <sstream>

namespace hp::replay {

namespace {

constexpr std::string_view kMagic = "HPRP";
// 64 shifted by 20 is 67108864 bytes, the most read_recording will load into memory.
constexpr std::uintmax_t kLargestFile = 64u << 20;
// The frame's head byte: bit 0 says a new duration follows, the rest count
// events; 127 says the count follows as a 32-bit number.
constexpr unsigned kLongCount = 127;
// These numbers are stored in the file, so renumbering them would make existing recordings
// unreadable or give their events another meaning.
enum class Tag : std::uint8_t { Drive = 1, Pointer = 2, TakeOver = 3 };

// The product wraps modulo 2^32, as the hash intends. Reading the bytes as unsigned char keeps
// those above 127 from being sign-extended, which would give another sum where char is signed.
std::uint32_t fnv1a32(std::string_view bytes) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : bytes) h = (h ^ c) * 16777619u;
    return h;
}

class Writer {
  public:
    void u8(std::uint8_t v) { out_.push_back(static_cast<char>(v)); }
    void u16(std::uint16_t v) { le(v, 2); }
    void u32(std::uint32_t v) { le(v, 4); }
    void u64(std::uint64_t v) { le(v, 8); }
    void i32(std::int32_t v) { u32(static_cast<std::uint32_t>(v)); }
    void f32(float v) { u32(std::bit_cast<std::uint32_t>(v)); }
    void f64(double v) { u64(std::bit_cast<std::uint64_t>(v)); }
    // The length goes first as 32 bits, so the text may hold any byte, zero included.
    void str(std::string_view s) {
        u32(static_cast<std::uint32_t>(s.size()));
        out_.append(s);
    }
    std::string& bytes() { return out_; }

  private:
    // Lowest byte first, whatever the machine's own byte order: u16(0x0102) appends 02, then 01.
    void le(std::uint64_t v, int n) {
        for (int i = 0; i < n; ++i) u8(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    std::string out_;
};

// Thrown inside decode only: the bytes ran out, or a value is not one the format allows.
struct Short {};
struct Bad {
    std::string what;
};

// Reads back what Writer wrote, method for method. It holds a view, so the bytes must outlive it.
class Reader {
  public:
    explicit Reader(std::string_view in) : in_(in) {}
    std::uint8_t u8() { return static_cast<std::uint8_t>(take(1)[0]); }
    std::uint16_t u16() { return static_cast<std::uint16_t>(le(2)); }
    std::uint32_t u32() { return static_cast<std::uint32_t>(le(4)); }
    std::uint64_t u64() { return le(8); }
    std::int32_t i32() { return static_cast<std::int32_t>(u32()); }
    float f32() { return std::bit_cast<float>(u32()); }
    double f64() { return std::bit_cast<double>(u64()); }
    std::string str() {
        const std::uint32_t n = u32();
        return std::string(take(n));
    }
    std::size_t left() const { return in_.size() - at_; }

  private:
    // Every read passes through here, so this one test guards them all. Comparing n with what is
    // left, rather than adding it to at_, cannot overflow on a huge length from a damaged file.
    std::string_view take(std::size_t n) {
        if (n > left()) throw Short{};
        const auto s = in_.substr(at_, n);
        at_ += n;
        return s;
    }
    std::uint64_t le(int n) {
        const auto s = take(static_cast<std::size_t>(n));
        std::uint64_t v = 0;
        for (int i = 0; i < n; ++i)
            v |= std::uint64_t(static_cast<unsigned char>(s[static_cast<std::size_t>(i)]))
                 << (8 * i);
        return v;
    }
    std::string_view in_;
    std::size_t at_ = 0;
};

void write_start(Writer& w, const AttemptStart& s) {
    w.str(s.build);
    w.str(s.scene);
    w.str(s.scene_file);
    w.i32(s.level);
    // The flag and the number are both written even without a spawn point, so the layout stays
    // fixed; the flag is what tells spawn point 0 from none.
    w.u8(s.spawn ? 1 : 0);
    w.u32(s.spawn.value_or(0));
    w.u32(static_cast<std::uint32_t>(s.store.size()));
    for (const auto& [key, value] : s.store) {
        w.str(key);
        // The variant's index is stored as the kind, and read_start's cases 0, 1 and 2 expect a
        // 32-bit integer, a float and a string. Reordering the alternatives of StoreValue would
        // change the format.
        w.u8(static_cast<std::uint8_t>(value.index()));
        if (const auto* i = std::get_if<std::int32_t>(&value)) w.i32(*i);
        if (const auto* f = std::get_if<float>(&value)) w.f32(*f);
        if (const auto* t = std::get_if<std::string>(&value)) w.str(*t);
    }
    for (std::uint64_t r : s.random) w.u64(r);
    w.f64(s.time);
    w.f64(s.unscaled_time);
    w.f64(s.time_scale);
    w.f64(s.accumulator);
    w.u64(s.frame_count);
}

AttemptStart read_start(Reader& r) {
    AttemptStart s;
    s.build = r.str();
    s.scene = r.str();
    s.scene_file = r.str();
    s.level = r.i32();
    const bool spawn = r.u8() != 0;
    const std::uint32_t index = r.u32();
    if (spawn) s.spawn = index;
    // This count needs no check of its own: each key takes bytes, so a false one soon runs out of
    // input and ends in Short.
    const std::uint32_t keys = r.u32();
    for (std::uint32_t k = 0; k < keys; ++k) {
        std::string key = r.str();
        switch (r.u8()) {
            case 0:
                s.store.emplace_back(std::move(key), r.i32());
                break;
            case 1:
                s.store.emplace_back(std::move(key), r.f32());
                break;
            case 2:
                s.store.emplace_back(std::move(key), r.str());
                break;
            default:
                throw Bad{"the store's key \"" + key + "\" has an unknown kind"};
        }
    }
    for (std::uint64_t& v : s.random) v = r.u64();
    s.time = r.f64();
    s.unscaled_time = r.f64();
    s.time_scale = r.f64();
    s.accumulator = r.f64();
    s.frame_count = r.u64();
    return s;
}

void write_event(Writer& w, const ReplayEvent& e) {
    if (const auto* d = std::get_if<DriveInput>(&e)) {
        w.u8(static_cast<std::uint8_t>(Tag::Drive));
        w.f32(d->throttle);
        w.f32(d->steer);
        w.u8(d->hand_brake ? 1 : 0);
    } else if (const auto* p = std::get_if<PointerInput>(&e)) {
        w.u8(static_cast<std::uint8_t>(Tag::Pointer));
        w.u8(p->down ? 1 : 0);
        w.f32(p->x);
        w.f32(p->y);
    } else {
        w.u8(static_cast<std::uint8_t>(Tag::TakeOver));
    }
}

ReplayEvent read_event(Reader& r) {
    const std::uint8_t tag = r.u8();
    // The cast may give a value outside the enum; no case matches it then, and control reaches the
    // throw below.
    switch (static_cast<Tag>(tag)) {
        case Tag::Drive: {
            DriveInput d;
            d.throttle = r.f32();
            d.steer = r.f32();
            d.hand_brake = r.u8() != 0;
            return d;
        }
        case Tag::Pointer: {
            PointerInput p;
            p.down = r.u8() != 0;
            p.x = r.f32();
            p.y = r.f32();
            return p;
        }
        case Tag::TakeOver:
            return TakeOver{};
    }
    throw Bad{"an input of unknown kind " + std::to_string(tag)};
}

}  // namespace

std::string encode(const Recording& rec) {
    Writer w;
    w.bytes().append(kMagic);
    w.u16(kFormatVersion);
    write_start(w, rec.start);
    w.u32(static_cast<std::uint32_t>(rec.frames.size()));
    // No real duration is -1, so the first frame differs from it and stores its own.
    double dt = -1;
    for (const ReplayFrame& f : rec.frames) {
        const std::size_t n = f.events.size();
        const unsigned count = n < kLongCount ? static_cast<unsigned>(n) : kLongCount;
        const bool new_dt = f.dt != dt;
        // Two events with a new duration give 2 * 2 + 1 = 5. With 200 events and the duration
        // unchanged, the count becomes 127, the byte 254, and 200 follows as 32 bits.
        w.u8(static_cast<std::uint8_t>((count << 1) | (new_dt ? 1u : 0u)));
        if (count == kLongCount) w.u32(static_cast<std::uint32_t>(n));
        if (new_dt) w.f64(f.dt);
        dt = f.dt;
        for (const ReplayEvent& e : f.events) write_event(w, e);
    }
    w.str(rec.end.result);
    w.u64(rec.end.checksum);
    // The sum is worked out before its own four bytes are appended, so it covers everything from
    // the magic to the end's check sum.
    w.u32(fnv1a32(w.bytes()));
    return std::move(w.bytes());
}

Decoded decode(std::string_view bytes) {
    Reader r(bytes);
    Recording rec;
    std::string where = "in the header";
    std::uint32_t frames = 0;
    try {
        if (bytes.substr(0, kMagic.size()) != kMagic) return {std::nullopt, "not a replay file"};
        r = Reader(bytes.substr(kMagic.size()));
        const std::uint16_t version = r.u16();
        if (version != kFormatVersion)
            return {std::nullopt, "replay format version " + std::to_string(version) +
                                      ", this build reads version " +
                                      std::to_string(kFormatVersion)};
        rec.start = read_start(r);
        frames = r.u32();
        // Every frame takes a byte at least: a count past what is left is damage.
        if (frames > r.left())
            throw Bad{"it claims " + std::to_string(frames) + " frames in " +
                      std::to_string(r.left()) + " bytes"};
        // The test above bounds this reservation by the file's size, so a false count cannot ask
        // for gigabytes.
        rec.frames.reserve(frames);
        double dt = 0;
        for (std::uint32_t i = 0; i < frames; ++i) {
            where = "in frame " + std::to_string(i) + " of " + std::to_string(frames);
            const std::uint8_t head = r.u8();
            std::uint32_t count = head >> 1u;
            if (count == kLongCount) count = r.u32();
            // An event takes at least its tag byte, so more events than bytes left means damage.
            if (count > r.left()) throw Bad{"it claims " + std::to_string(count) + " inputs"};
            if (head & 1u) dt = r.f64();
            // Written as a negation so that NaN, for which both comparisons are false, is refused
            // too.
            if (!(dt >= 0 && dt <= 3600)) throw Bad{"a frame duration of " + std::to_string(dt)};
            ReplayFrame f{dt, {}};
            for (std::uint32_t e = 0; e < count; ++e) f.events.push_back(read_event(r));
            rec.frames.push_back(std::move(f));
        }
        where = "after the last frame (" + std::to_string(frames) + ")";
        rec.end.result = r.str();
        rec.end.checksum = r.u64();
        // Taken before the sum is read. The reader started after the magic, but subtracting what
        // is left from the full size still gives an offset into the whole input.
        const std::size_t body = bytes.size() - r.left();
        const std::uint32_t sum = r.u32();
        if (r.left() != 0) throw Bad{std::to_string(r.left()) + " bytes follow the end"};
        // The sum is compared last, so a damaged length or count may be reported as truncated or
        // as a bad value before this point is reached.
        if (sum != fnv1a32(bytes.substr(0, body)))
            return {std::nullopt, "damaged: the check sum does not match (" +
                                      std::to_string(frames) + " frames read)"};
    } catch (const Short&) {
        return {std::nullopt, "truncated " + where};
    } catch (const Bad& b) {
        return {std::nullopt, "damaged " + where + ": " + b.what};
    } catch (const std::bad_alloc&) {
        return {std::nullopt, "damaged " + where + ": too large to hold"};
    }
    return {std::move(rec), {}};
}

Decoded read_recording(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        return {std::nullopt, path.string() + ": not a regular file"};
    // On an error file_size returns the largest value of its type, so a file whose size cannot be
    // had is turned away here too.
    if (std::filesystem::file_size(path, ec) > kLargestFile)
        return {std::nullopt, path.string() + ": larger than 64 MB, so it is not read"};
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    // The test is on in, not s: an empty file makes the insertion fail on s alone, and decode then
    // answers that it is not a replay file.
    if (!in) return {std::nullopt, path.string() + ": cannot be read"};
    Decoded d = decode(s.str());
    if (!d.recording) d.error = path.string() + ": " + d.error;
    return d;
}

bool write_recording(const std::filesystem::path& path, const Recording& recording,
                     std::string& error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    const std::string bytes = encode(recording);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so a write that fails late, as on a full disk, shows
    // in the test below.
    out.close();
    if (!out) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

}  // namespace hp::replay
