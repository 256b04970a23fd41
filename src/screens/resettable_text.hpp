#pragma once

// A text field that knows how to fetch its own words again (after a language change).

namespace sprigel {

class ResettableText {
 public:
  virtual ~ResettableText() = default;
  virtual void ResetText() = 0;
};

}  // namespace sprigel
