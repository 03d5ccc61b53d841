/*
 * Encodes bitmaps as PNG, pictures as JPEG and samples as WAV, each into a string that serves as a
 * byte buffer. The two image libraries hand over their output in pieces through callbacks that end
 * in append, while the WAV file is put together here from nested chunks. Failures are thrown as
 * runtime errors, so a returned string is a whole file.
 */
#include "bake/Formats.h"

#include "bake/Catalogue.h"

#include <spng.h>
#include <stb_image_write.h>

#include <cmath>
#include <memory>
#include <stdexcept>

namespace bake {
namespace {

constexpr int PNG_COMPRESSION_LEVEL = 4;
constexpr int JPEG_QUALITY = 95;
constexpr int BYTES_PER_SAMPLE = 2;
constexpr float FULL_SCALE = 32767;

void append(void* file, void* bytes, std::size_t count) {
    static_cast<std::string*>(file)->append(static_cast<const char*>(bytes), count);
}

// Emits the lowest byte first: 44100 in four bytes is 44 AC 00 00 in hexadecimal. Negative values
// come out in two's complement, so -2 in two bytes is FE FF.
std::string littleEndian(long value, int bytes) {
    std::string result;
    for (int i = 0; i < bytes; ++i)
        result += static_cast<char>(value >> (8 * i));
    return result;
}

// RIFF wants a padding byte after odd-sized content. None is added, so content must be even, as it
// is here: 16 bytes of format and two for each sample.
std::string riffChunk(const char* tag, const std::string& content) {
    return tag + littleEndian(std::ssize(content), 4) + content;
}

} // namespace

std::string encodePng(const Bitmap& bitmap) {
    const std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)> png(spng_ctx_new(SPNG_CTX_ENCODER),
                                                                  spng_ctx_free);
    std::string file;
    const auto write = [](spng_ctx*, void* target, void* bytes, std::size_t count) {
        append(target, bytes, count);
        return 0;
    };
    spng_ihdr header{.width = static_cast<std::uint32_t>(bitmap.width),
                     .height = static_cast<std::uint32_t>(bitmap.height),
                     .bit_depth = 8,
                     .color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA};
    spng_set_png_stream(png.get(), write, &file);
    spng_set_ihdr(png.get(), &header);
    spng_set_option(png.get(), SPNG_IMG_COMPRESSION_LEVEL, PNG_COMPRESSION_LEVEL);
    // Unfiltered rows decode fastest.
    spng_set_option(png.get(), SPNG_FILTER_CHOICE, SPNG_DISABLE_FILTERING);

    // SPNG_FMT_PNG takes the pixels as the header describes them, so Pixel must remain four bytes
    // in the order r, g, b, a.
    const int error = spng_encode_image(png.get(), bitmap.pixels.data(), bitmap.pixels.size() * sizeof(Pixel),
                                        SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE);
    if (error != 0)
        throw std::runtime_error(std::string("cannot encode a PNG: ") + spng_strerror(error));
    return file;
}

std::string encodeJpeg(Picture picture) {
    // Premultiplied colour is already what shows over black, so raising alpha to 1 is enough.
    // Half-transparent red {0.5, 0, 0, 0.5} is stored as red 128, where toBitmap would otherwise
    // divide it back to 255.
    for (Rgba& colour : picture.pixels)
        colour.a = 1;
    const Bitmap bitmap = toBitmap(picture);
    std::string file;
    const auto write = [](void* target, void* bytes, int count) { append(target, bytes, count); };
    if (!stbi_write_jpg_to_func(write, &file, bitmap.width, bitmap.height, sizeof(Pixel),
                                bitmap.pixels.data(), JPEG_QUALITY))
        throw std::runtime_error("cannot encode a JPEG");
    return file;
}

std::string encodeWav(std::span<const float> samples) {
    std::string data;
    for (const float sample : samples) {
        // The negated test also refuses NaN, which fails every comparison.
        if (!(std::abs(sample) <= 1))
            throw std::runtime_error("the sound clips");
        data += littleEndian(std::lround(sample * FULL_SCALE), BYTES_PER_SAMPLE);
    }

    constexpr int PCM = 1;
    constexpr int CHANNELS = 1;
    constexpr int BYTE_RATE = SAMPLE_RATE * BYTES_PER_SAMPLE;
    constexpr int BITS_PER_SAMPLE = 8 * BYTES_PER_SAMPLE;
    const std::string format = littleEndian(PCM, 2) + littleEndian(CHANNELS, 2) +
                               littleEndian(SAMPLE_RATE, 4) + littleEndian(BYTE_RATE, 4) +
                               littleEndian(BYTES_PER_SAMPLE, 2) + littleEndian(BITS_PER_SAMPLE, 2);
    // The outer size counts everything after itself. Two samples make 4 data bytes, so it is 4 +
    // 24 + 12 = 40 and the file has 48 bytes.
    return riffChunk("RIFF", "WAVE" + riffChunk("fmt ", format) + riffChunk("data", data));
}

} // namespace bake
