// Something that shows a text one 16-bit code at a time: a label, a list or a text box.
#pragma once

namespace liege {

class TextSink {
 public:
  virtual ~TextSink() = default;
  virtual void ClearText() = 0;
  virtual void AddCode(char16_t code) = 0;
};

}  // namespace liege
