// PNG through libpng's full API: it gives the level and filter control that fast writing needs. libpng
// reports errors by longjmp, which skips destructors, so every libpng call sits in a small C-style function
// below with nothing that has a destructor alive between its setjmp and its return.
#include "platform/png_file.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/files.h"
#include "platform/log.h"

namespace engine {

namespace {
static_assert(sizeof(Color32) == 4, "texels are written as 4-byte RGBA rows");

struct ErrorText {
    char message[256] = "";
};

void OnError(png_structp png, png_const_charp message) {
    auto* error = static_cast<ErrorText*>(png_get_error_ptr(png));
    std::snprintf(error->message, sizeof error->message, "%s", message);
    png_longjmp(png, 1);
}

// Warnings are about ancillary chunks we neither write nor read.
void OnWarning(png_structp, png_const_charp) {}

// ---- writing

// Bytes written so far, in a malloc'd buffer (no C++ object, so a longjmp leaks nothing but this buffer,
// which the caller frees).
struct PngOutput {
    unsigned char* data = nullptr;
    size_t size = 0;
    size_t capacity = 0;
};

void OnWrite(png_structp png, png_bytep bytes, size_t count) {
    auto* out = static_cast<PngOutput*>(png_get_io_ptr(png));
    if (out->size + count > out->capacity) {
        const size_t capacity = std::max(out->capacity * 2, out->size + count);
        auto* grown = static_cast<unsigned char*>(std::realloc(out->data, capacity));
        if (!grown) png_error(png, "out of memory");
        out->data = grown;
        out->capacity = capacity;
    }
    std::memcpy(out->data + out->size, bytes, count);
    out->size += count;
}

// libpng flushes at the end of a file; a memory buffer has nothing to flush.
void OnFlush(png_structp) {}

bool WritePng(const Color32* texels, int width, int height, PngOutput* out, ErrorText* error) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, error, OnError, OnWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, out, OnWrite, OnFlush);
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = height - 1; y >= 0; --y)
        png_write_row(png, reinterpret_cast<png_const_bytep>(texels + static_cast<size_t>(y) * width));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

// ---- reading

struct PngInput {
    const uint8_t* data = nullptr;
    size_t size = 0;
    size_t at = 0;
};

void OnRead(png_structp png, png_bytep bytes, size_t count) {
    auto* in = static_cast<PngInput*>(png_get_io_ptr(png));
    if (in->size - in->at < count) png_error(png, "truncated file");
    std::memcpy(bytes, in->data + in->at, count);
    in->at += count;
}

// One read in progress; the C++ side owns it and destroys libpng's structures when it goes.
struct PngReader {
    png_structp png = nullptr;
    png_infop info = nullptr;
    PngInput input;
    ErrorText error;
};

// Reads the header, refuses a picture larger than maxSide either way, and asks libpng for 8-bit RGBA rows
// whatever the file holds.
bool ReadHeader(PngReader* reader, png_uint_32 maxSide, png_uint_32* width, png_uint_32* height) {
    png_structp png = reader->png;
    png_infop info = reader->info;
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, &reader->input, OnRead);
    png_read_info(png, info);
    const png_uint_32 fileWidth = png_get_image_width(png, info),
                      fileHeight = png_get_image_height(png, info);
    if (fileWidth > maxSide || fileHeight > maxSide) {
        std::snprintf(reader->error.message, sizeof reader->error.message,
                      "the picture is %u x %u, larger than %u per side", static_cast<unsigned>(fileWidth),
                      static_cast<unsigned>(fileHeight), static_cast<unsigned>(maxSide));
        return false;
    }
    const png_byte colorType = png_get_color_type(png, info);
    png_set_expand(png);
    png_set_strip_16(png);
    if (!(colorType & PNG_COLOR_MASK_COLOR)) png_set_gray_to_rgb(png);
    if (!(colorType & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    *width = png_get_image_width(png, info);
    *height = png_get_image_height(png, info);
    if (png_get_rowbytes(png, info) != static_cast<size_t>(*width) * 4)
        png_error(png, "unexpected row layout");
    return true;
}

bool ReadRows(PngReader* reader, png_bytepp rows) {
    if (setjmp(png_jmpbuf(reader->png))) return false;
    png_read_image(reader->png, rows);
    // The rest of the file up to its end chunk, so that a file cut after its pixels is refused too.
    png_read_end(reader->png, nullptr);
    return true;
}

class ReaderGuard {
  public:
    explicit ReaderGuard(PngReader& reader) : reader_(reader) {}
    ~ReaderGuard() { png_destroy_read_struct(&reader_.png, &reader_.info, nullptr); }
    ReaderGuard(const ReaderGuard&) = delete;
    ReaderGuard& operator=(const ReaderGuard&) = delete;

  private:
    PngReader& reader_;
};

PngReadResult Refused(std::string why) {
    return {nullptr, std::move(why)};
}
}  // namespace

namespace Png {

std::vector<uint8_t> Encode(const Texture& texture) {
    PngOutput out;
    ErrorText error;
    const bool written =
        WritePng(texture.GetPixels32().data(), texture.Width(), texture.Height(), &out, &error);
    std::vector<uint8_t> bytes;
    if (written)
        bytes.assign(out.data, out.data + out.size);
    else
        Log::Error("Png: cannot encode " + texture.Name() + ": " + error.message);
    std::free(out.data);
    return bytes;
}

PngReadResult Decode(std::span<const uint8_t> bytes, std::string textureName, uint32_t maxSide) {
    if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) return Refused("not a PNG file");
    PngReader reader;
    reader.input = {bytes.data(), bytes.size()};
    ReaderGuard guard(reader);
    reader.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &reader.error, OnError, OnWarning);
    if (reader.png) reader.info = png_create_info_struct(reader.png);
    if (!reader.info) return Refused("out of memory");

    png_uint_32 width = 0, height = 0;
    if (!ReadHeader(&reader, maxSide, &width, &height)) return Refused(reader.error.message);
    auto texture = std::make_unique<Texture2D>(std::move(textureName), static_cast<int>(width),
                                               static_cast<int>(height));
    // The file's first row is the texture's top row.
    std::vector<png_bytep> rows(height);
    for (png_uint_32 y = 0; y < height; ++y)
        rows[height - 1 - y] = reinterpret_cast<png_bytep>(texture->Row(static_cast<int>(y)).data());
    if (!ReadRows(&reader, rows.data())) return Refused(reader.error.message);
    return {std::move(texture), {}};
}

bool Save(const Texture& texture, const std::filesystem::path& path) {
    const std::vector<uint8_t> bytes = Encode(texture);
    return !bytes.empty() && Files::WriteAtomic(path, bytes);
}

PngReadResult Load(const std::filesystem::path& path, uint32_t maxSide) {
    const std::optional<std::vector<uint8_t>> bytes = Files::ReadAll(path);
    if (!bytes) return Refused("cannot read " + path.string());
    PngReadResult result = Decode(*bytes, path.filename().string(), maxSide);
    if (!result) result.error = path.string() + ": " + result.error;
    return result;
}

}  // namespace Png

}  // namespace engine
