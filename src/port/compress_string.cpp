/*
 * Turns text into a zlib stream and back, optionally wrapped in Base64. Compression runs in one
 * call, while inflation goes through a fixed chunk so that its output can be checked against a
 * limit as it grows. The Base64 variants only add encoding or decoding around the byte ones.
 */
#include "port/compress_string.hpp"

#include "port/hm_security.hpp"

#include <zlib.h>

#include <array>
#include <string>

namespace sprigel {

Bytes CompressString::ZipStringToBytes(std::string_view text) {
  // Goes in as the worst-case capacity and is set by compress2 to the length really written, hence
  // the resize below.
  uLongf size = compressBound(static_cast<uLong>(text.size()));
  Bytes out(size);
  const int rc = compress2(out.data(), &size, reinterpret_cast<const Bytef*>(text.data()),
                           static_cast<uLong>(text.size()), Z_DEFAULT_COMPRESSION);
  if (rc != Z_OK) throw ZlibError("deflate failed");
  out.resize(size);
  return out;
}

std::string CompressString::ZipString(std::string_view text) {
  return HMSecurity::Base64Encode(ZipStringToBytes(text));
}

std::string CompressString::UnZipStringFromBytes(const Bytes& bytes, std::size_t maxBytes) {
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) throw ZlibError("inflate set-up failed");
  stream.next_in = const_cast<Bytef*>(bytes.data());
  stream.avail_in = static_cast<uInt>(bytes.size());
  std::string out;
  std::array<Bytef, kInflateStep> chunk{};
  int rc = Z_OK;
  do {
    stream.next_out = chunk.data();
    stream.avail_out = static_cast<uInt>(chunk.size());
    rc = inflate(&stream, Z_NO_FLUSH);
    // Empty input ends here too, as inflate reports Z_BUF_ERROR when it can make no progress.
    if (rc != Z_OK && rc != Z_STREAM_END) {
      // The stream frees nothing by itself, so inflateEnd has to run before each throw in this
      // loop.
      inflateEnd(&stream);
      throw ZlibError(stream.msg != nullptr ? stream.msg : "not a zlib stream");
    }
    out.append(reinterpret_cast<const char*>(chunk.data()), chunk.size() - stream.avail_out);
    // Checked after each chunk, so the text overshoots the limit by at most 4096 bytes before the
    // call gives up.
    if (out.size() > maxBytes) {
      inflateEnd(&stream);
      throw ZlibError("the stream inflates past " + std::to_string(maxBytes) + " bytes");
    }
    // No progress with input left means a cut stream.
    if (rc == Z_OK && stream.avail_in == 0 && stream.avail_out != 0) {
      inflateEnd(&stream);
      throw ZlibError("zlib stream ends early");
    }
  } while (rc != Z_STREAM_END);
  inflateEnd(&stream);
  return out;
}

std::string CompressString::UnZipString(std::string_view text, std::size_t maxBytes) {
  return UnZipStringFromBytes(HMSecurity::Base64DecodeToByteArray(text), maxBytes);
}

}  // namespace sprigel
