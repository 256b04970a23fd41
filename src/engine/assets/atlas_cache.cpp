#include "atlas_cache.hpp"

#include "engine/assets/content_hash.hpp"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <vector>

namespace sprigel::engine {

namespace {

constexpr char kMagic[8] = {'S', 'P', 'G', 'A', 'T', 'L', 'A', 'S'};
// 2: pages streamed straight between the file and the images; the checksum chains the header and pages.
constexpr std::uint32_t kVersion = 2;
constexpr std::uint32_t kMaxPages = 4096;
constexpr std::uint32_t kMaxEntries = 1u << 20;
constexpr std::uint32_t kMaxSide = 32768;

class Writer {
 public:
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
    if (size == 0) return true;
    if (!in_.read(static_cast<char*>(out), static_cast<std::streamsize>(size))) return false;
    const auto* b = static_cast<const char*>(out);
    bytes_.insert(bytes_.end(), b, b + size);
    return true;
  }
  const std::vector<char>& bytes() const { return bytes_; }

 private:
  std::istream& in_;
  std::vector<char> bytes_;
};

std::size_t PageBytes(std::uint32_t w, std::uint32_t h) {
  return static_cast<std::size_t>(w) * h * sizeof(std::uint32_t);
}

std::optional<Atlas> Decode(std::istream& in, std::uintmax_t fileSize, std::uint64_t key) {
  HeaderReader header(in);
  char magic[8];
  std::uint32_t version = 0, pageCount = 0, entryCount = 0;
  Atlas atlas;
  if (!header.GetBytes(magic, sizeof(magic)) || std::memcmp(magic, kMagic, sizeof(magic)) != 0)
    return std::nullopt;
  if (!header.Get(version) || version != kVersion || !header.Get(atlas.key) || atlas.key != key ||
      !header.Get(atlas.scale) || !header.Get(pageCount) || pageCount > kMaxPages) {
    return std::nullopt;
  }
  std::vector<std::pair<std::uint32_t, std::uint32_t>> sizes(pageCount);
  std::uintmax_t pixelBytes = 0;
  for (auto& [w, h] : sizes) {
    if (!header.Get(w) || !header.Get(h) || w > kMaxSide || h > kMaxSide) return std::nullopt;
    pixelBytes += PageBytes(w, h);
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
    if (e.page < 0 || static_cast<std::uint32_t>(e.page) >= pageCount || e.x < 0 || e.y < 0 || e.width <= 0 ||
        e.height <= 0 ||
        static_cast<std::int64_t>(e.x) + e.width > sizes[static_cast<std::size_t>(e.page)].first ||
        static_cast<std::int64_t>(e.y) + e.height > sizes[static_cast<std::size_t>(e.page)].second) {
      return std::nullopt;
    }
  }
  // The pages must fill the rest of the file exactly: checked before any page is allocated.
  if (header.bytes().size() + pixelBytes + sizeof(std::uint64_t) != fileSize) return std::nullopt;
  std::uint64_t checksum = BufferChecksum(header.bytes().data(), header.bytes().size());
  for (const auto& [w, h] : sizes) {
    auto page = std::make_shared<Image>(static_cast<int>(w), static_cast<int>(h));
    const std::size_t bytes = PageBytes(w, h);
    if (!in.read(reinterpret_cast<char*>(page->pixels()), static_cast<std::streamsize>(bytes)))
      return std::nullopt;
    checksum = BufferChecksum(page->pixels(), bytes, checksum);
    page->MarkChanged();
    atlas.pages.push_back(std::move(page));
  }
  std::uint64_t stored = 0;
  if (!in.read(reinterpret_cast<char*>(&stored), sizeof(stored)) || stored != checksum) return std::nullopt;
  return atlas;
}

}  // namespace

std::filesystem::path AtlasCache::PathFor(std::uint64_t key) const {
  return folder_ / fmt::format("atlas-{:016x}.bin", key);
}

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
  return atlas;
}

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
    const auto nameLength = static_cast<std::uint16_t>(std::min<std::size_t>(e.name.size(), 0xFFFF));
    header.Put(nameLength);
    header.PutBytes(e.name.data(), nameLength);
    const std::int32_t fields[5] = {e.page, e.x, e.y, e.width, e.height};
    header.PutBytes(fields, sizeof(fields));
    header.Put(e.pivotX);
    header.Put(e.pivotY);
  }

  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  const auto path = PathFor(atlas.key);
  auto temporary = path;
  temporary += ".tmp";
  {
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    file.write(header.data().data(), static_cast<std::streamsize>(header.data().size()));
    std::uint64_t checksum = BufferChecksum(header.data().data(), header.data().size());
    for (const auto& page : atlas.pages) {
      const std::size_t bytes =
          PageBytes(static_cast<std::uint32_t>(page->width()), static_cast<std::uint32_t>(page->height()));
      file.write(reinterpret_cast<const char*>(page->pixels()), static_cast<std::streamsize>(bytes));
      checksum = BufferChecksum(page->pixels(), bytes, checksum);
    }
    file.write(reinterpret_cast<const char*>(&checksum), sizeof(checksum));
    if (!file || !file.flush()) {
      spdlog::warn("[AtlasCache] Cannot write {}", temporary.string());
      file.close();
      std::filesystem::remove(temporary, ec);
      return false;
    }
  }
  std::filesystem::rename(temporary, path, ec);
  if (ec) {
    spdlog::warn("[AtlasCache] Cannot store {}: {}", path.string(), ec.message());
    std::filesystem::remove(temporary, ec);
    return false;
  }
  Prune();
  return true;
}

void AtlasCache::Prune() const {
  std::error_code ec;
  std::vector<std::pair<std::filesystem::file_time_type, std::filesystem::path>> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
    const auto name = entry.path().filename().string();
    if (name.rfind("atlas-", 0) == 0 && entry.path().extension() == ".bin") {
      files.emplace_back(entry.last_write_time(ec), entry.path());
    }
  }
  if (files.size() <= keep_) return;
  std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  for (std::size_t i = keep_; i < files.size(); ++i) std::filesystem::remove(files[i].second, ec);
}

}  // namespace sprigel::engine
