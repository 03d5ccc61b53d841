/*
 * Reads a whole WAV file into memory, finds its format and data chunks by walking the chunk list,
 * and copies the samples out. Each check goes through one function that throws, so a bad header, a
 * missing chunk and a cut file end in the same error.
 */
#include "desktop/files/WavFile.h"

#include "desktop/files/PosixFile.h"

#include <bit>
#include <cstring>

namespace qv {

namespace {

static_assert(std::endian::native == std::endian::little, "WAV data is copied as it stands");

constexpr std::size_t RIFF_HEADER_BYTES = 12;
constexpr std::uint16_t INTEGER_PCM = 1;
constexpr std::uint32_t HIGHEST_SAMPLE_RATE = 192000;

struct ChunkHeader {
    char id[4];
    std::uint32_t size;
};

// Mirrors the first 16 bytes of the format chunk. The fields fall on their natural alignment, so
// there is no padding and the bytes can be copied straight in.
struct Format {
    std::uint16_t encoding;
    std::uint16_t channels;
    std::uint32_t sampleRate;
    std::uint32_t bytesPerSecond;
    std::uint16_t bytesPerFrame;
    std::uint16_t bitsPerSample;
};

void require(bool condition) {
    if (!condition)
        throw std::runtime_error("not a whole 16-bit mono WAV file");
}

template <typename Fields>
Fields fieldsAt(std::string_view bytes) {
    require(bytes.size() >= sizeof(Fields));
    Fields fields{};
    // Copied, not cast, because the bytes may lie at an unaligned address.
    std::memcpy(&fields, bytes.data(), sizeof fields);
    return fields;
}

// Each round drops at least a header, so the walk ends: when the id is absent, too few bytes
// remain for another header and fieldsAt throws.
std::string_view findChunk(std::string_view chunks, std::string_view id) {
    while (true) {
        const auto header = fieldsAt<ChunkHeader>(chunks);
        chunks.remove_prefix(sizeof header);
        require(header.size <= chunks.size());
        if (std::string_view(header.id, sizeof header.id) == id)
            return chunks.substr(0, header.size);
        // Chunks start at even offsets, so one of 5 bytes takes up 6. The minimum allows for a
        // last chunk without its padding byte.
        const std::size_t paddedSize = std::size_t{header.size} + header.size % 2;
        chunks.remove_prefix(std::min(paddedSize, chunks.size()));
    }
}

} // namespace

Pcm readWav(const std::filesystem::path& file) {
    const std::string bytes = readFile(file);
    require(bytes.size() >= RIFF_HEADER_BYTES && bytes.starts_with("RIFF"));
    const std::string_view chunks = std::string_view(bytes).substr(RIFF_HEADER_BYTES);

    // A longer format chunk is accepted, and its extra bytes are ignored.
    const auto format = fieldsAt<Format>(findChunk(chunks, "fmt "));
    require(format.encoding == INTEGER_PCM && format.channels == 1 && format.bitsPerSample == 16);
    require(format.sampleRate > 0 && format.sampleRate <= HIGHEST_SAMPLE_RATE);

    // Searches from the first chunk again, so the two chunks may come in either order.
    const std::string_view data = findChunk(chunks, "data");
    Pcm sound{.sampleRate = static_cast<int>(format.sampleRate), .name = file.stem().string()};
    // An odd last byte is dropped: 5 bytes give 2 samples.
    sound.samples.resize(data.size() / sizeof(std::int16_t));
    require(!sound.samples.empty());
    std::memcpy(sound.samples.data(), data.data(), sound.samples.size() * sizeof(std::int16_t));
    return sound;
}

} // namespace qv
