/*
 * Decodes pictures to RGBA bytes with premultiplied alpha, or measures them without decoding any
 * pixels. The file extension picks the path: PNG goes through a decoder object over bytes in
 * memory, the rest through the JPEG functions, which open the file themselves. Both fill a
 * bitmap's width and height first, as the byte count of the pixels is derived from them.
 */
#include "desktop/files/PictureFile.h"

#include "desktop/files/PosixFile.h"

#include <fcntl.h>
#include <memory>
#include <spng.h>
#include <stb_image.h>
#include <stb_image_write.h>
#include <sys/mman.h>

namespace qv {

namespace fs = std::filesystem;

namespace {

constexpr int CHANNELS = 4;
constexpr int LARGEST_SIDE = 16384;
constexpr std::size_t HUGE_PAGE_BYTES = 2 << 20;
constexpr std::size_t PNG_HEADER_BYTES = 33;
// The last eight bytes of a PNG: the closing chunk's type and its checksum, which is constant
// because that chunk holds no data.
constexpr std::string_view PNG_ENDING = "IEND\xAE\x42\x60\x82";

std::size_t byteCount(const Bitmap& picture) {
    // Widened before multiplying: a JPEG of 65535 by 65535 needs about 17 billion bytes, which
    // would overflow an int.
    return static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height) * CHANNELS;
}

// Touching fresh memory 4 KB at a time can take longer than the decoding itself. Huge pages are only a wish.
std::vector<std::uint8_t> blankPixels(std::size_t bytes) {
    std::vector<std::uint8_t> pixels;
    // Reserving does not write to the memory, so the advice below comes before the first touch.
    // The resize then fills the same block with zeros.
    pixels.reserve(bytes);
    void* start = pixels.data();
    // Moves the start up to a 2 MB boundary and shrinks the room to match: 5 MB starting 0.5 MB
    // past a boundary leave 3.5 MB. Null means that less than one huge page fits, and the advice
    // is skipped.
    if (std::size_t room = bytes; std::align(HUGE_PAGE_BYTES, HUGE_PAGE_BYTES, start, room) != nullptr)
        madvise(start, room, MADV_HUGEPAGE);
    pixels.resize(bytes);
    return pixels;
}

void premultiply(std::vector<std::uint8_t>& pixels) {
    std::uint8_t* const end = pixels.data() + pixels.size();
    for (std::uint8_t* pixel = pixels.data(); pixel != end; pixel += CHANNELS) {
        const unsigned alpha = pixel[3];
        // Scaling would leave opaque and black pixels as they are.
        if (alpha == 255 || (pixel[0] | pixel[1] | pixel[2]) == 0)
            continue;
        // Adding 127 rounds to the nearest value: 201 at alpha 128 gives (25728 + 127) / 255 =
        // 101, where plain division gives 100.
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * alpha + 127) / 255);
    }
}

// The context reads from the byte string it was given, so the string is declared first and is
// destroyed after the context.
class PngDecoder {
public:
    explicit PngDecoder(std::string fileBytes) : bytes(std::move(fileBytes)) {
        // Set before the header is read, so that an oversized picture fails in measure, before any
        // pixels are allocated.
        check(spng_set_image_limits(context.get(), LARGEST_SIDE, LARGEST_SIDE));
        check(spng_set_png_buffer(context.get(), bytes.data(), bytes.size()));
    }

    Bitmap measure() {
        spng_ihdr header{};
        check(spng_get_ihdr(context.get(), &header));
        return {static_cast<int>(header.width), static_cast<int>(header.height)};
    }

    Bitmap decode() {
        Bitmap picture = measure();
        picture.pixels = blankPixels(byteCount(picture));
        check(spng_decode_image(context.get(), picture.pixels.data(), picture.pixels.size(), SPNG_FMT_RGBA8,
                                SPNG_DECODE_TRNS));
        premultiply(picture.pixels);
        return picture;
    }

private:
    static void check(int error) {
        if (error != 0)
            throw std::runtime_error(std::string("damaged PNG (") + spng_strerror(error) + ")");
    }

    std::string bytes;
    std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)> context{spng_ctx_new(0), spng_ctx_free};
};

Bitmap measurePng(const fs::path& path) {
    const PosixFile file(path, O_RDONLY);
    Bitmap picture = PngDecoder(file.read(0, PNG_HEADER_BYTES)).measure();
    // Only the two ends of the file are read. One shorter than this ending has already failed at
    // the header, so the subtraction cannot wrap.
    if (file.read(file.size() - PNG_ENDING.size(), PNG_ENDING.size()) != PNG_ENDING)
        throw std::runtime_error("damaged PNG (cut short)");
    return picture;
}

Bitmap measureJpeg(const fs::path& file) {
    Bitmap picture;
    if (stbi_info(file.c_str(), &picture.width, &picture.height, nullptr) == 0)
        throw std::runtime_error("missing or damaged JPEG");
    return picture;
}

Bitmap decodeJpeg(const fs::path& file) {
    Bitmap picture;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load(file.c_str(), &picture.width, &picture.height, nullptr, CHANNELS), stbi_image_free);
    if (!pixels)
        throw std::runtime_error("missing or damaged JPEG");
    // Four channels were asked for, whatever the file holds. JPEG has no alpha, so it comes out as
    // 255 and needs no premultiplying.
    picture.pixels.assign(pixels.get(), pixels.get() + byteCount(picture));
    return picture;
}

} // namespace

Bitmap decodePicture(const fs::path& file) {
    return file.extension() == ".png" ? PngDecoder(readFile(file)).decode() : decodeJpeg(file);
}

Bitmap measurePicture(const fs::path& file) {
    return file.extension() == ".png" ? measurePng(file) : measureJpeg(file);
}

void writePng(const fs::path& file, const Bitmap& picture) {
    if (stbi_write_png(file.c_str(), picture.width, picture.height, CHANNELS, picture.pixels.data(), 0) == 0)
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace qv
