// A language's text table from any XML, and a few look-ups in it.

#include "fuzz_support.hpp"

#include "lib/textos.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using sprigel::Textos;
  Textos::initFromText("en", sprigel::fuzz::AsText(data, size));
  Textos::CountWords();
  if (const sprigel::TextTable* table = Textos::Table()) {
    for (const auto& entry : table->Entries()) Textos::getText(entry.key, {{"name", "Nabo"}, {"n", "3"}});
  }
  Textos::getText("missing-key");
  return 0;
}
