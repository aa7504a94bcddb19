/*
 * Encodes a Picture as a PNG in memory and then writes it to disk in one go. The pixels are put
 * into filtered rows, compressed by zlib as a single block and wrapped in chunks behind the PNG
 * signature. Alpha is dropped.
 */
#include "frontend/png.hpp"

#include <zlib.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <string_view>
#include <vector>

namespace hp::frontend {

namespace {

// PNG stores integers with the high byte first: 258 becomes 0, 0, 1, 2.
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<std::uint8_t>(v >> s));
}

void chunk(std::vector<std::uint8_t>& out, std::string_view type,
           const std::vector<std::uint8_t>& data) {
    put32(out, static_cast<std::uint32_t>(data.size()));
    // The checksum covers the type and the data but not the length, so its start is marked after
    // the length is written.
    std::size_t start = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    uLong crc = crc32(0, out.data() + start, static_cast<uInt>(out.size() - start));
    put32(out, static_cast<std::uint32_t>(crc));
}

}  // namespace

bool write_png(const std::filesystem::path& file, const Picture& p) {
    if (p.width <= 0 || p.height <= 0) return false;
    // RGB; filter byte 0 per row, rows top to bottom.
    std::vector<std::uint8_t> raw;
    // Each row takes one filter byte more than its pixels: a 2 x 2 picture needs 7 bytes a row, 14
    // in all.
    auto row = static_cast<std::size_t>(p.width) * 3;
    raw.reserve((row + 1) * static_cast<std::size_t>(p.height));
    // Picture keeps its bottom row first and PNG wants the top one first, hence the countdown.
    for (int y = p.height - 1; y >= 0; --y) {
        raw.push_back(0);
        for (int x = 0; x < p.width; ++x) raw.insert(raw.end(), p.at(x, y), p.at(x, y) + 3);
    }
    // packed_size goes in as the worst-case room and comes back as the size used, to which the
    // buffer is then cut.
    uLongf packed_size = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> packed(packed_size);
    if (compress2(packed.data(), &packed_size, raw.data(), static_cast<uLong>(raw.size()), 9) !=
        Z_OK)
        return false;
    packed.resize(packed_size);

    std::vector<std::uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    put32(header, static_cast<std::uint32_t>(p.width));
    put32(header, static_cast<std::uint32_t>(p.height));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, no filter, no interlace
    chunk(out, "IHDR", header);
    chunk(out, "IDAT", packed);
    chunk(out, "IEND", {});
    // If the file cannot be opened the stream is already in a failed state, the write does nothing
    // and the result is false.
    std::ofstream f(file, std::ios::binary);
    f.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    return static_cast<bool>(f);
}

}  // namespace hp::frontend
