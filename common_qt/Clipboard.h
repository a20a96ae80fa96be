#pragma once
// The clipboard as the games see it: a picture or a text.
#include <QImage>
#include <string>

namespace common {

class IClipboard {
 public:
  virtual ~IClipboard() = default;
  virtual void putImage(const QImage& image) = 0;
  virtual void putText(const std::string& utf8) = 0;
};

class QtClipboard final : public IClipboard {
 public:
  void putImage(const QImage& image) override;
  void putText(const std::string& utf8) override;
};

}  // namespace common
