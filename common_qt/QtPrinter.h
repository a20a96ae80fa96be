#pragma once
// Printing through Qt: the default printer, or a PDF file (which tests read back).
#include <QPainter>
#include <QString>
#include <memory>

#include "common/Services.h"

class QPagedPaintDevice;

namespace common {

class QtPrinter final : public IPrinter {
 public:
  // With a path, the page goes to that PDF file instead of the default printer.
  explicit QtPrinter(QString pdfPath = {});
  ~QtPrinter() override;
  bool begin() override;
  void setFont(const PrintFont& font) override;
  void text(double x, double y, const std::string& utf8) override;
  void fillRect(double x0, double y0, double x1, double y1, Rgb color) override;
  void outlineRect(double x0, double y0, double x1, double y1, Rgb color) override;
  bool end() override;
  void cancel() override;

 private:
  QString pdfPath_;
  std::unique_ptr<QPagedPaintDevice> device_;
  QPainter painter_;
};

}  // namespace common
