/*
 * Keeps built atlases on disk, one file per content key, so that a later run can load one instead
 * of drawing it again. A file holds a header (key, scale, page sizes, entries), then each band as
 * a 64-bit size and its deflated bytes, then a checksum over all of it. Store and Decode must
 * agree on this order field by field, and BandsOf gives both the same order of bands. Decode
 * checks everything before it hands out an atlas, whose pages then keep sharing the packed bytes
 * in memory. Store writes beside the final name and renames, then prunes old files.
 */
#include "atlas_cache.hpp"

#include "engine/assets/content_hash.hpp"

#include <fmt/format.h>
#include <spdlog/spdlog.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <thread>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace sprigel::engine {

namespace {

// The first bytes of every cache file; Decode turns away a file that starts otherwise.
constexpr char kMagic[8] = {'S', 'P', 'G', 'A', 'T', 'L', 'A', 'S'};
// 3: each page in bands of rows, each band deflated on its own so that bands are packed and unpacked
// in parallel; the checksum chains the header and the packed bands (each band's stream checks its own
// pixels). Flat drawings pack about thirty to one.
constexpr std::uint32_t kVersion = 3;
// Part of the file format: the number of bands is not stored but worked out from the page heights,
// so a change here needs a new kVersion. A page of 600 rows makes bands of 256, 256 and 88 rows.
constexpr std::uint32_t kBandRows = 256;
// Decode compares the header's counts and sides with these limits before it sizes anything by
// them, as the checksum is only tested later.
constexpr std::uint32_t kMaxPages = 4096;
constexpr std::uint32_t kMaxEntries = 1u << 20;
constexpr std::uint32_t kMaxSide = 32768;
// A temporary file this old belongs to no write still running.
constexpr std::chrono::hours kStrayTemporaryAge{1};

class Writer {
 public:
  // Copies the value's bytes as they lie in memory, so T must be a plain type without pointers,
  // and the file follows this machine's byte order.
  template <typename T>
  void Put(const T& value) {
    PutBytes(&value, sizeof(T));
  }
  void PutBytes(const void* bytes, std::size_t size) {
    const auto* b = static_cast<const char*>(bytes);
    data_.insert(data_.end(), b, b + size);
  }
  const std::vector<char>& data() const { return data_; }

 private:
  std::vector<char> data_;
};

// Reads the header from the file, keeping its bytes for the checksum.
class HeaderReader {
 public:
  explicit HeaderReader(std::istream& in) : in_(in) {}
  template <typename T>
  bool Get(T& value) {
    return GetBytes(&value, sizeof(T));
  }
  bool GetBytes(void* out, std::size_t size) {
    // An empty entry name reads nothing and is no error.
    if (size == 0) return true;
    if (!in_.read(static_cast<char*>(out), static_cast<std::streamsize>(size))) return false;
    const auto* b = static_cast<const char*>(out);
    // The kept bytes serve twice: they start the checksum, and their count tells Decode where the
    // bands begin.
    bytes_.insert(bytes_.end(), b, b + size);
    return true;
  }
  const std::vector<char>& bytes() const { return bytes_; }

 private:
  std::istream& in_;
  std::vector<char> bytes_;
};

std::size_t PageBytes(std::uint32_t w, std::uint32_t h) {
  // Widened before multiplying: 32768 x 32768 x 4 is 4294967296, one more than 32 bits can hold.
  return static_cast<std::size_t>(w) * h * sizeof(std::uint32_t);
}

// One band of rows of one page: where its pixels go and, in a file, where its packed bytes are.
struct Band {
  std::uint32_t* pixels = nullptr;
  std::size_t bytes = 0;
  // Points into the buffer read from the file and does not own it; null for bands that are about
  // to be packed.
  const char* packed = nullptr;
  std::uint64_t packedSize = 0;
};

// Lists the bands page by page, top rows first. The pixel pointers lead into the pages' own
// buffers, so they hold only while those pixels stay in place. A page of height 0 has no band.
std::vector<Band> BandsOf(const std::vector<std::shared_ptr<Image>>& pages) {
  std::vector<Band> bands;
  for (const auto& page : pages) {
    const auto w = static_cast<std::uint32_t>(page->width());
    const auto h = static_cast<std::uint32_t>(page->height());
    for (std::uint32_t y = 0; y < h; y += kBandRows) {
      Band band;
      band.pixels = page->pixels() + static_cast<std::size_t>(y) * w;
      band.bytes = PageBytes(w, std::min(kBandRows, h - y));
      bands.push_back(band);
    }
  }
  return bands;
}

// Runs `work(i)` for every i below `count` on a few threads; false if any call was.
bool ForEachInParallel(std::size_t count, const std::function<bool(std::size_t)>& work) {
  // At most 8 threads and never more than there are items. With a count of 0 no thread is started
  // and the result is true.
  const std::size_t threads =
      std::min<std::size_t>({count, std::max(1u, std::thread::hardware_concurrency()), 8});
  std::atomic<std::size_t> next{0};
  std::atomic<bool> ok{true};
  auto run = [&] {
    // The shared counter gives each index to exactly one thread, and a thread with quick items
    // simply takes more of them.
    for (std::size_t i = next++; i < count; i = next++) {
      // A failure is only noted; the remaining items still run.
      if (!work(i)) ok = false;
    }
  };
  std::vector<std::thread> pool;
  for (std::size_t t = 1; t < threads; ++t) pool.emplace_back(run);
  run();
  // `run` uses this function's locals by reference, so every thread must end before the return.
  for (auto& thread : pool) thread.join();
  return ok;
}

// One page's packed bands, kept in memory as read from the file: the page lives as a texture and is
// unpacked again only when a texture must be made anew.
class PackedPage final : public PackedPixels {
 public:
  struct Part {
    // An offset, not a pointer, because Unpack may be given a different buffer from the one the
    // page had when it was loaded.
    std::size_t offset = 0;  // pixels from the page's start
    std::size_t bytes = 0;
    const char* packed = nullptr;
    std::uint64_t packedSize = 0;
  };
  PackedPage(std::shared_ptr<const std::vector<char>> file, std::vector<Part> parts)
      : file_(std::move(file)), parts_(std::move(parts)) {}

  // `pixels` must have room for the whole page. On false, some bands may already have been
  // written.
  bool Unpack(std::uint32_t* pixels) const override {
    return ForEachInParallel(parts_.size(), [&](std::size_t i) {
      const Part& part = parts_[i];
      // uncompress takes the room available in `length` and gives back the bytes written, so the
      // last test also catches a stream that ends short of the band.
      uLongf length = static_cast<uLongf>(part.bytes);
      return uncompress(reinterpret_cast<Bytef*>(pixels + part.offset), &length,
                        reinterpret_cast<const Bytef*>(part.packed),
                        static_cast<uLong>(part.packedSize)) == Z_OK &&
             length == part.bytes;
    });
  }

 private:
  // Shared by all pages of one atlas; it keeps alive the bytes that every Part::packed points
  // into.
  std::shared_ptr<const std::vector<char>> file_;
  std::vector<Part> parts_;
};

// Lets each page go until it is drawn (or its opacity asked), keeping its bands packed.
void KeepPacked(Atlas& atlas, const std::vector<Band>& bands,
                const std::shared_ptr<const std::vector<char>>& file) {
  // Runs on across the pages, since `bands` is one flat list in BandsOf order; the row loop must
  // step exactly as it does there.
  std::size_t band = 0;
  for (const auto& page : atlas.pages) {
    std::vector<PackedPage::Part> parts;
    const std::uint32_t* start = page->pixels();
    const auto rows = static_cast<std::size_t>(page->height());
    for (std::size_t y = 0; y < rows; y += kBandRows, ++band) {
      const Band& b = bands[band];
      // Offsets are taken while the page still has the pixels that the band points into, so this
      // must come before DropPixels.
      parts.push_back({static_cast<std::size_t>(b.pixels - start), b.bytes, b.packed, b.packedSize});
    }
    page->SetPacked(std::make_shared<PackedPage>(file, std::move(parts)));
    page->DropPixels();
  }
}

// Gives an atlas only if the whole file is in order; any short read, bad range or mismatch gives
// nullopt. The header is read field by field, the rest in one go, and pages are allocated only
// once the checksum agrees.
std::optional<Atlas> Decode(std::istream& in, std::uintmax_t fileSize, std::uint64_t key) {
  HeaderReader header(in);
  char magic[8];
  std::uint32_t version = 0, pageCount = 0, entryCount = 0;
  Atlas atlas;
  if (!header.GetBytes(magic, sizeof(magic)) || std::memcmp(magic, kMagic, sizeof(magic)) != 0)
    return std::nullopt;
  // The key in the file must be the one asked for, so a file under the wrong name is not taken for
  // this art.
  if (!header.Get(version) || version != kVersion || !header.Get(atlas.key) || atlas.key != key ||
      !header.Get(atlas.scale) || !header.Get(pageCount) || pageCount > kMaxPages) {
    return std::nullopt;
  }
  std::vector<std::pair<std::uint32_t, std::uint32_t>> sizes(pageCount);
  for (auto& [w, h] : sizes) {
    if (!header.Get(w) || !header.Get(h) || w > kMaxSide || h > kMaxSide) return std::nullopt;
  }
  if (!header.Get(entryCount) || entryCount > kMaxEntries) return std::nullopt;
  atlas.entries.resize(entryCount);
  for (auto& e : atlas.entries) {
    std::uint16_t nameLength = 0;
    std::int32_t fields[5];
    if (!header.Get(nameLength)) return std::nullopt;
    e.name.resize(nameLength);
    if (!header.GetBytes(e.name.data(), nameLength) || !header.GetBytes(fields, sizeof(fields)) ||
        !header.Get(e.pivotX) || !header.Get(e.pivotY)) {
      return std::nullopt;
    }
    e.page = fields[0];
    e.x = fields[1];
    e.y = fields[2];
    e.width = fields[3];
    e.height = fields[4];
    // Every rectangle must be non-empty and lie inside its page: x 100 with width 30 is refused on
    // a page 128 wide. The sums are made in 64 bits because two large 32-bit values would
    // overflow.
    if (e.page < 0 || static_cast<std::uint32_t>(e.page) >= pageCount || e.x < 0 || e.y < 0 || e.width <= 0 ||
        e.height <= 0 ||
        static_cast<std::int64_t>(e.x) + e.width > sizes[static_cast<std::size_t>(e.page)].first ||
        static_cast<std::int64_t>(e.y) + e.height > sizes[static_cast<std::size_t>(e.page)].second) {
      return std::nullopt;
    }
  }
  // The packed bands are small: read at once, and checked before any page is allocated.
  if (fileSize < header.bytes().size() + sizeof(std::uint64_t)) return std::nullopt;
  auto file = std::make_shared<std::vector<char>>(static_cast<std::size_t>(fileSize - header.bytes().size()));
  std::vector<char>& rest = *file;
  if (!in.read(rest.data(), static_cast<std::streamsize>(rest.size()))) return std::nullopt;
  std::size_t bandCount = 0;
  // Rounds up as BandsOf does: 600 rows give (600 + 255) / 256 = 3 bands, and 0 rows give none.
  for (const auto& [w, h] : sizes) bandCount += (h + kBandRows - 1) / kBandRows;
  std::vector<std::pair<const char*, std::uint64_t>> packed;
  packed.reserve(bandCount);
  // Chained in the order in which Store writes: header, then each band's size and bytes.
  std::uint64_t checksum = BufferChecksum(header.bytes().data(), header.bytes().size());
  std::size_t at = 0;
  const std::size_t end = rest.size() - sizeof(std::uint64_t);
  for (std::size_t i = 0; i < bandCount; ++i) {
    std::uint64_t size = 0;
    if (end - at < sizeof(size)) return std::nullopt;
    std::memcpy(&size, rest.data() + at, sizeof(size));
    checksum = BufferChecksum(rest.data() + at, sizeof(size), checksum);
    at += sizeof(size);
    // Compared with what is left instead of adding to `at`, since a huge size could wrap the sum
    // round. `at` never passes `end`, so the difference stays valid.
    if (size > end - at) return std::nullopt;
    packed.emplace_back(rest.data() + at, size);
    checksum = BufferChecksum(rest.data() + at, static_cast<std::size_t>(size), checksum);
    at += static_cast<std::size_t>(size);
  }
  std::uint64_t stored = 0;
  std::memcpy(&stored, rest.data() + end, sizeof(stored));
  // `at` must land exactly on the checksum; spare bytes after the last band are refused as well.
  if (at != end || stored != checksum) return std::nullopt;

  for (const auto& [w, h] : sizes) {
    atlas.pages.push_back(std::make_shared<Image>(static_cast<int>(w), static_cast<int>(h)));
  }
  std::vector<Band> bands = BandsOf(atlas.pages);
  // Both lists follow the same page heights, so entry i of each is the same band. The pointers
  // stay valid because the file buffer is not resized after the read.
  for (std::size_t i = 0; i < bands.size(); ++i) std::tie(bands[i].packed, bands[i].packedSize) = packed[i];
  // Inflating every band once shows that each gives exactly its number of pixel bytes before
  // KeepPacked lets the pixels go and relies on the packed form.
  const bool unpacked = ForEachInParallel(bands.size(), [&bands](std::size_t i) {
    const Band& band = bands[i];
    uLongf length = static_cast<uLongf>(band.bytes);
    return uncompress(reinterpret_cast<Bytef*>(band.pixels), &length,
                      reinterpret_cast<const Bytef*>(band.packed),
                      static_cast<uLong>(band.packedSize)) == Z_OK &&
           length == band.bytes;
  });
  if (!unpacked) return std::nullopt;
  for (const auto& page : atlas.pages) page->MarkChanged();
  KeepPacked(atlas, bands, file);
  return atlas;
}

}  // namespace

// The key is padded to 16 hex digits, so 255 gives atlas-00000000000000ff.bin. Prune finds the
// files by this prefix and extension.
std::filesystem::path AtlasCache::PathFor(std::uint64_t key) const {
  return folder_ / fmt::format("atlas-{:016x}.bin", key);
}

// A missing file is the normal first run and stays silent; a file that cannot be opened or decoded
// is logged. In each case the caller gets nullopt.
std::optional<Atlas> AtlasCache::Load(std::uint64_t key) const {
  const auto path = PathFor(key);
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) return std::nullopt;  // not cached yet
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    spdlog::warn("[AtlasCache] Cannot read {}; rebuilding", path.string());
    return std::nullopt;
  }
  auto atlas = Decode(in, size, key);
  if (!atlas) {
    spdlog::warn("[AtlasCache] {} is damaged or stale; rebuilding", path.string());
    return atlas;
  }
  // A file in use counts as new, so pruning removes the ones left unused longest.
  std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now(), ec);
  // A failed change of the file's time is ignored, as the atlas itself has been read.
  return atlas;
}

// Writes the atlas under its own key. False means that a warning was logged and that any earlier
// file of that key is still as it was, because only the final rename touches it.
bool AtlasCache::Store(const Atlas& atlas) const {
  Writer header;
  header.PutBytes(kMagic, sizeof(kMagic));
  header.Put(kVersion);
  header.Put(atlas.key);
  header.Put(atlas.scale);
  header.Put(static_cast<std::uint32_t>(atlas.pages.size()));
  for (const auto& page : atlas.pages) {
    header.Put(static_cast<std::uint32_t>(page->width()));
    header.Put(static_cast<std::uint32_t>(page->height()));
  }
  header.Put(static_cast<std::uint32_t>(atlas.entries.size()));
  for (const auto& e : atlas.entries) {
    // The length has 16 bits, so a longer name is cut to 65535 bytes; the same cut length is used
    // for the bytes, which keeps the reader in step.
    const auto nameLength = static_cast<std::uint16_t>(std::min<std::size_t>(e.name.size(), 0xFFFF));
    header.Put(nameLength);
    header.PutBytes(e.name.data(), nameLength);
    // Decode takes these five back by position, so their order is part of the format.
    const std::int32_t fields[5] = {e.page, e.x, e.y, e.width, e.height};
    header.PutBytes(fields, sizeof(fields));
    header.Put(e.pivotX);
    header.Put(e.pivotY);
  }

  std::error_code ec;
  // The error is not looked at here: without the folder, creating the temporary file below fails
  // and is reported.
  std::filesystem::create_directories(folder_, ec);
  const auto path = PathFor(atlas.key);
  // Packed in parallel: the first run's rasterisation is waiting on it.
  std::vector<Band> bands = BandsOf(atlas.pages);
  std::vector<std::vector<Bytef>> packed(bands.size());
  const bool packedAll = ForEachInParallel(bands.size(), [&](std::size_t i) {
    const Band& band = bands[i];
    // compressBound gives the largest size the packed band can have; compress2 then puts the real
    // size in `length`, and the buffer is cut to it. Each call fills only its own slot of
    // `packed`.
    uLongf length = compressBound(static_cast<uLong>(band.bytes));
    packed[i].resize(length);
    if (compress2(packed[i].data(), &length, reinterpret_cast<const Bytef*>(band.pixels),
                  static_cast<uLong>(band.bytes), Z_BEST_SPEED) != Z_OK) {
      return false;
    }
    packed[i].resize(length);
    return true;
  });
  if (!packedAll) {
    spdlog::warn("[AtlasCache] Cannot pack the atlas for {}", path.string());
    return false;
  }
  // A new file under a name no one can guess, never through a link planted in the folder.
  std::string temporaryName = path.string() + ".XXXXXX.tmp";
  // The 4 is the length of ".tmp", which follows the six X's. mkstemps replaces those in place, so
  // the string then holds the real name. Being in the same folder, the file can be renamed without
  // a copy.
  const int fd = ::mkstemps(temporaryName.data(), 4);
  std::FILE* file = fd < 0 ? nullptr : ::fdopen(fd, "wb");
  if (file == nullptr) {
    spdlog::warn("[AtlasCache] Cannot create a temporary file beside {}: {}", path.string(),
                 std::strerror(errno));
    // The descriptor passes to the FILE only when fdopen succeeds; otherwise it must be closed
    // here.
    if (fd >= 0) ::close(fd);
    return false;
  }
  const std::filesystem::path temporary = temporaryName;
  {
    bool written = true;
    // After the first failed write the later ones are skipped and `written` stays false.
    auto put = [&](const void* bytes, std::size_t size) {
      written = written && std::fwrite(bytes, 1, size, file) == size;
    };
    put(header.data().data(), header.data().size());
    std::uint64_t checksum = BufferChecksum(header.data().data(), header.data().size());
    for (const auto& band : packed) {
      const std::uint64_t size = band.size();
      put(&size, sizeof(size));
      put(band.data(), band.size());
      checksum = BufferChecksum(&size, sizeof(size), checksum);
      checksum = BufferChecksum(band.data(), band.size(), checksum);
    }
    put(&checksum, sizeof(checksum));
    // fflush stands first so that it runs even after a failed write.
    written = std::fflush(file) == 0 && written;
    // fclose comes before the test of `written`, so the file is closed either way, and an error
    // that shows only on closing still counts.
    if (std::fclose(file) != 0 || !written) {
      spdlog::warn("[AtlasCache] Cannot write {}", temporary.string());
      std::filesystem::remove(temporary, ec);
      return false;
    }
  }
  // The rename replaces a file of the same key in one step, so a reader opens either the old file
  // or the complete new one.
  std::filesystem::rename(temporary, path, ec);
  if (ec) {
    // Logged before the removal, which overwrites `ec`.
    spdlog::warn("[AtlasCache] Cannot store {}: {}", path.string(), ec.message());
    std::filesystem::remove(temporary, ec);
    return false;
  }
  Prune();
  return true;
}

// Keeps the `keep_` most recently used atlas files and clears out stale temporaries. Files with
// other names are left alone, and atlases already loaded do not suffer, as their packed bytes are
// in memory.
void AtlasCache::Prune() const {
  std::error_code ec;
  std::vector<std::pair<std::filesystem::file_time_type, std::filesystem::path>> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
    const auto name = entry.path().filename().string();
    // A temporary's name also contains ".bin", but its extension is ".tmp", so it is not counted
    // among the atlases.
    if (name.rfind("atlas-", 0) == 0 && entry.path().extension() == ".bin") {
      // If the time cannot be read, the call gives the earliest possible time, and the file sorts
      // as the oldest.
      files.emplace_back(entry.last_write_time(ec), entry.path());
    } else if (name.rfind("atlas-", 0) == 0 && entry.path().extension() == ".tmp" &&
               entry.is_regular_file(ec) &&
               entry.last_write_time(ec) <
                   std::filesystem::file_time_type::clock::now() - kStrayTemporaryAge) {
      std::filesystem::remove(entry.path(), ec);  // left by a write that was cut short
    }
  }
  if (files.size() <= keep_) return;
  std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  // Sorted newest first, so everything from index `keep_` on goes: with 5 files and a `keep_` of
  // 3, the two oldest. A failed removal is passed over, and the next prune meets that file again.
  for (std::size_t i = keep_; i < files.size(); ++i) std::filesystem::remove(files[i].second, ec);
}

}  // namespace sprigel::engine
