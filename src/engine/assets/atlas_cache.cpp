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
constexpr std::uint32_t kVersion = 1;
constexpr std::uint32_t kMaxPages = 4096;
constexpr std::uint32_t kMaxEntries = 1u << 20;
constexpr std::uint32_t kMaxSide = 32768;

class Writer {
 public:
  template <typename T>
  void Put(const T& value) {
    const auto* bytes = reinterpret_cast<const char*>(&value);
    data_.insert(data_.end(), bytes, bytes + sizeof(T));
  }
  void PutBytes(const void* bytes, std::size_t size) {
    const auto* b = static_cast<const char*>(bytes);
    data_.insert(data_.end(), b, b + size);
  }
  std::vector<char>& data() { return data_; }

 private:
  std::vector<char> data_;
};

class Reader {
 public:
  Reader(const char* data, std::size_t size) : data_(data), size_(size) {}
  template <typename T>
  bool Get(T& value) {
    if (size_ - pos_ < sizeof(T)) return false;
    std::memcpy(&value, data_ + pos_, sizeof(T));
    pos_ += sizeof(T);
    return true;
  }
  bool GetBytes(void* out, std::size_t size) {
    if (size_ - pos_ < size) return false;
    std::memcpy(out, data_ + pos_, size);
    pos_ += size;
    return true;
  }
  bool done() const { return pos_ == size_; }

 private:
  const char* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

std::optional<Atlas> Decode(const std::vector<char>& file, std::uint64_t key) {
  if (file.size() < sizeof(kMagic) + sizeof(std::uint64_t)) return std::nullopt;
  const std::size_t body = file.size() - sizeof(std::uint64_t);
  std::uint64_t checksum = 0;
  std::memcpy(&checksum, file.data() + body, sizeof(checksum));
  if (BufferChecksum(file.data(), body) != checksum) return std::nullopt;

  Reader in(file.data(), body);
  char magic[8];
  std::uint32_t version = 0, pageCount = 0, entryCount = 0;
  Atlas atlas;
  if (!in.GetBytes(magic, sizeof(magic)) || std::memcmp(magic, kMagic, sizeof(magic)) != 0) return std::nullopt;
  if (!in.Get(version) || version != kVersion || !in.Get(atlas.key) || atlas.key != key || !in.Get(atlas.scale) ||
      !in.Get(pageCount) || pageCount > kMaxPages) {
    return std::nullopt;
  }
  std::vector<std::pair<std::uint32_t, std::uint32_t>> sizes(pageCount);
  for (auto& [w, h] : sizes) {
    if (!in.Get(w) || !in.Get(h) || w > kMaxSide || h > kMaxSide) return std::nullopt;
  }
  if (!in.Get(entryCount) || entryCount > kMaxEntries) return std::nullopt;
  atlas.entries.resize(entryCount);
  for (auto& e : atlas.entries) {
    std::uint16_t nameLength = 0;
    std::int32_t fields[5];
    if (!in.Get(nameLength)) return std::nullopt;
    e.name.resize(nameLength);
    if (!in.GetBytes(e.name.data(), nameLength) || !in.GetBytes(fields, sizeof(fields)) || !in.Get(e.pivotX) ||
        !in.Get(e.pivotY)) {
      return std::nullopt;
    }
    e.page = fields[0];
    e.x = fields[1];
    e.y = fields[2];
    e.width = fields[3];
    e.height = fields[4];
    if (e.page < 0 || static_cast<std::uint32_t>(e.page) >= pageCount || e.x < 0 || e.y < 0 || e.width <= 0 ||
        e.height <= 0 || static_cast<std::uint32_t>(e.x + e.width) > sizes[static_cast<std::size_t>(e.page)].first ||
        static_cast<std::uint32_t>(e.y + e.height) > sizes[static_cast<std::size_t>(e.page)].second) {
      return std::nullopt;
    }
  }
  for (const auto& [w, h] : sizes) {
    auto page = std::make_shared<Image>(static_cast<int>(w), static_cast<int>(h));
    if (!in.GetBytes(page->pixels(), static_cast<std::size_t>(w) * h * sizeof(std::uint32_t))) return std::nullopt;
    page->MarkChanged();
    atlas.pages.push_back(std::move(page));
  }
  if (!in.done()) return std::nullopt;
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
  std::vector<char> file(static_cast<std::size_t>(size));
  if (!in || !in.read(file.data(), static_cast<std::streamsize>(file.size()))) {
    spdlog::warn("[AtlasCache] Cannot read {}; rebuilding", path.string());
    return std::nullopt;
  }
  auto atlas = Decode(file, key);
  if (!atlas) spdlog::warn("[AtlasCache] {} is damaged or stale; rebuilding", path.string());
  return atlas;
}

bool AtlasCache::Store(const Atlas& atlas) const {
  Writer out;
  out.PutBytes(kMagic, sizeof(kMagic));
  out.Put(kVersion);
  out.Put(atlas.key);
  out.Put(atlas.scale);
  out.Put(static_cast<std::uint32_t>(atlas.pages.size()));
  for (const auto& page : atlas.pages) {
    out.Put(static_cast<std::uint32_t>(page->width()));
    out.Put(static_cast<std::uint32_t>(page->height()));
  }
  out.Put(static_cast<std::uint32_t>(atlas.entries.size()));
  for (const auto& e : atlas.entries) {
    const auto nameLength = static_cast<std::uint16_t>(std::min<std::size_t>(e.name.size(), 0xFFFF));
    out.Put(nameLength);
    out.PutBytes(e.name.data(), nameLength);
    const std::int32_t fields[5] = {e.page, e.x, e.y, e.width, e.height};
    out.PutBytes(fields, sizeof(fields));
    out.Put(e.pivotX);
    out.Put(e.pivotY);
  }
  for (const auto& page : atlas.pages) {
    out.PutBytes(page->pixels(), static_cast<std::size_t>(page->width()) * page->height() * sizeof(std::uint32_t));
  }
  out.Put(BufferChecksum(out.data().data(), out.data().size()));

  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  const auto path = PathFor(atlas.key);
  auto temporary = path;
  temporary += ".tmp";
  {
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    if (!file || !file.write(out.data().data(), static_cast<std::streamsize>(out.data().size())) || !file.flush()) {
      spdlog::warn("[AtlasCache] Cannot write {}", temporary.string());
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
