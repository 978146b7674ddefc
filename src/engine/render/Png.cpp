/*
 * Converts between PNG bytes and Image through libpng, using memory callbacks in place of files.
 * DecodePng checks the signature, lets PngReader read the header, allocates the image and then
 * reads the rows straight into it; EncodePng points PngWriter at the image's rows and collects the
 * output in a vector. Both list the row pointers in reverse, so the vertical flip needs no second
 * copy of the pixels. A libpng error lands in the running method's setjmp branch, which returns
 * false.
 */
#include "engine/render/Png.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <new>

namespace engine {
namespace {

constexpr png_uint_32 kMaxSide = 16384;
// A few bytes can declare a huge image: refuse more texels than any picture of ours needs
// (64 Mpx, 256 MiB as RGBA) before allocating them.
constexpr uint64_t kMaxTexels = 64ull * 1024 * 1024;

// libpng reports errors by longjmp. Every function below that calls into libpng sets its own
// jump point and creates no C++ object with a destructor after it, so a jump skips nothing.
struct ErrorSlot {
  char message[160] = "";
};

// libpng requires that an error handler never return, hence the jump. The copy stops one byte
// short of the zero-filled array, so a long message is cut but stays terminated.
[[noreturn]] void OnError(png_structp png, png_const_charp message) {
  if (auto* slot = static_cast<ErrorSlot*>(png_get_error_ptr(png))) {
    std::strncpy(slot->message, message ? message : "corrupt data", sizeof(slot->message) - 1);
  }
  png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

struct MemoryReader {
  std::span<const uint8_t> bytes;
  size_t offset = 0;
};

// Compares with the bytes left, not offset + count, which could overflow. png_error does not
// return, so the copy runs only when enough data remains and offset never passes the end.
void ReadFromMemory(png_structp png, png_bytep out, size_t count) {
  auto* reader = static_cast<MemoryReader*>(png_get_io_ptr(png));
  if (count > reader->bytes.size() - reader->offset) png_error(png, "truncated data");
  std::memcpy(out, reader->bytes.data() + reader->offset, count);
  reader->offset += count;
}

// Owns the libpng read state for one image. Check valid() first, then call ReadHeader, then
// ReadRows. libpng holds the addresses of error_ and source_, so the object must not be copied.
class PngReader {
 public:
  explicit PngReader(std::span<const uint8_t> bytes) : source_{bytes} {
    png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, &error_, OnError, OnWarning);
    if (png_) info_ = png_create_info_struct(png_);
  }
  ~PngReader() { png_destroy_read_struct(&png_, &info_, nullptr); }
  PngReader(const PngReader&) = delete;

  bool valid() const { return png_ && info_; }
  const char* message() const { return error_.message; }

  // Reads the header and sets the transforms that turn any PNG into 8-bit RGBA rows.
  bool ReadHeader(png_uint_32& width, png_uint_32& height) {
    // Each method arms its own jump point, because jumping to one set in a function that has
    // already returned is undefined.
    if (setjmp(png_jmpbuf(png_))) return false;
    png_set_read_fn(png_, &source_, ReadFromMemory);
    png_set_user_limits(png_, kMaxSide, kMaxSide);
    png_read_info(png_, info_);
    width = png_get_image_width(png_, info_);
    height = png_get_image_height(png_, info_);
    png_byte type = png_get_color_type(png_, info_);
    // Expands palettes to RGB, low-depth grey to 8 bits and tRNS transparency to an alpha channel.
    png_set_expand(png_);
    png_set_scale_16(png_);
    if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png_);
    // Opaque alpha is added only when neither an alpha channel nor a tRNS chunk supplies one.
    if (!(type & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png_, info_, PNG_INFO_tRNS))
      png_set_add_alpha(png_, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(png_);
    // Applies the transforms to the info struct, so the row size read next describes the output
    // rows.
    png_read_update_info(png_, info_);
    // ReadRows writes into image rows of 4 bytes per texel, so a 100-pixel row must be exactly 400
    // bytes; a longer one would overrun the image.
    if (png_get_rowbytes(png_, info_) != static_cast<size_t>(width) * 4) png_error(png_, "unsupported pixel layout");
    return true;
  }

  bool ReadRows(png_bytepp rows) {
    if (setjmp(png_jmpbuf(png_))) return false;
    png_read_image(png_, rows);
    return true;
  }

 private:
  MemoryReader source_;
  ErrorSlot error_;
  png_structp png_ = nullptr;
  png_infop info_ = nullptr;
};

bool Fail(std::string* error, const char* reason) {
  if (error) *error = reason;
  return false;
}

// Turns a failed allocation into a libpng error, so that no C++ exception unwinds through libpng's
// C frames.
void WriteToVector(png_structp png, png_bytep data, size_t count) {
  auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  try {
    out->insert(out->end(), data, data + count);
  } catch (const std::bad_alloc&) {
    png_error(png, "out of memory");
  }
}

// A vector needs no flushing, but a null callback would make libpng use its stdio flush, which
// treats the io pointer as a FILE.
void FlushNothing(png_structp) {}

class PngWriter {
 public:
  PngWriter() {
    png_ = png_create_write_struct(PNG_LIBPNG_VER_STRING, &error_, OnError, OnWarning);
    if (png_) info_ = png_create_info_struct(png_);
  }
  ~PngWriter() { png_destroy_write_struct(&png_, &info_); }
  PngWriter(const PngWriter&) = delete;

  bool valid() const { return png_ && info_; }

  bool Write(const Image& image, png_bytepp rows, const PngEncodeOptions& options, std::vector<uint8_t>& out) {
    if (setjmp(png_jmpbuf(png_))) return false;
    png_set_write_fn(png_, &out, WriteToVector, FlushNothing);
    png_set_IHDR(png_, info_, image.width(), image.height(), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Out-of-range levels are pulled in: 12 becomes 9 and -1 becomes 0.
    png_set_compression_level(png_, std::clamp(options.compressionLevel, 0, 9));
    if (options.unfiltered) png_set_filter(png_, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    else if (options.fastFilters) png_set_filter(png_, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB | PNG_FILTER_UP);
    png_write_info(png_, info_);
    png_write_image(png_, rows);
    png_write_end(png_, nullptr);
    return true;
  }

 private:
  ErrorSlot error_;
  png_structp png_ = nullptr;
  png_infop info_ = nullptr;
};

}  // namespace

// Decodes into a local image and moves it to out only at the end, so a failure leaves out
// untouched.
bool DecodePng(std::span<const uint8_t> bytes, Image& out, std::string* error) {
  if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) return Fail(error, "not a PNG file");
  PngReader reader(bytes);
  if (!reader.valid()) return Fail(error, "out of memory");
  png_uint_32 width = 0, height = 0;
  if (!reader.ReadHeader(width, height)) return Fail(error, reader.message());
  // The side limit alone is not enough: 16384 x 16384 passes it with about 268 million texels,
  // four times this cap.
  if (static_cast<uint64_t>(width) * height > kMaxTexels) return Fail(error, "image too large");
  Image image;
  std::vector<png_bytep> rows;
  try {
    image = Image(static_cast<int>(width), static_cast<int>(height));
    rows.resize(height);
  } catch (const std::bad_alloc&) {
    return Fail(error, "image too large for memory");
  }
  // PNG rows run top to bottom; ours bottom to top.
  for (png_uint_32 i = 0; i < height; ++i)
    rows[i] = reinterpret_cast<png_bytep>(image.row(static_cast<int>(height - 1 - i)));
  if (!reader.ReadRows(rows.data())) return Fail(error, reader.message());
  out = std::move(image);
  return true;
}

std::vector<uint8_t> EncodePng(const Image& image, const PngEncodeOptions& options) {
  std::vector<uint8_t> out;
  if (image.empty()) return out;
  PngWriter writer;
  if (!writer.valid()) return out;
  std::vector<png_bytep> rows(image.height());
  for (int i = 0; i < image.height(); ++i)
    rows[i] = const_cast<png_bytep>(reinterpret_cast<const uint8_t*>(image.row(image.height() - 1 - i)));
  // Drops partly written data, so failure shows as an empty result.
  if (!writer.Write(image, rows.data(), options, out)) out.clear();
  return out;
}

}  // namespace engine
